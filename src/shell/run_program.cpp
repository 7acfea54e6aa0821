// Stand-in until the shell's screens are built.
#include "shell/run_program.h"

namespace drawmate {

int runProgram(Console&) { return 0; }

}  // namespace drawmate
