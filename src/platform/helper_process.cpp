// Only what a child of a threaded program may call between fork and its
// own work: sigaction, sigprocmask, setsid, prctl, open and dup2.
#include "platform/helper_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace drawmate {
namespace {

void defaultSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void streamsToNowhere() {
  const int nowhere = open("/dev/null", O_RDWR);
  if (nowhere < 0) return;
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  if (nowhere > STDERR_FILENO) close(nowhere);
}

}  // namespace

void becomeHelper(pid_t parent, bool dieWithParent) {
  defaultSignals();
  setsid();
  streamsToNowhere();
  if (!dieWithParent) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have gone before the request was made.
  if (getppid() != parent) _exit(0);
}

}  // namespace drawmate
