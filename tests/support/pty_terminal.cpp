// Starting the program on a pseudo-terminal, reading its output, ending it.
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace drawmate::bench {
namespace {

[[noreturn]] void runChild(const PtyCommand& command) {
  if (chdir(command.directory.c_str()) != 0) _exit(126);
  setenv("TERM", command.term.c_str(), 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LC_ALL");
  unsetenv("TMUX");
  for (const std::string& change : command.environment) {
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos) {
      unsetenv(change.c_str());
    } else {
      setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
    }
  }
  std::vector<char*> arguments;
  for (const std::string& argument : command.arguments)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

using Clock = std::chrono::steady_clock;

}  // namespace

PtyTerminal::PtyTerminal(const PtyCommand& command) : screen_(command.rows, command.columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(command.rows);
  size.ws_col = static_cast<unsigned short>(command.columns);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("cannot open a pseudo-terminal");
  if (pid_ == 0) runChild(command);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyTerminal::~PtyTerminal() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyTerminal::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        readSome(10ms);  // the program may be waiting for its output to be read
        continue;
      }
      throw std::runtime_error("cannot write to the pseudo-terminal");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool PtyTerminal::readSome(std::chrono::milliseconds timeout) {
  pollfd wait{master_, POLLIN, 0};
  if (poll(&wait, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) {
    // Every program on the terminal has gone: nothing more will come.
    if (wait.revents & (POLLHUP | POLLERR)) hungUp_ = true;
    return false;
  }
  output_.append(buffer, static_cast<std::size_t>(got));
  screen_.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  return true;
}

bool PtyTerminal::waitFor(const std::function<bool(const VtScreen&)>& test,
                          std::chrono::milliseconds deadline) {
  const Clock::time_point end = Clock::now() + deadline;
  while (!test(screen_)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left <= 0ms || hungUp_) return false;
    readSome(std::min(left, 50ms));
  }
  return true;
}

bool PtyTerminal::waitForText(std::string_view text, std::chrono::milliseconds deadline) {
  return waitFor([&](const VtScreen& screen) { return screen.shows(text); }, deadline);
}

void PtyTerminal::readQuietly(std::chrono::milliseconds quiet) {
  while (readSome(quiet)) {
  }
}

// Blocked in one of the calls a program waits for its keys in. The kernel
// tells which call a sleeping process is in.
bool PtyTerminal::waitingForInput() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/syscall");
  long number = -1;
  if (!(in >> number)) return false;
  for (long waiting : {
#ifdef SYS_poll
           static_cast<long>(SYS_poll),
#endif
#ifdef SYS_select
           static_cast<long>(SYS_select),
#endif
           static_cast<long>(SYS_ppoll), static_cast<long>(SYS_pselect6),
           static_cast<long>(SYS_read)}) {
    if (number == waiting) return true;
  }
  return false;
}

// What a process wrote before it blocked is in the terminal's buffer, and a
// read of the other end waits for the kernel to deliver what is under way.
bool PtyTerminal::settle(std::chrono::milliseconds deadline) {
  const Clock::time_point end = Clock::now() + deadline;
  for (;;) {
    const bool waiting = waitingForInput();
    while (readSome(0ms)) {
    }
    if (waiting) return true;
    if (hungUp_ || Clock::now() >= end) return false;
    std::this_thread::sleep_for(1ms);
  }
}

bool PtyTerminal::stopped() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t afterName = line.rfind(')');
  return afterName != std::string::npos && afterName + 2 < line.size() &&
         (line[afterName + 2] == 'T' || line[afterName + 2] == 't');
}

double PtyTerminal::cpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t afterName = line.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::istringstream fields(line.substr(afterName + 2));
  std::string field;
  double ticks = 0;
  // Fields 14 and 15 of the line, counted from the state (field 3).
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PtyTerminal::peakKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
  return 0;
}

PtyEnding PtyTerminal::waitForExit(std::chrono::milliseconds deadline) {
  const Clock::time_point end = Clock::now() + deadline;
  PtyEnding ending;
  for (;;) {
    int status = 0;
    rusage usage{};
    const pid_t done = wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      pid_ = -1;
      readQuietly(20ms);
      ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      ending.cpuSeconds =
          static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
      return ending;
    }
    if (Clock::now() >= end) kill(pid_, SIGKILL);
    if (!readSome(10ms) && hungUp_) std::this_thread::sleep_for(1ms);
  }
}

std::size_t colorSequenceBytes(std::string_view output) {
  std::size_t bytes = 0;
  for (std::size_t at = output.find("\033["); at != std::string_view::npos;
       at = output.find("\033[", at + 1)) {
    std::size_t end = at + 2;
    while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7E)) ++end;
    if (end < output.size() && output[end] == 'm') bytes += end + 1 - at;
  }
  return bytes;
}

std::size_t bellCount(std::string_view output) {
  std::size_t bells = 0;
  bool inOsc = false;
  for (std::size_t at = 0; at < output.size(); ++at) {
    if (output[at] == '\033' && at + 1 < output.size() && output[at + 1] == ']') inOsc = true;
    if (output[at] != '\a') continue;
    if (inOsc) {
      inOsc = false;
    } else {
      ++bells;
    }
  }
  return bells;
}

}  // namespace drawmate::bench
