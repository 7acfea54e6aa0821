#include "stats/random_ticket_odds.h"

#include "stats/game_shape.h"

namespace drawmate {

std::int64_t binomialCoefficient(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  std::int64_t value = 1;
  // Each partial product is itself a binomial coefficient, so the division
  // is exact.
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

MatchFigures randomTicketChances(int ballCount, bool bonusBall) {
  const std::int64_t tickets = binomialCoefficient(ballCount, kMainNumbers);
  if (tickets == 0) return {};
  const auto chance = [&](std::int64_t ways) {
    return static_cast<double>(ways) / static_cast<double>(tickets);
  };
  const auto waysToMatch = [&](int matched) {
    return binomialCoefficient(kMainNumbers, matched) *
           binomialCoefficient(ballCount - kMainNumbers, kMainNumbers - matched);
  };
  MatchFigures figures{.three = chance(waysToMatch(3)),
                       .four = chance(waysToMatch(4)),
                       .five = chance(waysToMatch(5)),
                       .six = chance(waysToMatch(6))};
  if (bonusBall) {
    // Five match in 6 (N - 6) of the C(N, 6) draws, and in each the bonus
    // is the ticket's sixth number with the chance 1 / (N - 6).
    figures.fiveAndBonus = chance(kMainNumbers);
    figures.five = chance(waysToMatch(5) - kMainNumbers);
  }
  return figures;
}

MatchFigures expectedMatches(int draws, int ballCount, bool bonusBall) {
  MatchFigures figures = randomTicketChances(ballCount, bonusBall);
  for (double* figure :
       {&figures.three, &figures.four, &figures.five, &figures.fiveAndBonus, &figures.six})
    *figure *= draws;
  return figures;
}

}  // namespace drawmate
