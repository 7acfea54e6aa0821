// The program's screens as the benchmark reaches them, and their texts.
#include "drawmate_steps.h"

#include <fstream>

namespace drawmate::bench {
namespace {

constexpr const char* kTitleText = "Hit any key to continue..";
constexpr const char* kMenuText = "eXit DrawMate";
constexpr const char* kMenuStatus = "Balls:";
constexpr const char* kSetupQuestionText = "What State are we in:";
constexpr const char* kChartEnd = "Hit [ENTER] to continue..";
constexpr const char* kSelectorLabel = "Enter Numbers";
constexpr const char* kHelpPrompt = "Hit [ANY KEY] or [ESC] to abort!";
constexpr const char* kHelpEnd = "Hit [ANY KEY] to continue";
constexpr int kKeypadRow = 11;
constexpr char kCtrlC = 3;

std::string screenDump(const VtScreen& screen) {
  std::string dump;
  for (int row = 1; row <= screen.rows(); ++row) dump += "|" + screen.rowText(row) + "\n";
  return dump + "cursor at row " + std::to_string(screen.cursorRow()) + ", column " +
         std::to_string(screen.cursorColumn()) + "\n";
}

}  // namespace

int callCountOf(int ball) {
  return ball * 7 % 23;
}

std::string dataFileOf(int balls, bool bonusBall) {
  std::string file = " " + std::to_string(balls) + " \r\nOHIO\r\n" + (bonusBall ? "YES" : "NO") +
                     "\r\n07-04-2024\r\n13:05:10\r\n";
  for (int ball = 1; ball <= balls; ++ball)
    file += " " + std::to_string(callCountOf(ball)) + " \r\n";
  return file;
}

std::string chartEntryOf(int ball) {
  const std::string number = std::to_string(ball);
  return number + std::string(8 - number.size(), ' ') + std::to_string(callCountOf(ball));
}

std::pair<int, int> placeAfter(int row, int column, std::size_t count, int columns) {
  const int index = column - 1 + static_cast<int>(count);
  return {row + index / columns, index % columns + 1};
}

DrawmateRun::DrawmateRun(const DrawmateOptions& options) : options_(options) {
  if (options.dataFile) std::ofstream(directory_.path() / "DRAWMATE.DAT") << *options.dataFile;
  if (options.helpFile)
    std::filesystem::copy_file(*options.helpFile, directory_.path() / options.helpFile->filename());
  PtyCommand command;
  command.arguments = options.wrapper;
  command.arguments.push_back(std::filesystem::absolute(options.binary).string());
  command.directory = directory_.path();
  terminal_ = std::make_unique<PtyTerminal>(command);
}

void DrawmateRun::expect(const std::string& step,
                         const std::function<bool(const VtScreen&)>& test) {
  if (!terminal_->waitFor(test, options_.stepDeadline))
    throw StepFailed("drawmate: " + step + " did not come; the screen shows:\n" +
                     screenDump(terminal_->screen()));
  shownAt_ = std::chrono::steady_clock::now();
  if (options_.settleAfterEachStep && !terminal_->settle(options_.stepDeadline))
    throw StepFailed("drawmate: after " + step + " the program did not wait for a key");
}

std::size_t DrawmateRun::toTitle() {
  expect("the title", [](const VtScreen& s) { return s.shows(kTitleText); });
  return terminal_->output().size();
}

// The status line comes last, and the title's last line is gone.
void DrawmateRun::expectMainMenu() {
  expect("the main menu", [](const VtScreen& s) {
    return s.shows(kMenuText) && s.shows(kMenuStatus) && !s.shows(kTitleText) &&
           !s.shows(kChartEnd) && !s.shows(kHelpPrompt);
  });
}

std::size_t DrawmateRun::toMainMenu() {
  const std::size_t mark = terminal_->output().size();
  terminal_->send(" ");
  expectMainMenu();
  return since(mark);
}

std::size_t DrawmateRun::chartToMainMenu() {
  const std::size_t mark = terminal_->output().size();
  terminal_->send("\r");
  expectMainMenu();
  return since(mark);
}

std::size_t DrawmateRun::throughHelp() {
  const std::size_t mark = terminal_->output().size();
  terminal_->send("H");
  expect("the help", [](const VtScreen& s) { return s.shows(kHelpPrompt); });
  terminal_->send("\033");
  expect("the help's end", [](const VtScreen& s) { return s.shows(kHelpEnd); });
  terminal_->send(" ");
  expectMainMenu();
  return since(mark);
}

std::size_t DrawmateRun::toSetupAnswer() {
  const std::size_t mark = terminal_->output().size();
  terminal_->send("S");
  expect("the setup's first question", [](const VtScreen& s) {
    const std::string row = s.rowText(s.cursorRow());
    return row.ends_with(kSetupQuestionText) &&
           s.cursorColumn() == static_cast<int>(row.size()) + 2;
  });
  answerRow_ = terminal_->screen().cursorRow();
  answerColumn_ = terminal_->screen().cursorColumn();
  answer_.clear();
  return since(mark);
}

bool DrawmateRun::showsAnswer(const VtScreen& screen) const {
  for (std::size_t at = 0; at < answer_.size(); ++at) {
    const auto [row, column] = placeAfter(answerRow_, answerColumn_, at);
    if (screen.glyphAt(row, column) != static_cast<unsigned char>(answer_[at])) return false;
  }
  const auto [row, column] = placeAfter(answerRow_, answerColumn_, answer_.size());
  return screen.cursorRow() == row && screen.cursorColumn() == column;
}

std::size_t DrawmateRun::typeIntoAnswer(char key) {
  const std::size_t mark = terminal_->output().size();
  terminal_->send(std::string(1, key));
  answer_ += key;
  expect("the echo of '" + std::string(1, key) + "'",
         [&](const VtScreen& s) { return showsAnswer(s); });
  return since(mark);
}

std::size_t DrawmateRun::pasteIntoAnswer(const std::string& text, std::size_t kept) {
  const std::size_t mark = terminal_->output().size();
  terminal_->send(text);
  answer_ += text.substr(0, kept);
  expect("the pasted answer", [&](const VtScreen& s) { return showsAnswer(s); });
  return since(mark);
}

std::size_t DrawmateRun::toChart(const std::string& lastLine) {
  const std::size_t mark = terminal_->output().size();
  terminal_->send("V");
  // The cursor waits on the row below the prompt.
  expect("the chart", [&](const VtScreen& s) {
    return s.shows(lastLine) && s.rowText(s.cursorRow() - 1).find(kChartEnd) != std::string::npos &&
           s.cursorColumn() == 1;
  });
  return since(mark);
}

bool selectorShows(const VtScreen& screen, int value) {
  const std::string digits = std::to_string(value);
  const std::string keypad = "\u2588 " + digits + (digits.size() == 1 ? "  " : " ") + "\u2588";
  return screen.shows(kSelectorLabel) &&
         screen.rowText(kKeypadRow).find(keypad) != std::string::npos &&
         screen.cursorRow() == kKeypadRow + 1 && screen.cursorColumn() == 1;
}

std::size_t DrawmateRun::toSelectorFromMenu() {
  const std::size_t mark = terminal_->output().size();
  terminal_->send("E");
  expect("the number selector", [](const VtScreen& s) { return selectorShows(s, 1); });
  return since(mark);
}

std::size_t DrawmateRun::stepSelector(bool right, int value) {
  const std::size_t mark = terminal_->output().size();
  // The cursor keys as the terminal sends them in keypad mode.
  terminal_->send(right ? "\033OC" : "\033OD");
  expect("the selector's value " + std::to_string(value),
         [&](const VtScreen& s) { return selectorShows(s, value); });
  return since(mark);
}

PtyEnding DrawmateRun::interrupt() {
  terminal_->send(std::string(1, kCtrlC));
  return terminal_->waitForExit(options_.stepDeadline);
}

PtyEnding DrawmateRun::breakOff() {
  terminal_->send(std::string(1, kCtrlC));
  const PtyEnding ending = terminal_->waitForExit(options_.stepDeadline);
  // "*Break*" may run on to the next row.
  if (ending.status != 0 || !terminal_->screen().shows("*Bre"))
    throw StepFailed("drawmate: Ctrl+C did not end the answer with *Break* and status 0 (status " +
                     std::to_string(ending.status) + ")");
  return ending;
}

}  // namespace drawmate::bench
