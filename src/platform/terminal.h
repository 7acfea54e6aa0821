// The real terminal: runs the program on the process's controlling terminal
// and restores the terminal exactly as it was found, however the run ends.
#pragma once

#include <functional>

#include "console/platform.h"

namespace drawmate {

// Runs `program` on the terminal and returns the process's exit status.
int runOnTerminal(const std::function<int(Platform&)>& program);

}  // namespace drawmate
