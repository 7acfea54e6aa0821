// Runs a command without a shell and collects what it writes, for driving
// tmux from the tests.
#pragma once

#include <string>
#include <vector>

namespace drawmate::e2e {

struct CommandResult {
  int status = -1;     // the exit status, or -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

CommandResult runCommand(const std::vector<std::string>& arguments);

}  // namespace drawmate::e2e
