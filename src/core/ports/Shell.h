// The desktop shell: opening a file with its default action.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

using WindowHandle = std::uintptr_t;

class Shell {
 public:
  virtual ~Shell() = default;
  virtual WindowHandle GetDesktopWindow() = 0;
  // An empty operation asks for the file's default action. The result is the shell's own and
  // means nothing to the program.
  virtual std::intptr_t ShellExecute(WindowHandle owner, const std::string& operation,
                                     const std::string& file, const std::string& parameters,
                                     const std::string& directory, int showCommand) = 0;
};

}  // namespace quillmere::platform
