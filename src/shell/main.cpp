// The program's entry point. Without arguments it is the full-screen
// program; with them, the command line, which runs one command and ends
// (or, given only -C DIR, starts the full-screen program in DIR). The
// command line is built only when there are arguments, so the full-screen
// program starts as fast as it always has. The failures that the screens
// kept to themselves are told once the terminal is back as it was.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_line.h"
#include "platform/command_platform.h"
#include "platform/descriptor_streams.h"
#include "platform/program_location.h"
#include "platform/terminal.h"
#include "shell/run_program.h"

namespace {

// NO_COLOR set to anything but the empty text turns colour off.
bool colourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
}

std::optional<int> runCommand(int argc, char** argv) {
  drawmate::DescriptorReader input(STDIN_FILENO);
  drawmate::DescriptorWriter output(STDOUT_FILENO);
  drawmate::DescriptorWriter errors(STDERR_FILENO);
  std::istream in(&input);
  std::ostream out(&output);
  std::ostream err(&errors);
  // As the standard streams do: a question is out before its answer is
  // read, and an error is out at once.
  in.tie(&out);
  err.setf(std::ios::unitbuf);
  drawmate::CommandStreams streams{
      in, out, err, isatty(STDIN_FILENO) == 1, colourWanted(), isatty(STDERR_FILENO) == 1};
  drawmate::CommandPlatform platform;
  drawmate::Console console(platform);
  drawmate::Program program(console);
  program.programDirectory = drawmate::programDirectory();
  return drawmate::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), program,
                                  streams);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (const std::optional<int> status = runCommand(argc, argv)) return *status;
  }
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
