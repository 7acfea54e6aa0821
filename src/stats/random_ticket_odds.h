// What a random ticket wins on average, for comparison with a player's own:
// the chance that six numbers out of N match m of a draw's six is
// hypergeometric, C(6, m) C(N - 6, 6 - m) / C(N, 6). With a bonus ball drawn
// from the N - 6 balls left, five matches become "5 + bonus" when the bonus
// is the ticket's sixth number, a chance of 1 / (N - 6). Each chance is a
// ratio of exact whole numbers, divided once.
#pragma once

#include <cstdint>

namespace drawmate {

struct MatchFigures {
  double three = 0;
  double four = 0;
  double five = 0;          // without the bonus where the game has one
  double fiveAndBonus = 0;  // 0 in a game without a bonus ball
  double six = 0;
};

std::int64_t binomialCoefficient(int n, int k);
// The chance of each outcome in one draw.
MatchFigures randomTicketChances(int ballCount, bool bonusBall);
// The draws a random ticket matches on average over this many draws.
MatchFigures expectedMatches(int draws, int ballCount, bool bonusBall);

}  // namespace drawmate
