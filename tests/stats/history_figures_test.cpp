// The figures of the history: each ball's gaps, the most frequent pairs and
// what --last keeps, on tiny histories whose answers can be read off them.
#include <gtest/gtest.h>

#include <optional>

#include "history_builder.h"
#include "stats/ball_statistics.h"
#include "stats/gap_figures.h"
#include "stats/pair_counts.h"

namespace drawmate {
namespace {

using testing::DrawNumbers;
using testing::historyOf;

constexpr GameShape kTenBalls{10, 6};

// A history in which ball 1 is drawn where the pattern has X (as a main
// number, or as the bonus where it has B) and balls 2 to 4 fill every draw.
std::vector<Draw> patternHistory(const std::string& pattern) {
  std::vector<DrawNumbers> draws;
  for (char mark : pattern) {
    DrawNumbers draw{{2, 3, 4}};
    if (mark == 'X') draw.numbers.insert(draw.numbers.begin(), 1);
    if (mark == 'B') draw.bonus = 1;
    draws.push_back(draw);
  }
  return historyOf(draws);
}

TEST(GapFigures, SinceLastAndLongestGapOfOneBall) {
  const struct {
    const char* pattern;  // oldest draw first
    std::optional<int> sinceLast;
    std::optional<int> longestGap;
  } cases[] = {
      {"----", std::nullopt, std::nullopt},  // never drawn
      {"XXXX", 0, 0},
      {"X---", 3, 3},   // the gap after the last draw counts
      {"---X", 0, 0},   // the draws before the first appearance do not
      {"--X-X", 0, 1},  // ... even when they are the longest stretch
      {"X---X-", 1, 3},
      {"-B--X", 0, 2},  // a bonus is a draw of the ball
  };
  for (const auto& c : cases) {
    const GapFigures gaps = gapFigures(patternHistory(c.pattern), kTenBalls)[0];
    EXPECT_EQ(gaps.ball, 1);
    EXPECT_EQ(gaps.sinceLast, c.sinceLast) << c.pattern;
    EXPECT_EQ(gaps.longestGap, c.longestGap) << c.pattern;
    EXPECT_EQ(gaps.gapChance.has_value(), c.sinceLast.has_value()) << c.pattern;
  }
}

TEST(GapFigures, GapChanceIsTheChanceOfBeingLeftOutThatLong) {
  // Ten balls, six a draw: a named ball is left out of a draw with the
  // chance 4/10, of three in a row with 0.4^3 = 0.064.
  EXPECT_DOUBLE_EQ(*gapFigures(patternHistory("X---"), kTenBalls)[0].gapChance, 0.064);
  EXPECT_DOUBLE_EQ(*gapFigures(patternHistory("X"), kTenBalls)[0].gapChance, 1.0);
}

TEST(PairCounts, MostFrequentFirstThenInBallOrder) {
  const struct {
    const char* name;
    std::vector<DrawNumbers> draws;
    int limit;
    std::vector<PairCount> expected;
  } cases[] = {
      {"counts and ties",
       {{{1, 2, 3}}, {{1, 2, 4}}, {{2, 3, 5}}},
       3,
       {{1, 2, 2}, {2, 3, 2}, {1, 3, 1}}},
      {"the bonus pairs with the main numbers",
       {{{1, 2}, 3}},
       10,
       {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}}},
      {"a bonus that repeats a main number counts once", {{{1, 2}, 2}}, 10, {{1, 2, 1}}},
      {"balls outside the game are left out", {{{1, 11}}, {{9, 10}}}, 10, {{9, 10, 1}}},
      {"never fewer than asked for unless fewer were drawn", {{{4, 5}}}, 10, {{4, 5, 1}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mostFrequentPairs(historyOf(c.draws), kTenBalls, c.limit), c.expected) << c.name;
}

TEST(PairCounts, ExpectedCountOfAFairDraw) {
  // H k(k-1) / (N(N-1)): 3 draws of 6 out of 10 give 3 * 30 / 90 = 1; 1,646
  // draws of 7 out of 49 give 1646 * 42 / 2352 = 29.392857...
  EXPECT_DOUBLE_EQ(expectedPairCount(3, kTenBalls), 1.0);
  EXPECT_NEAR(expectedPairCount(1646, {49, 7}), 29.392857142857, 1e-9);
}

// The seven-ball fixture leaves out 1, 1, 2, 3, 1, 4, 2 in its seven draws.
// Ball 1 first comes in the third draw, so its two absences before do not
// count; a pair comes together in every draw that leaves out neither ball,
// 7 less the absences of both, and a fair draw gives each pair 7 * 30 / 42 =
// 5 on average.
TEST(HistoryFigures, SevenBallFixtureWorkedOutByHand) {
  const std::vector<Draw> history = testing::sevenBallHistory();
  std::vector<std::pair<int, int>> gaps;
  for (const GapFigures& ball : gapFigures(history, testing::kSevenBalls))
    gaps.emplace_back(*ball.sinceLast, *ball.longestGap);
  EXPECT_EQ(gaps, (std::vector<std::pair<int, int>>{
                      {0, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(mostFrequentPairs(history, testing::kSevenBalls), (std::vector<PairCount>{{5, 6, 7},
                                                                                      {5, 7, 7},
                                                                                      {6, 7, 7},
                                                                                      {3, 5, 6},
                                                                                      {3, 6, 6},
                                                                                      {3, 7, 6},
                                                                                      {4, 5, 6},
                                                                                      {4, 6, 6},
                                                                                      {4, 7, 6},
                                                                                      {2, 5, 5}}));
  EXPECT_DOUBLE_EQ(expectedPairCount(7, testing::kSevenBalls), 5.0);
}

TEST(BallStatistics, LastDrawsRestrictsOnlyTheHistoryFigures) {
  const std::vector<Draw> history = historyOf({{{1, 2}}, {{1, 2}}, {{3, 4}}, {{3, 5}}});
  BallTable counts;
  counts[1] = 30;
  const BallStatistics all = ballStatistics(counts, kTenBalls, history);
  const BallStatistics last = ballStatistics(counts, kTenBalls, history, 2);
  EXPECT_EQ(all.historyDraws, 4);
  EXPECT_EQ(last.historyDraws, 2);
  EXPECT_EQ(all.gaps[0].sinceLast, 2);
  EXPECT_EQ(last.gaps[0].sinceLast, std::nullopt);
  EXPECT_EQ(last.pairs, (std::vector<PairCount>{{3, 4, 1}, {3, 5, 1}}));
  EXPECT_EQ(last.calls[0].calls, 30) << "the counts stay whole";
  EXPECT_EQ(ballStatistics(counts, kTenBalls, history, 9).historyDraws, 4);
}

}  // namespace
}  // namespace drawmate
