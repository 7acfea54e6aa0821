// The command line runs in a program of its own, which `drawmate` with
// arguments becomes: the full-screen program then carries none of the
// command line's code, nor the start-up work of its libraries.
#pragma once

namespace drawmate {

// Replaces this process with the command program, given `arguments` as
// main was given them (the first, the name the program was started by, kept
// as it is). Returns only when the program cannot be run, with the exit
// status 1, after telling why on standard error as "drawmate: ...".
int runCommandProgram(char** arguments);

}  // namespace drawmate
