// Spawning with posix_spawn and a wait with a deadline for the stop.
#include "service_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// Launches a child process with its standard streams redirected, and ends it within a bounded
// time. start() fills pid_; running() and stop() reap the child with waitpid and put pid_ back to
// -1, so a signal never goes to a number the system may have reused.
extern char** environ;

namespace drawmate::e2e {
namespace {

using namespace std::chrono_literals;
constexpr auto kStopLimit = 5s;

}  // namespace

bool ServiceProcess::start(const std::vector<std::string>& arguments, const std::string& logPath,
                           const std::vector<std::string>& environment) {
  if (arguments.empty() || arguments.front().empty()) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The caller's entries go before the inherited ones: where a name occurs twice, glibc's getenv
  // takes the first.
  std::vector<std::string> variables(environment);
  for (char** variable = environ; *variable != nullptr; ++variable)
    variables.emplace_back(*variable);
  std::vector<char*> argv;
  std::vector<char*> envp;
  // These pointers borrow the strings' buffers, so both vectors of strings must be complete by
  // now.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid_ > 0;
}

bool ServiceProcess::running() {
  if (pid_ <= 0) return false;
  // Zero means the child has not ended; after any other result there is nothing left to wait for.
  if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

void ServiceProcess::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + kStopLimit;
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid_, SIGKILL);
      // SIGKILL cannot be caught, so this wait needs no deadline.
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  pid_ = -1;
}

}  // namespace drawmate::e2e
