// A program run on a pseudo-terminal of its own, 80x25 unless told
// otherwise. Every byte the program writes is kept (for counting) and fed to
// a VtScreen, so that a driver can send keys and wait for known text: a
// step whose screen never comes is a failed step, never a fast one.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vt_screen.h"

namespace drawmate::bench {

using namespace std::chrono_literals;

struct PtyCommand {
  std::vector<std::string> arguments;
  std::filesystem::path directory = ".";
  std::string term = "xterm-256color";
  int rows = 25;
  int columns = 80;
  // Changes to the environment, after TERM and LANG=C.UTF-8 are set:
  // "NAME=value" sets a variable, a bare "NAME" removes it.
  std::vector<std::string> environment{};
};

// How the program ended: its exit status (128 + signal when killed) and
// the processor time it used. Not its peak memory: the rusage of a child
// counts the pages of the process that forked it, before the exec.
struct PtyEnding {
  int status = -1;
  double cpuSeconds = 0;
};

class PtyTerminal {
 public:
  // Starts the program; throws std::runtime_error when it cannot.
  explicit PtyTerminal(const PtyCommand& command);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  void send(std::string_view bytes);
  // Reads the program's output until the screen satisfies the test, or the
  // deadline passes (false).
  bool waitFor(const std::function<bool(const VtScreen&)>& test,
               std::chrono::milliseconds deadline = 10s);
  bool waitForText(std::string_view text, std::chrono::milliseconds deadline = 10s);
  // Reads whatever comes within the quiet time.
  void readQuietly(std::chrono::milliseconds quiet = 100ms);
  // Waits until the program blocks waiting for input and reads everything
  // it wrote before that: the rest of an update whose picture already
  // shows, a bell after it. False when it does not wait within the deadline.
  bool settle(std::chrono::milliseconds deadline = 10s);

  const VtScreen& screen() const { return screen_; }
  // Writes on the screen as another program sharing the terminal would;
  // the bytes are not the program's output.
  void scribble(std::string_view bytes) { screen_.feed(bytes); }
  // Whether the program is stopped (by SIGTSTP or SIGSTOP).
  bool stopped() const;
  // Everything the program wrote so far.
  const std::string& output() const { return output_; }
  pid_t pid() const { return pid_; }
  // The processor time the running program used so far.
  double cpuSeconds() const;
  // The running program's peak resident memory so far, in kB (VmHWM: from
  // its exec on); 0 when the kernel does not tell it.
  long peakKilobytes() const;
  // Waits for the end of the program (killing it at the deadline).
  PtyEnding waitForExit(std::chrono::milliseconds deadline = 30s);

 private:
  bool readSome(std::chrono::milliseconds timeout);
  bool waitingForInput() const;

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  VtScreen screen_;
  bool hungUp_ = false;
};

// The bytes of output that are colour changes (CSI sequences ending in m).
std::size_t colorSequenceBytes(std::string_view output);
// The bells (BEL outside escape sequences).
std::size_t bellCount(std::string_view output);

}  // namespace drawmate::bench
