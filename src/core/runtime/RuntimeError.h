// A numbered run-time error: the one kind of failure the program raises and reports.
#pragma once

#include <stdexcept>
#include <string>

namespace quillmere {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, std::string source, std::string description, std::string detail = {});

  int Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }
  // What the error was about (a path, an element id), when the raiser knows it; not part of the
  // description the user sees in the standard report.
  const std::string& Detail() const { return detail_; }

 private:
  int number_;
  std::string source_;
  std::string description_;
  std::string detail_;
};

namespace errors {

inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kFileNotFound = 53;
inline constexpr int kPathNotFound = 76;
inline constexpr int kObjectNotSet = 91;
inline constexpr int kInternalError = 51;
inline constexpr int kAutomationError = 440;
inline constexpr int kInvalidPicture = 481;
inline constexpr int kKeyNotUnique = 35602;
inline constexpr int kElementNotFound = 35601;

RuntimeError Overflow();
RuntimeError SubscriptOutOfRange();
RuntimeError FileNotFound(std::string path);
RuntimeError PathNotFound(std::string path);
RuntimeError ObjectNotSet(std::string what);
RuntimeError InvalidPicture(std::string path);
// An object that is there refused an operation (a page whose script threw on a step); the detail
// is what it said.
RuntimeError AutomationError(std::string what);
// A failure inside the program that no run-time error describes; the detail says what it was.
RuntimeError InternalError(std::string what);
RuntimeError ElementNotFound(std::string key);
RuntimeError KeyNotUnique(std::string key);

}  // namespace errors
}  // namespace quillmere
