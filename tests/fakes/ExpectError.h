// Checking that an operation raises the program's run-time error N: the error it raised (or
// that it raised none) is caught once here, and a failed check says what came instead, with
// its number, description and what it was about.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/runtime/RuntimeError.h"

namespace quillmere::test {

// The run-time error that `operation` raised, or nothing when it returned. Any other exception
// passes on, for the test to fail on it.
template <typename Operation>
std::optional<RuntimeError> ErrorRaisedBy(Operation&& operation) {
  try {
    std::forward<Operation>(operation)();
  } catch (const RuntimeError& error) {
    return error;
  }
  return std::nullopt;
}

// "run-time error 76 'Path not found' from frmMain.ShowCategory, about "/srv/x"", or
// "no run-time error".
inline std::string Described(const std::optional<RuntimeError>& error) {
  if (!error) return "no run-time error";
  std::string text = "run-time error " + std::to_string(error->Number()) + " '" +
                     error->Description() + "' from " + error->Source();
  if (!error->Detail().empty()) text += ", about \"" + error->Detail() + "\"";
  return text;
}

// Success when `error` is run-time error `number`; otherwise a failure that describes it.
inline ::testing::AssertionResult IsRuntimeError(const std::optional<RuntimeError>& error,
                                                 int number) {
  if (error && error->Number() == number) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected run-time error " << number << ", got " << Described(error);
}

}  // namespace quillmere::test

// EXPECT_RUNTIME_ERROR(form.ShowCategory("x"), errors::kPathNotFound): the statement raises
// that run-time error; a failure names the statement and what it raised instead. (The switch
// keeps a caller's `if ... else` from taking this macro's `else`.)
#define EXPECT_RUNTIME_ERROR(statement, number)                                               \
  switch (0)                                                                                  \
  case 0:                                                                                     \
  default:                                                                                    \
    if (const ::testing::AssertionResult raised_ = ::quillmere::test::IsRuntimeError(         \
            ::quillmere::test::ErrorRaisedBy([&] { static_cast<void>(statement); }), number)) \
      ;                                                                                       \
    else                                                                                      \
      ADD_FAILURE() << #statement << ": " << raised_.message()
