// Where the running executable lies, as the operating system tells it, so
// that files installed beside the program can be found from any current
// directory, also after the installed tree has been moved as a whole.
#pragma once

#include <string>

namespace drawmate {

// The folder that holds the executable, symbolic links resolved; empty when
// the system cannot tell.
std::string programDirectory();

}  // namespace drawmate
