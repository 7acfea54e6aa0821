// The child reports one byte, the refusing code or 0, through a pipe; a
// child that dies without a word counts as an I/O error, one that misses
// the deadline is killed.
#include "platform/print_service.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/print_job.h"

namespace drawmate {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void runChild(int report, const CupsLibrary& cups, const std::string& bytes) {
  // Whatever libcups might say would land on the program's screen.
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, STDERR_FILENO);
  const std::optional<FailureCode> refused = sendPrintJob(cups, bytes);
  const unsigned char code = refused ? static_cast<unsigned char>(*refused) : 0;
  (void)!write(report, &code, 1);
  // No exit handlers: they belong to the program, not to this copy of it.
  _exit(0);
}

// The child's byte (0 when the job was taken, else the refusing code), or
// nothing when the deadline passed first.
std::optional<int> awaitReport(int report, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd wait{report, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    unsigned char code = 0;
    const ssize_t got = read(report, &code, 1);
    if (got < 0 && errno == EINTR) continue;
    return got == 1 ? code : static_cast<int>(FailureCode::DeviceIoError);
  }
}

}  // namespace

std::optional<FailureCode> submitPrintout(const CupsLibrary* cups, const std::string& bytes) {
  // Without libcups there is no print service to reach.
  if (cups == nullptr) return FailureCode::DeviceUnavailable;
  const Clock::time_point deadline = Clock::now() + kPrintServiceTimeLimit;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return FailureCode::DeviceIoError;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    runChild(ends[1], *cups, bytes);
  }
  close(ends[1]);
  if (child < 0) {
    close(ends[0]);
    return FailureCode::DeviceIoError;
  }
  const std::optional<int> report = awaitReport(ends[0], deadline);
  close(ends[0]);
  if (!report) kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (!report) return FailureCode::DeviceTimeout;
  if (*report == 0) return std::nullopt;
  return static_cast<FailureCode>(*report);
}

}  // namespace drawmate
