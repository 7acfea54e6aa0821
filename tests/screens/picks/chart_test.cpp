// The call chart for the sizes of game that matter.
#include "program_harness.h"

namespace drawmate {
namespace {

class ChartTest : public testing::ProgramTest {
 protected:
  // Opens the chart from the menu, looks at it, and leaves with a key.
  void showChart(float ballCount) {
    program.data.ballCount = ballCount;
    for (int ball = 1; ball <= 65; ++ball)
      program.data.callCounts[ball] = static_cast<float>(ball % 13);
    platform.type(" V");
    platform.pause();
    platform.press(Key::Left);
    runUntilIdle();
  }
};

TEST_F(ChartTest, NoBallsGiveTheRulesAndTheHintAlone) {
  showChart(0);
  EXPECT_SCREEN(snapshot(0), "chart-0-balls");
}

TEST_F(ChartTest, TwentyFiveBallsEndWithBall25Alone) {
  showChart(25);
  EXPECT_SCREEN(snapshot(0), "chart-25-balls");
}

TEST_F(ChartTest, FortyTwoBallsShowGreenBallsAndYellowCounts) {
  showChart(42);
  EXPECT_SCREEN(snapshot(0), "chart-42-balls");
}

TEST_F(ChartTest, SixtyFiveBallsFillRows5To21AndNeverScroll) {
  showChart(65);
  EXPECT_SCREEN(snapshot(0), "chart-65-balls");
  EXPECT_EQ(snapshot(0).cursor(), (Cursor{24, 1, false}));
}

TEST_F(ChartTest, AHandEditedCountAbove65StopsAtBall65) {
  showChart(1e30f);
  EXPECT_SCREEN(snapshot(0), "chart-65-balls");
}

TEST_F(ChartTest, AFractionalCountShowsOnlyBallsUpToIt) {
  showChart(30.5f);
  EXPECT_EQ(testing::rowText(snapshot(0), 12).substr(0, 40),
            "  29      3             30      4       ");
}

// 28.6 rounds up to 29, so the loop reaches a row whose only ball is above
// the count: it stays empty and the rule follows the cursor's line end,
// taking that row.
TEST_F(ChartTest, ACountThatRoundsUpLeavesItsLastGridRowToTheRule) {
  showChart(28.6f);
  EXPECT_EQ(testing::rowText(snapshot(0), 11).substr(0, 69),
            "  25      12            26      0             27      1            28");
  EXPECT_EQ(testing::rowText(snapshot(0), 12), std::string(80, '~'));
  EXPECT_EQ(testing::rowText(snapshot(0), 13).substr(29, 20), "Hit [ENTER] to conti");
}

TEST_F(ChartTest, AnyKeyLeavesTheChartAndDoesNotReachTheMenu) {
  program.data.ballCount = 25;
  platform.type(" Vx");
  runUntilIdle();
  EXPECT_SCREEN(screen(), "main-menu-25-balls");
}

}  // namespace
}  // namespace drawmate
