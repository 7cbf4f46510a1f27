// What the program asks of the desktop session as a whole: its own folder, the pending events,
// messages to the user and the end of the run.
#pragma once

#include <string>

#include "core/ports/PageFault.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere::platform {

class Session {
 public:
  virtual ~Session() = default;
  // The folder that holds the program's executable, as the platform reports it.
  virtual std::string ProgramFolder() = 0;
  // The template collection the user chose for this run, or empty for the one in the program's
  // folder. The folder is only read, like the program's own.
  virtual std::string ChosenCollection() { return {}; }
  // Lets the window process the events that are pending, repainting included.
  virtual void DoEvents() = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  // Tells the user of a run-time error in their language: its number, what went wrong, what it
  // concerned and what can be done.
  virtual void ReportError(const RuntimeError& error) = 0;
  // Tells the user that the category page at this path lacks what the program needs (it could
  // not be loaded, or has no body, or no element of an id), once reloading it has not helped;
  // categoriesShown says whether the categories are on screen all the same.
  virtual void ReportBrokenPage(const std::string& page, const PageFault& missing,
                                bool categoriesShown) = 0;
  // Ends the program once the current handler has returned.
  virtual void EndProgram() = 0;
};

}  // namespace quillmere::platform
