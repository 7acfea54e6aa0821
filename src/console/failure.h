// A failure is an exception that carries one of the system's failure codes.
// Any operation that can fail throws it; only the shell's failure policy
// catches it, so the screens never show an error of their own. A failure of
// the machine (a file, the printer) also carries its account: the sentence,
// with the system's own reason, that the program tells when it ends, since
// the screens say nothing of it.
#pragma once

#include <stdexcept>
#include <string>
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
  explicit Failure(FailureCode code, std::string account = {});
  FailureCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  // What went wrong, as the player is told it at the end ("could not save
  // drawmate.dat: Permission denied"); empty for a failure of the program's
  // own rules, which has nothing to tell beyond the screen.
  const std::string& account() const { return account_; }

 private:
  FailureCode code_;
  std::string account_;
};

[[noreturn]] void fail(FailureCode code);
[[noreturn]] void fail(FailureCode code, std::string account);

}  // namespace drawmate
