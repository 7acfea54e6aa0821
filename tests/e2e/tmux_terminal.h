// A real terminal for the end-to-end tests: a private tmux server (its own
// socket, killed at the end) with one 80x25 window that runs a program in a
// fresh working directory. A small shell script around the program notes
// the terminal modes (stty -g) before and after it, and its exit status;
// the pane then stays open so that its last picture can still be read.
// Every wait polls with a deadline instead of sleeping a fixed time.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "captured_screen.h"
#include "scratch_folder.h"

namespace drawmate::e2e {

using namespace std::chrono_literals;

struct TerminalRun {
  std::string program;
  // The terminal type inside tmux: "tmux-256color" has 16 colours and more,
  // "screen" has 8 colours and 64 colour pairs.
  std::string terminalType = "tmux-256color";
  // Runs the program with no locale in the environment (LANG, LC_ALL and
  // LC_CTYPE unset), as over SSH or in a service shell.
  bool withoutLocale = false;
  // Files copied into the working directory before the program starts.
  std::vector<std::string> files = {};
  // Changes to the program's environment: "NAME=value" sets a variable,
  // a bare "NAME" removes it.
  std::vector<std::string> environment = {};
  // A command that runs the program, put before it ("prlimit", "--fsize=100",
  // "--"); it must end by executing the program.
  std::vector<std::string> launcher = {};
  // The program's arguments.
  std::vector<std::string> arguments = {};
};

class TmuxTerminal {
 public:
  static bool available();

  explicit TmuxTerminal(const TerminalRun& run);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Keys by tmux's names ("Up", "C-Left", "M-a", "Escape", "a").
  void sendKeys(const std::vector<std::string>& keys);
  // Characters typed as they are.
  void typeText(const std::string& text);
  void resize(int columns, int rows);

  CapturedScreen capture();
  // Polls the picture until `condition` holds; false at the deadline.
  bool waitFor(const std::function<bool(const CapturedScreen&)>& condition,
               std::chrono::milliseconds deadline = 5s);
  // The cursor as row and column from 1, and whether it is shown.
  struct CursorState {
    int row;
    int column;
    bool visible;
  };
  CursorState cursor();

  // Whether the terminal bell rang since the window was last looked at.
  bool bellRang();

  // The program's process, once it has started; 0 when it does not appear.
  int programPid(std::chrono::milliseconds deadline = 5s);
  // The program's exit status, once it has ended.
  std::optional<int> exitStatus(std::chrono::milliseconds deadline = 5s);
  std::string modesBefore() const { return readFile("modes-before"); }
  std::string modesAfter() const { return readFile("modes-after"); }
  std::string errorOutput() const { return readFile("stderr"); }
  std::string directory() const { return directory_.path().string(); }

 private:
  std::string tmux(const std::vector<std::string>& arguments);
  std::string readFile(const std::string& name) const;
  void writeScript(const TerminalRun& run);

  std::string socket_;
  testing::ScratchFolder directory_;
  std::string programPath_;
  int rows_ = 25;
  int columns_ = 80;
};

// The processor time (user and system) a process has used so far, in
// seconds, from /proc.
double cpuSeconds(int pid);
// The largest resident size the process has had, in KiB, from /proc.
long peakResidentKib(int pid);

}  // namespace drawmate::e2e
