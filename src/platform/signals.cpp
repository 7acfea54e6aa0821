// Signal handlers, the wake-up pipe and the restore on a crash.
#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace drawmate::signals {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT};
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxResetLength = 256;

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t pendingEnd = 0;

// What a crash puts back, copied here at install time so that the handler
// reads only memory that nothing changes afterwards.
termios crashModes;
char crashReset[kMaxResetLength];
volatile std::size_t crashResetLength = 0;

struct SavedAction {
  int signal;
  struct sigaction action;
};
std::array<SavedAction, kEndingSignals.size() + kFatalSignals.size() + 1> savedActions;
std::size_t savedCount = 0;

void wake() {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

void onEndingSignal(int signal) {
  if (pendingEnd == 0) pendingEnd = signal;
  wake();
}

void onResize(int) {
  wake();
}

void onFatalSignal(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &crashModes);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, crashReset, crashResetLength);
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
  raise(signal);
}

void handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  SavedAction& saved = savedActions[savedCount++];
  saved.signal = signal;
  sigaction(signal, &action, &saved.action);
}

void openWakePipe() {
  if (wakePipe[0] >= 0) return;
  if (pipe(wakePipe) != 0) return;
  for (int fd : wakePipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

}  // namespace

void install(const termios& originalModes) {
  openWakePipe();
  crashModes = originalModes;
  crashResetLength = 0;
  pendingEnd = 0;
  savedCount = 0;
  for (int signal : kEndingSignals) handle(signal, onEndingSignal, 0);
  handle(SIGWINCH, onResize, SA_RESTART);
  for (int signal : kFatalSignals) handle(signal, onFatalSignal, SA_RESETHAND);
}

void setCrashReset(const std::string& resetSequence) {
  // The length goes to zero first, so that a crash meanwhile writes nothing
  // rather than half a sequence.
  crashResetLength = 0;
  const std::size_t length = std::min(resetSequence.size(), kMaxResetLength);
  std::memcpy(crashReset, resetSequence.data(), length);
  crashResetLength = length;
}

void uninstall() {
  while (savedCount > 0) {
    const SavedAction& saved = savedActions[--savedCount];
    sigaction(saved.signal, &saved.action, nullptr);
  }
}

int wakeDescriptor() {
  return wakePipe[0];
}

void drainWakeups() {
  char buffer[64];
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int endingSignal() {
  return pendingEnd;
}

}  // namespace drawmate::signals
