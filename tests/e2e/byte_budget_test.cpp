// What the real program writes to the terminal, counted in bytes on a
// pseudo-terminal of its own: a typed key's echo, a step of the number
// selector and the whole chart each stay within their budget, and the bells
// of a paste that overflows an answer ring once with the update. Bytes, not
// times, so that a busy machine cannot change the outcome.
#include <gtest/gtest.h>

#include "drawmate_steps.h"
#include "e2e_support.h"

namespace drawmate::e2e {
namespace {

using bench::DrawmateRun;

constexpr std::size_t kKeyEchoBudget = 24;
constexpr std::size_t kSelectorStepBudget = 24;
constexpr std::size_t kChartBudget = 2400;
constexpr int kChartBalls = 49;

TEST(ByteBudgetTest, EveryKeyTypedIntoAnAnswerEchoesWithinItsBudget) {
  DrawmateRun run({.binary = kDrawmateBinary});
  run.toTitle();
  run.toMainMenu();
  run.toSetupAnswer();
  for (char key : std::string("New Hampshire and a long tail")) {
    EXPECT_LE(run.typeIntoAnswer(key), kKeyEchoBudget) << "the echo of " << key;
  }
  run.breakOff();
}

// The winning numbers of a lottery of 49 balls: across the second digit, and
// round the top of the range both ways.
TEST(ByteBudgetTest, EverySelectorStepStaysWithinItsBudget) {
  DrawmateRun run({.binary = kDrawmateBinary, .dataFile = bench::dataFileOf(kChartBalls)});
  run.toTitle();
  run.toMainMenu();
  run.toSelectorFromMenu();
  EXPECT_LE(run.stepSelector(false, kChartBalls), kSelectorStepBudget) << "1 to 49";
  EXPECT_LE(run.stepSelector(true, 1), kSelectorStepBudget) << "49 to 1";
  for (int value = 2; value <= 12; ++value)
    EXPECT_LE(run.stepSelector(true, value), kSelectorStepBudget) << "to " << value;
  for (int value = 11; value >= 8; --value)
    EXPECT_LE(run.stepSelector(false, value), kSelectorStepBudget) << "to " << value;
}

TEST(ByteBudgetTest, TheChartOf49BallsComesWithinItsBudget) {
  DrawmateRun run({.binary = kDrawmateBinary, .dataFile = bench::dataFileOf(kChartBalls)});
  run.toTitle();
  run.toMainMenu();
  EXPECT_LE(run.toChart(bench::chartEntryOf(kChartBalls)), kChartBudget);
}

// One bell with the update that shows the full answer; the pseudo-terminal
// may hand the paste over in a few parts, each with an update of its own.
TEST(ByteBudgetTest, ThePasteThatOverflowsAnAnswerRingsTheBellOncePerUpdate) {
  DrawmateRun run({.binary = kDrawmateBinary});
  run.toTitle();
  run.toMainMenu();
  run.toSetupAnswer();
  const std::string paste(1000, 'x');
  const std::size_t mark = run.terminal().output().size();
  run.pasteIntoAnswer(paste, 255);
  const std::size_t bells =
      bench::bellCount(std::string_view(run.terminal().output()).substr(mark));
  EXPECT_GE(bells, 1u);
  EXPECT_LE(bells, 3u);
}

}  // namespace
}  // namespace drawmate::e2e
