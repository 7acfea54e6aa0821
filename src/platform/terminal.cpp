// The program's run on the real terminal, from the check that there is one
// to the restore of its modes, however the run ends.
#include "platform/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "console/program_exit.h"
#include "platform/terminal_platform.h"
#include "platform/terminal_session.h"

namespace drawmate {
namespace {

constexpr const char* kNeedsTerminal =
    "drawmate: needs an interactive terminal of at least 80x25\n";
constexpr int kFailureStatus = 1;

void report(const std::string& message) {
  std::fprintf(stderr, "drawmate: %s\n", message.c_str());
}

}  // namespace

int runOnTerminal(const std::function<int(Platform&)>& program) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs(kNeedsTerminal, stderr);
    return kFailureStatus;
  }
  std::optional<TerminalSession> session;
  try {
    session.emplace();
  } catch (const std::exception& error) {
    report(error.what());
    return kFailureStatus;
  }
  int status = kFailureStatus;
  std::string error;
  TerminalPlatform platform(*session);
  try {
    status = program(platform);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  } catch (const std::exception& failure) {
    error = failure.what();
  } catch (...) {
    error = "stopped by an unexpected error";
  }
  session->restore(platform.cursorShown());
  if (!error.empty()) report(error);
  return status;
}

}  // namespace drawmate
