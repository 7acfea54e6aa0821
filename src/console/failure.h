// A failure is an exception that carries one of the system's failure codes.
// Any operation that can fail throws it; only the shell's failure policy
// catches it, so the screens never show an error of their own.
#pragma once

#include <stdexcept>
#include <string_view>

namespace drawmate {

enum class FailureCode : int {
  IllegalFunctionCall = 5,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadFileName = 64,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The message text of a code, as the system words it.
std::string_view failureMessage(FailureCode code);

class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureCode code);
  FailureCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }

 private:
  FailureCode code_;
};

[[noreturn]] void fail(FailureCode code);

}  // namespace drawmate
