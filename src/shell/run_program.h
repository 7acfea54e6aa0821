// The program's run on a console: from start-up to the exit status.
#pragma once

#include "console/console.h"

namespace drawmate {

int runProgram(Console& console);

}  // namespace drawmate
