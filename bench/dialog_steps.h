// The comparison anchor: dialog's input box on the same kind of
// pseudo-terminal, driven by the same rule (every step waits for the text it
// should bring), so that its figures stand beside the program's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawmate_steps.h"
#include "pty_terminal.h"

namespace drawmate::bench {

class DialogRun {
 public:
  DialogRun(const std::string& binary, const std::vector<std::string>& wrapper,
            std::chrono::milliseconds stepDeadline = 10s);

  PtyTerminal& terminal() { return *terminal_; }
  // When the screen of the last step was first seen, before the program
  // was waited for.
  std::chrono::steady_clock::time_point shownAt() const { return shownAt_; }
  // Until the box stands with its question and buttons.
  std::size_t toInputBox();
  std::size_t typeIntoAnswer(char key);
  // Enter, until dialog has ended.
  PtyEnding finish();
  // Esc, until dialog has ended.
  PtyEnding escape();

 private:
  void findAnswerField();
  void expect(const std::string& step, const std::function<bool(const VtScreen&)>& test);

  testing::ScratchFolder directory_{"drawmate-bench"};
  std::unique_ptr<PtyTerminal> terminal_;
  std::chrono::steady_clock::time_point shownAt_;
  std::chrono::milliseconds stepDeadline_;
  bool settle_;  // not under valgrind
  int answerRow_ = 0;
  int answerColumn_ = 0;
  std::string answer_;
};

}  // namespace drawmate::bench
