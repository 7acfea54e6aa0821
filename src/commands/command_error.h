// A command that cannot do what it was asked ends with a CommandError: the
// message (without the program's name) and the exit status it means, 1 for
// a failure and 2 for a command line that asks for something impossible.
// The command line catches it once, writes "drawmate: MESSAGE" to standard
// error and returns the status.
#pragma once

#include <stdexcept>
#include <string>

namespace drawmate {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class CommandError : public std::runtime_error {
 public:
  CommandError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

[[noreturn]] inline void failCommand(const std::string& message) {
  throw CommandError(kExitFailure, message);
}
[[noreturn]] inline void failUsage(const std::string& message) {
  throw CommandError(kExitUsage, message);
}

}  // namespace drawmate
