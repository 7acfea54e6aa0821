// Ending the program is an exception that unwinds to the entry point, so
// that every resource (above all the terminal's modes) is restored on the way
// out instead of being cut off by a call to exit deep inside a screen.
#pragma once

namespace drawmate {

struct ProgramExit {
  int status = 0;
};

}  // namespace drawmate
