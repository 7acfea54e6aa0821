// The steps that the benchmark and the byte-budget tests take through the
// real program on its own pseudo-terminal: up to the title, the main menu,
// the setup's first answer, the chart of a prepared lottery, the number
// selector. Each step waits for the text of the screen it should reach and
// throws StepFailed when that screen does not come, and each returns the
// bytes the program wrote for it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pty_terminal.h"
#include "scratch_folder.h"

namespace drawmate::bench {

struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A data file of a lottery of this many balls, each with its own call count.
std::string dataFileOf(int balls, bool bonusBall = true);
// A ball of that lottery as the first column of the chart shows it: the
// ball, and its count eight columns on.
std::string chartEntryOf(int ball);

struct DrawmateOptions {
  std::string binary;
  // Put before the binary: valgrind and its options.
  std::vector<std::string> wrapper{};
  // Written into the run's directory as its data file, when given.
  std::optional<std::string> dataFile{};
  // Copied into the run's directory, for the help screen to read.
  std::optional<std::filesystem::path> helpFile{};
  std::chrono::milliseconds stepDeadline = 10s;
  // Each step ends when the program waits for its next key, so that the
  // bytes of one update are never counted with the next. Off under valgrind,
  // whose waits the kernel does not report as the program's.
  bool settleAfterEachStep = true;
};

class DrawmateRun {
 public:
  explicit DrawmateRun(const DrawmateOptions& options);

  PtyTerminal& terminal() { return *terminal_; }
  // When the screen of the last step was first seen, before the program
  // was waited for.
  std::chrono::steady_clock::time_point shownAt() const { return shownAt_; }

  // Each step from the screen the one before it reached.
  std::size_t toTitle();
  std::size_t toMainMenu();
  std::size_t toSetupAnswer();
  // One key typed into an answer, until its echo stands before the cursor.
  std::size_t typeIntoAnswer(char key);
  // A paste of many characters at once, until the answer holds `kept`.
  std::size_t pasteIntoAnswer(const std::string& text, std::size_t kept);
  std::size_t toChart(const std::string& lastLine);
  // Enter on the chart's last prompt, until the main menu stands again.
  std::size_t chartToMainMenu();
  // The help's first page, then Esc and one more key back to the main menu.
  std::size_t throughHelp();
  // The number selector panel of the winning numbers, showing the value 1.
  std::size_t toSelectorFromMenu();
  // One Left or Right step, until the panel shows `value`.
  std::size_t stepSelector(bool right, int value);
  // Ctrl+C in an answer, until the program has ended with status 0.
  PtyEnding breakOff();
  // Ctrl+C on a screen that waits for a key, until the program has ended.
  PtyEnding interrupt();

  // Waits for a screen; throws StepFailed naming the step when it does not come.
  void expect(const std::string& step, const std::function<bool(const VtScreen&)>& test);

 private:
  std::size_t since(std::size_t mark) const { return terminal_->output().size() - mark; }
  void expectMainMenu();
  // Whether the answer stands from its first cell on, running on past the
  // end of a row, with the cursor after it.
  bool showsAnswer(const VtScreen& screen) const;

  DrawmateOptions options_;
  testing::ScratchFolder directory_{"drawmate-bench"};
  std::unique_ptr<PtyTerminal> terminal_;
  std::chrono::steady_clock::time_point shownAt_;
  int answerRow_ = 0;
  int answerColumn_ = 0;
  std::string answer_;
};

// Whether the selector panel's keypad shows the value, the cursor below it.
bool selectorShows(const VtScreen& screen, int value);

// The cursor's place after `count` characters typed from row, column.
std::pair<int, int> placeAfter(int row, int column, std::size_t count, int columns = 80);

}  // namespace drawmate::bench
