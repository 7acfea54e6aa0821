// Running part of a test in a child process: for what would harm the test
// process itself (a file-size limit, a kill) and for what the superuser is
// never refused, which a child shows by becoming an ordinary user first.
#pragma once

#include <sys/types.h>

#include <functional>

namespace drawmate::testing {

// The user an unprivileged child becomes: "nobody" on most systems.
inline constexpr uid_t kOrdinaryUser = 65534;

// The exit status of a child, or minus the signal that ended it.
int exitStatusOf(pid_t child);
// Runs `body` in a child process and gives its result as the exit status
// (0 to 255; an escaping exception gives 255).
int runInChild(const std::function<int()>& body);
// As runInChild, in a child that first becomes kOrdinaryUser when the tests
// run as the superuser (exit status 254 when it cannot); an ordinary user
// stays who they are.
int runAsOrdinaryUser(const std::function<int()>& body);
bool runningAsSuperuser();
// Starts `body` in a child process, which ends when body returns, and
// comes back once the child has written a byte to the descriptor body is
// given: a kill sent then lands in the child's work, not in its start.
pid_t startWhenReady(const std::function<void(int ready)>& body);

}  // namespace drawmate::testing
