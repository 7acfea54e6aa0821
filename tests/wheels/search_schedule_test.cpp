// The schedule as data: what each guarantee's search runs, over which
// groups, and how its races thin out.
#include "wheels/search_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace drawmate::wheels {
namespace {

std::vector<PhaseKind> kindsOf(const SearchSchedule& schedule) {
  std::vector<PhaseKind> kinds;
  for (const Phase& phase : schedule.phases) kinds.push_back(phase.kind);
  return kinds;
}

TEST(SearchScheduleTest, EachGuaranteeRunsItsPhasesOverTheWholeBudget) {
  using enum PhaseKind;
  struct {
    Guarantee guarantee;
    bool races;
    std::vector<PhaseKind> kinds;
  } cases[] = {
      {{2, 2}, true, {Repair, RotationRace, Annealing}},
      {{3, 3}, true, {Repair, RotationRace, Annealing}},
      {{4, 4}, true, {Repair, OrbitCoverRace, RotationRace, Repair, Annealing}},
      {{5, 5}, true, {Repair, RotationRace, Repair}},
      {{6, 6}, true, {Repair, RotationRace, Repair}},
      {{3, 6}, false, {Repair, Annealing}},
      {{4, 5}, false, {Repair, Annealing}},
      {{5, 6}, false, {Repair}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(guaranteeText(c.guarantee));
    const SearchSchedule schedule = scheduleFor(18, c.guarantee);
    EXPECT_EQ(kindsOf(schedule), c.kinds);
    const double whole =
        std::accumulate(schedule.phases.begin(), schedule.phases.end(), 0.0,
                        [](double sum, const Phase& phase) { return sum + phase.share; });
    EXPECT_NEAR(whole, 1.0, 1e-9);
    EXPECT_TRUE(std::all_of(schedule.phases.begin(), schedule.phases.end(),
                            [](const Phase& phase) { return phase.share > 0; }));
    // Without symmetry (T < M) there is nothing to race.
    EXPECT_EQ(schedule.cycleLengths.empty(), !c.races);
    EXPECT_EQ(!schedule.affineGroups.empty(), (c.guarantee == Guarantee{4, 4}));
  }
}

TEST(SearchScheduleTest, TheRacesRunOverTheGroupsOfTheBestDesigns) {
  // Cycles from 5 long that leave at most three numbers fixed: 13 % 7 = 6.
  EXPECT_EQ(scheduleFor(13, {3, 3}).cycleLengths, (std::vector<int>{5, 6, 10, 11, 12, 13}));
  // The 77 tickets of 3 if 3 over 22 numbers are orbits of two cycles of 11.
  const std::vector<int> lengths = scheduleFor(22, {3, 3}).cycleLengths;
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), 11), lengths.end());
  // The 504 tickets of 4 if 4 over 21 numbers: modulo 21, a a power of 2.
  // 16 runs over the powers of 4, so it is not raced again.
  const std::vector<AffineGroup> groups = scheduleFor(21, {4, 4}).affineGroups;
  const auto raced = [&](AffineGroup group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
  };
  EXPECT_TRUE(raced({21, 2}));
  EXPECT_TRUE(raced({21, 4}));
  EXPECT_FALSE(raced({21, 16}));
  // Modulo 19, 2 runs over all 18 units: 342 maps, more than six a number.
  EXPECT_TRUE(raced({19, 7}));
  EXPECT_FALSE(raced({19, 2}));
  for (const AffineGroup group : groups) {
    if (group.blocks == 1) {
      EXPECT_GE(group.modulus, 18);
    }
  }
  // The 118 tickets over 15 numbers: x -> +-x + b modulo 3 on five blocks,
  // but not x -> x + b (some 1,250 orbits of tickets, too many for the
  // orbit covers' search).
  const std::vector<AffineGroup> at15 = scheduleFor(15, {4, 4}).affineGroups;
  const auto racedAt15 = [&](AffineGroup group) {
    return std::find(at15.begin(), at15.end(), group) != at15.end();
  };
  EXPECT_TRUE(racedAt15({3, 2, 5}));
  EXPECT_FALSE(racedAt15({3, 1, 5}));
}

TEST(SearchScheduleTest, SmallerPoolsOfFourIfFourGetTheMovesOfTheirSpeed) {
  const MoveRates at22 = scheduleFor(22, {4, 4}).rates;
  const MoveRates at14 = scheduleFor(14, {4, 4}).rates;
  EXPECT_EQ(at14.repair, 2 * at22.repair);
  EXPECT_EQ(at14.race, 2 * at22.race);
  EXPECT_EQ(at14.orbitCover, at22.orbitCover);
  EXPECT_EQ(scheduleFor(14, {3, 3}).rates, scheduleFor(22, {3, 3}).rates);
}

TEST(SearchScheduleTest, ARaceThinsOutByItsCut) {
  const RaceCut halving{};
  const RaceCut fourIfFour = scheduleFor(20, {4, 4}).rotationCut;
  struct {
    const RaceCut& cut;
    std::size_t contenders;
    std::vector<std::size_t> left;  // after each round but the last
  } cases[] = {
      {halving, 7, {4, 2, 1}},
      {halving, 1, {}},
      // Three quarters after the first round, then halves, the last three
      // running together for one more round.
      {fourIfFour, 10, {8, 4, 3}},
      {fourIfFour, 2, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contenders);
    std::vector<std::size_t> left;
    std::size_t now = c.contenders;
    const int rounds = raceRounds(c.cut, c.contenders);
    for (int round = 0; round + 1 < rounds; ++round)
      left.push_back(now = keptAfterRound(c.cut, round, now));
    EXPECT_EQ(left, c.left);
  }
}

}  // namespace
}  // namespace drawmate::wheels
