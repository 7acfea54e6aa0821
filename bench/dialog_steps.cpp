// dialog --inputbox with the setup's question, as the anchor's screen.
#include "dialog_steps.h"

namespace drawmate::bench {
namespace {

constexpr const char* kQuestion = "What State are we in:";
constexpr const char* kCancelButton = "Cancel";

}  // namespace

DialogRun::DialogRun(const std::string& binary, const std::vector<std::string>& wrapper,
                     std::chrono::milliseconds stepDeadline)
    : stepDeadline_(stepDeadline), settle_(wrapper.empty()) {
  PtyCommand command;
  command.arguments = wrapper;
  for (const char* argument : {"--inputbox", kQuestion, "10", "60"})
    command.arguments.push_back(argument);
  command.arguments.insert(command.arguments.begin() + static_cast<long>(wrapper.size()), binary);
  command.directory = directory_.path();
  terminal_ = std::make_unique<PtyTerminal>(command);
}

void DialogRun::expect(const std::string& step, const std::function<bool(const VtScreen&)>& test) {
  if (terminal_->waitFor(test, stepDeadline_)) {
    shownAt_ = std::chrono::steady_clock::now();
    if (settle_ && !terminal_->settle(stepDeadline_))
      throw StepFailed("dialog: after " + step + " it did not wait for a key");
    return;
  }
  std::string dump;
  for (int row = 1; row <= terminal_->screen().rows(); ++row)
    dump += "|" + terminal_->screen().rowText(row) + "\n";
  throw StepFailed("dialog: " + step + " did not come; the screen shows:\n" + dump);
}

std::size_t DialogRun::toInputBox() {
  expect("the input box",
         [](const VtScreen& s) { return s.shows(kQuestion) && s.shows(kCancelButton); });
  return terminal_->output().size();
}

// The box's last update puts the cursor in the answer field.
void DialogRun::findAnswerField() {
  if (!settle_) terminal_->readQuietly(100ms);
  answerRow_ = terminal_->screen().cursorRow();
  answerColumn_ = terminal_->screen().cursorColumn();
}

std::size_t DialogRun::typeIntoAnswer(char key) {
  if (answer_.empty()) findAnswerField();
  const std::size_t mark = terminal_->output().size();
  terminal_->send(std::string(1, key));
  answer_ += key;
  const int column = answerColumn_ + static_cast<int>(answer_.size());
  expect("the echo of " + std::string(1, key), [&](const VtScreen& s) {
    return s.rowText(answerRow_).find(answer_) != std::string::npos &&
           s.cursorRow() == answerRow_ && s.cursorColumn() == column;
  });
  return terminal_->output().size() - mark;
}

PtyEnding DialogRun::finish() {
  terminal_->send("\r");
  return terminal_->waitForExit();
}

PtyEnding DialogRun::escape() {
  terminal_->send("\033");
  return terminal_->waitForExit();
}

}  // namespace drawmate::bench
