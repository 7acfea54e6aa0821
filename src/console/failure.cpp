// The one table of failure codes and their messages.
#include "console/failure.h"

#include <array>
#include <string>
#include <utility>

namespace drawmate {
namespace {

constexpr std::array<std::pair<FailureCode, std::string_view>, 16> kMessages{{
    {FailureCode::IllegalFunctionCall, "Illegal function call"},
    {FailureCode::DeviceTimeout, "Device timeout"},
    {FailureCode::DeviceFault, "Device fault"},
    {FailureCode::OutOfPaper, "Out of paper"},
    {FailureCode::BadFileNameOrNumber, "Bad file name or number"},
    {FailureCode::FileNotFound, "File not found"},
    {FailureCode::BadFileMode, "Bad file mode"},
    {FailureCode::DeviceIoError, "Device I/O error"},
    {FailureCode::DiskFull, "Disk full"},
    {FailureCode::InputPastEndOfFile, "Input past end of file"},
    {FailureCode::BadFileName, "Bad file name"},
    {FailureCode::DeviceUnavailable, "Device unavailable"},
    {FailureCode::PermissionDenied, "Permission denied"},
    {FailureCode::DiskNotReady, "Disk not ready"},
    {FailureCode::PathFileAccessError, "Path/File access error"},
    {FailureCode::PathNotFound, "Path not found"},
}};

std::string describe(FailureCode code) {
  return std::to_string(static_cast<int>(code)) + " " + std::string(failureMessage(code));
}

}  // namespace

std::string_view failureMessage(FailureCode code) {
  for (const auto& [known, message] : kMessages) {
    if (known == code) return message;
  }
  return "Unprintable error";
}

Failure::Failure(FailureCode code, std::string account)
    : std::runtime_error(describe(code)), code_(code), account_(std::move(account)) {}

void fail(FailureCode code) {
  throw Failure(code);
}

void fail(FailureCode code, std::string account) {
  throw Failure(code, std::move(account));
}

}  // namespace drawmate
