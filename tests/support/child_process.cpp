// Forks without ever returning into the test framework from the child: the
// child ends with _exit, whatever its body does.
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace drawmate::testing {
namespace {

constexpr int kEscaped = 255;
constexpr int kCannotDropPrivileges = 254;

}  // namespace

int exitStatusOf(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int runInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    try {
      _exit(body());
    } catch (...) {
      _exit(kEscaped);
    }
  }
  return exitStatusOf(child);
}

bool runningAsSuperuser() {
  return geteuid() == 0;
}

int runAsOrdinaryUser(const std::function<int()>& body) {
  return runInChild([&] {
    if (runningAsSuperuser() && (setgid(kOrdinaryUser) != 0 || setuid(kOrdinaryUser) != 0)) {
      return kCannotDropPrivileges;
    }
    return body();
  });
}

pid_t startWhenReady(const std::function<void(int ready)>& body) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("no pipe for a child");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no child process");
  if (child == 0) {
    close(ready[0]);
    body(ready[1]);
    _exit(0);
  }
  close(ready[1]);
  char started = 0;
  const bool told = read(ready[0], &started, 1) == 1;
  close(ready[0]);
  if (!told) throw std::runtime_error("the child ended before it was ready");
  return child;
}

}  // namespace drawmate::testing
