// The program's entry point. It reads no arguments and no environment.
#include "platform/terminal.h"
#include "shell/run_program.h"

int main() {
  return drawmate::runOnTerminal([](drawmate::Platform& platform) {
    drawmate::Console console(platform);
    drawmate::Program program(console);
    return drawmate::runProgram(program);
  });
}
