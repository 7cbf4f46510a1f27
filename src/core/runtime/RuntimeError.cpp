/*
 * Builds RuntimeError and the errors:: factories. Each factory pairs a number from the header with
 * its fixed English description and the program's source name, and puts what the error concerned
 * (a path, key or element id) in the detail.
 */
#include "core/runtime/RuntimeError.h"

#include <utility>

namespace quillmere {

namespace {
// The source the platform gives errors that no class of ours raises.
constexpr const char* kProgram = "Quillmere";
}  // namespace

// The base is built first, from a copy of description, so moving description into description_
// afterwards leaves what() with the same text.
RuntimeError::RuntimeError(int number, std::string source, std::string description,
                           std::string detail)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      detail_(std::move(detail)) {}

namespace errors {

// Overflow and SubscriptOutOfRange carry an empty detail.
RuntimeError Overflow() { return {kOverflow, kProgram, "Overflow"}; }

RuntimeError SubscriptOutOfRange() {
  return {kSubscriptOutOfRange, kProgram, "Subscript out of range"};
}

RuntimeError FileNotFound(std::string path) {
  return {kFileNotFound, kProgram, "File not found", std::move(path)};
}

RuntimeError PathNotFound(std::string path) {
  return {kPathNotFound, kProgram, "Path not found", std::move(path)};
}

// PageFaultOf reads this detail back: "document" and "body" name those faults, and any other
// detail is taken as an element id.
RuntimeError ObjectNotSet(std::string what) {
  return {kObjectNotSet, kProgram, "Object variable or With block variable not set",
          std::move(what)};
}

RuntimeError AutomationError(std::string what) {
  return {kAutomationError, kProgram, "Automation error", std::move(what)};
}

RuntimeError InvalidPicture(std::string path) {
  return {kInvalidPicture, kProgram, "Invalid picture", std::move(path)};
}

RuntimeError InternalError(std::string what) {
  return {kInternalError, kProgram, "Internal error", std::move(what)};
}

RuntimeError ElementNotFound(std::string key) {
  return {kElementNotFound, kProgram, "Element not found", std::move(key)};
}

RuntimeError KeyNotUnique(std::string key) {
  return {kKeyNotUnique, kProgram, "Key is not unique in collection", std::move(key)};
}

}  // namespace errors
}  // namespace quillmere
