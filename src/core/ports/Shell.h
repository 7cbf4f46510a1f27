// The desktop shell: opening a file with its default action, and a web address that the program
// has judged safe to open.
#pragma once

#include <cstdint>
#include <string>

namespace quillmere::platform {

using WindowHandle = std::uintptr_t;

// Why an Internet shortcut was not opened.
enum class ShortcutFault {
  kNone,
  kUnreadable,      // missing, a folder, or the read failed
  kTooLarge,        // longer than a shortcut can be
  kNoAddress,       // no URL key in the [InternetShortcut] section, or an empty one
  kNotWebAddress,   // file:, javascript:, a program path or anything else but http(s)
  kAddressTooLong,  // a web address longer than a browser opens
};

class Shell {
 public:
  virtual ~Shell() = default;
  virtual WindowHandle GetDesktopWindow() = 0;
  // An empty operation asks for the file's default action. The result is the shell's own and
  // means nothing to the program.
  virtual std::intptr_t ShellExecute(WindowHandle owner, const std::string& operation,
                                     const std::string& file, const std::string& parameters,
                                     const std::string& directory, int showCommand) = 0;
  // Opens address, the http(s) address in UTF-8 that the Internet shortcut at shortcut holds, in
  // the desktop's web browser. Only addresses the program has judged are given.
  virtual void OpenWebAddress(const std::string& shortcut, const std::string& address) = 0;
  // Tells the user that the Internet shortcut at shortcut was not opened, and why.
  virtual void ReportRefusedShortcut(const std::string& shortcut, ShortcutFault fault) = 0;
};

}  // namespace quillmere::platform
