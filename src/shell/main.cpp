// The program's entry point. It reads no arguments and no environment; it
// asks the system only where its own executable lies, so that the help file
// installed beside it can be found. The failures that the screens kept to
// themselves are told once the terminal is back as it was.
#include <string>
#include <utility>
#include <vector>

#include "platform/program_location.h"
#include "platform/terminal.h"
#include "shell/run_program.h"

int main() {
  std::vector<std::string> failuresToTell;
  return drawmate::runOnTerminal(
      [&](drawmate::Platform& platform) {
        drawmate::Console console(platform);
        drawmate::Program program(console);
        program.programDirectory = drawmate::programDirectory();
        const int status = drawmate::runProgram(program);
        failuresToTell = std::move(program.failuresToTell);
        return status;
      },
      failuresToTell);
}
