// The one place that deals with failures.
#pragma once

#include "console/failure.h"
#include "data/program.h"

namespace drawmate {

// Closes the file channel and, for "File not found", prints the code where
// the cursor stands; the run then continues at the title screen.
void handleFailure(Program& program, const Failure& failure);

}  // namespace drawmate
