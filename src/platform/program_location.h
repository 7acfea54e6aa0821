// Where the running executable lies, as the operating system tells it, so
// that files installed beside the program can be found from any current
// directory, also after the installed tree has been moved as a whole; and
// where, seen from there, the command program lies.
#pragma once

#include <string>
#include <vector>

namespace drawmate {

// The folder that holds the executable, symbolic links resolved; empty when
// the system cannot tell.
std::string programDirectory();

// The paths at which the command program may lie, to be tried in order:
// beside the program in `folder` (the build tree), then at its installed
// place relative to it. None when the folder is not known.
std::vector<std::string> commandProgramPlaces(const std::string& folder);

}  // namespace drawmate
