// A ticket takes six numbers; any answer but Y keeps them, with the
// question, on the panel, and each further ENTER takes one more number
// (not shown) and asks again. The tables of a check live only as long as
// the check, so every check starts from an empty ticket.
#include "draws/ticket_check.h"

#include "console/text.h"
#include "draws/win_screen.h"
#include "panels/everything_correct.h"
#include "panels/number_selector.h"

namespace drawmate {
namespace {

const SelectorPanel kTicketPanel{"What are your Ticket Numbers?",
                                 "USE THE ARROW KEYS TO MAKE YOUR SELCTION",
                                 21,
                                 " TICKET CHECK ",
                                 0,
                                 false};
constexpr int kNumbersOnTicket = 6;
constexpr int kFewestMatchesToWin = 4;

bool holds(const BallTable& table, int ball) {
  return table[ball] == static_cast<float>(ball);
}

class Check {
 public:
  explicit Check(Program& program) : program_(program), selector_(program.console) {}

  // True when the ticket was confirmed; false after CANCEL.
  bool takeTicket() {
    SelectorPanel panel = kTicketPanel;
    panel.topValue = program_.data.ballCount;
    return selector_.run(panel, [this](float value) { return take(value); }) ==
           SelectorOutcome::Finished;
  }

  TicketResult compare() const {
    TicketResult result;
    result.bonusNumber = program_.bonusNumber;
    for (int ball = 1; ball <= ballsInPlay(program_.data); ++ball) {
      if (!holds(ticketNumbers_, ball)) continue;
      const bool isBonus = static_cast<float>(ball) == program_.bonusNumber;
      if (!isBonus && holds(program_.winningNumbers, ball)) {
        result.matchedNumbers[ball] = static_cast<float>(ball);
        ++result.matchCount;
      }
      if (isBonus) ++result.bonusHits;
    }
    return result;
  }

 private:
  // Values beyond the table (a hand-edited ball count above 65) are refused
  // like the value 0 of a game not yet set up.
  static bool takes(float value) { return value >= 1 && value <= kMaxBalls; }

  EnterAnswer take(float value) {
    Console& console = program_.console;
    ++numbersTaken_;
    if (!takes(value)) return EnterAnswer::Stay;
    ticketNumbers_[static_cast<int>(nearestWhole(value))] = value;
    selector_.nextSlot();
    if (numbersTaken_ <= kNumbersOnTicket) {
      console.printNumber(value);
      console.endLine();
    }
    if (numbersTaken_ < kNumbersOnTicket) return EnterAnswer::Stay;
    return everythingCorrect(console) ? EnterAnswer::Finish : EnterAnswer::Stay;
  }

  Program& program_;
  NumberSelector selector_;
  BallTable ticketNumbers_;
  int numbersTaken_ = 0;
};

}  // namespace

void ticketCheck(Program& program) {
  Check check(program);
  if (!check.takeTicket()) return;
  const TicketResult result = check.compare();
  if (result.matchCount >= kFewestMatchesToWin) {
    showWinScreen(program.console, result, ballsInPlay(program.data));
  }
}

}  // namespace drawmate
