// The player steps N from 1 to 5 on the number panel. Rank by rank the most
// called ball that is not taken yet is chosen: a count above 0 and no higher
// than the rank before allowed (1000 for the first rank), ties going to the
// lower ball. The picks fill the panel's slots in rank order and random balls
// top the set up to six, never repeating a number already in it. Y (either
// case) at the print question prints the set, the random balls ascending.
#include "picks/analyzer.h"

#include "console/palette.h"
#include "console/text.h"
#include "panels/number_selector.h"
#include "panels/print_these_box.h"
#include "picks/random_ball.h"

namespace drawmate {
namespace {

constexpr int kMostAnalyzed = 5;
constexpr int kSetSize = 6;
constexpr float kFirstCeiling = 1000;
constexpr int kPrintBoxRow = 9;

const SelectorPanel kPanel{
    .title = "How many Analyzed Numbers?",
    .hint = "USE THE ARROW KEYS TO MAKE YOUR SELECTION",
    .hintColumn = 20,
    .label = "   ANALYZER  ",
    .topValue = kMostAnalyzed,
    .bonusMarker = false,
};

// One run of the screen; its tables start empty and die with it.
class AnalyzerRun {
 public:
  explicit AnalyzerRun(Program& program) : program_(program), selector_(program.console) {}

  void run();

 private:
  void rankMostCalled(int wanted);
  bool isAnalyzedPick(int ball) const;
  int showAnalyzedPicks();
  void topUp(int wanted);
  bool anyBallLeft(int highestBall) const;
  void printSet();

  Program& program_;
  NumberSelector selector_;
  BallTable analyzedPicks_;   // by rank: the ball chosen, 0 for none
  BallTable rankCandidates_;  // by rank: the best ball of the scan so far
  BallTable randomPicks_;     // by ball: n once random ball n is drawn
};

void AnalyzerRun::rankMostCalled(int wanted) {
  const LotteryData& data = program_.data;
  float ceiling = kFirstCeiling;
  for (int rank = 1; rank <= wanted; ++rank) {
    float best = 0;
    for (int ball = 1; ball <= ballsInPlay(data); ++ball) {
      const float count = data.callCounts[ball];
      if (count > best && count <= ceiling && !isAnalyzedPick(ball)) {
        rankCandidates_[rank] = static_cast<float>(ball);
        best = count;
      }
    }
    analyzedPicks_[rank] = rankCandidates_[rank];
    // A rank that found nothing leaves a ceiling of 0, so no later rank can
    // find a ball either.
    ceiling = best;
  }
}

bool AnalyzerRun::isAnalyzedPick(int ball) const {
  for (int rank = 1; rank <= kMostAnalyzed; ++rank) {
    if (analyzedPicks_[rank] == static_cast<float>(ball)) return true;
  }
  return false;
}

int AnalyzerRun::showAnalyzedPicks() {
  int shown = 0;
  for (int rank = 1; rank <= kMostAnalyzed; ++rank) {
    if (analyzedPicks_[rank] == 0) continue;
    selector_.nextSlot();
    program_.console.printNumber(analyzedPicks_[rank]);
    ++shown;
  }
  return shown;
}

bool AnalyzerRun::anyBallLeft(int highestBall) const {
  for (int ball = 1; ball <= highestBall; ++ball) {
    if (randomPicks_[ball] == 0 && !isAnalyzedPick(ball)) return true;
  }
  return false;
}

// Balls beyond the 65 a table holds are never drawn, and when a small game
// has no ball left that is not in the set, the set stays short.
void AnalyzerRun::topUp(int wanted) {
  Console& console = program_.console;
  const float range = program_.data.ballCount < kMaxBalls ? program_.data.ballCount : kMaxBalls;
  const int highestBall = highestRandomBall(range);
  for (int drawn = 0; drawn < wanted && anyBallLeft(highestBall); ++drawn) {
    int ball = randomBall(console, range);
    while (randomPicks_[ball] != 0 || isAnalyzedPick(ball)) ball = randomBall(console, range);
    selector_.nextSlot();
    console.printNumber(static_cast<float>(ball));
    randomPicks_[ball] = static_cast<float>(ball);
  }
}

// The title line and the numbers each end with a character 13 before the
// line end, which leaves an empty line after each on paper.
void AnalyzerRun::printSet() {
  Console& console = program_.console;
  console.printerText("  Analyzed Printout\r");
  console.printerEndLine();
  for (int rank = 1; rank <= kMostAnalyzed; ++rank) {
    if (analyzedPicks_[rank] != 0) console.printerNumber(analyzedPicks_[rank]);
  }
  for (int ball = 1; ball <= kMaxBalls; ++ball) {
    if (randomPicks_[ball] != 0) console.printerNumber(randomPicks_[ball]);
  }
  console.printerText("\r");
  console.printerEndLine();
}

void AnalyzerRun::run() {
  Console& console = program_.console;
  const auto finishAtOnce = [](float) { return EnterAnswer::Finish; };
  if (selector_.run(kPanel, finishAtOnce) == SelectorOutcome::Cancelled) return;
  const int wanted = clampedWhole(selector_.selectorValue(), 1, kMostAnalyzed);
  rankMostCalled(wanted);
  topUp(kSetSize - showAnalyzedPicks());
  drawPrintTheseBox(console, kPrintBoxRow);
  if (upperCase(console.waitKey()) == "Y") printSet();
}

}  // namespace

void analyzer(Program& program) {
  AnalyzerRun(program).run();
}

}  // namespace drawmate
