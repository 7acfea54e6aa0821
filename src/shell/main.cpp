// The program's entry point. It reads no arguments and no environment; it
// asks the system only where its own executable lies, so that the help file
// installed beside it can be found.
#include "platform/program_location.h"
#include "platform/terminal.h"
#include "shell/run_program.h"

int main() {
  return drawmate::runOnTerminal([](drawmate::Platform& platform) {
    drawmate::Console console(platform);
    drawmate::Program program(console);
    program.programDirectory = drawmate::programDirectory();
    return drawmate::runProgram(program);
  });
}
