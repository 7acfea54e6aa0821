// One entry is one run of the panel. Any answer but Y to the question starts
// a fresh entry on a freshly drawn panel; the answer key itself is not
// handed to it. A confirmed entry counts each ball once, however often it
// was taken, then saves the file and reads it back so that memory holds
// what the file holds.
#include "draws/winning_numbers_entry.h"

#include "console/text.h"
#include "panels/everything_correct.h"
#include "panels/number_selector.h"

namespace drawmate {
namespace {

const SelectorPanel kEntryPanel{"This Weeks Winning Numbers",
                                "USE THE ARROW KEYS TO MAKE YOUR SELECTION",
                                21,
                                "Enter Numbers",
                                0,
                                true};
constexpr int kNumbersOnStrip = 6;

enum class EntryEnd { Cancelled, Confirmed, Refused };

class Entry {
 public:
  explicit Entry(Program& program) : program_(program), selector_(program.console) {}

  EntryEnd run() {
    program_.winningNumbers.clear();
    numbersNeeded_ = program_.data.bonusBall == "YES" ? kNumbersOnStrip + 1 : kNumbersOnStrip;
    SelectorPanel panel = kEntryPanel;
    panel.topValue = program_.data.ballCount;
    const SelectorOutcome outcome =
        selector_.run(panel, [this](float value) { return take(value); });
    if (outcome == SelectorOutcome::Cancelled) return EntryEnd::Cancelled;
    return confirmed_ ? EntryEnd::Confirmed : EntryEnd::Refused;
  }

 private:
  // A value beyond the table (a hand-edited ball count above 65) is
  // refused like one beyond the ball count: the press counts, nothing is
  // taken.
  bool takes(float value) const {
    return value >= 1 && value <= program_.data.ballCount && value <= kMaxBalls;
  }

  EnterAnswer take(float value) {
    Console& console = program_.console;
    ++numbersTaken_;
    if (!takes(value)) return EnterAnswer::Stay;
    program_.winningNumbers[static_cast<int>(nearestWhole(value))] = value;
    selector_.nextSlot();
    if (numbersTaken_ <= kNumbersOnStrip) {
      console.printNumber(value);
      console.endLine();
    }
    if (program_.data.bonusBall == "YES" && numbersTaken_ == numbersNeeded_) {
      program_.bonusNumber = value;
      console.locate(5, 6);
      console.printNumber(value);
      console.endLine();
    }
    if (numbersTaken_ < numbersNeeded_) return EnterAnswer::Stay;
    confirmed_ = everythingCorrect(console);
    return EnterAnswer::Finish;
  }

  Program& program_;
  NumberSelector selector_;
  int numbersNeeded_ = kNumbersOnStrip;
  int numbersTaken_ = 0;
  bool confirmed_ = false;
};

void countDrawnBalls(Program& program) {
  LotteryData& data = program.data;
  for (int ball = 1; ball <= ballsInPlay(data); ++ball) {
    if (program.winningNumbers[ball] == static_cast<float>(ball)) data.callCounts[ball] += 1;
  }
}

void confirm(Program& program) {
  countDrawnBalls(program);
  saveLotteryData(program.data, program.file, program.console, false);
  loadLotteryData(program.data, program.file, kDataFileName);
}

}  // namespace

void winningNumbersEntry(Program& program) {
  for (;;) {
    switch (Entry(program).run()) {
      case EntryEnd::Cancelled:
        program.winningNumbers.clear();
        return;
      case EntryEnd::Confirmed:
        confirm(program);
        return;
      case EntryEnd::Refused:
        break;
    }
  }
}

}  // namespace drawmate
