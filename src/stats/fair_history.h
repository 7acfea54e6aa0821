// The call counts of a fair history, drawn without simulating its draws one
// by one. Take the balls in turn: each draw that still has r of its k places
// to fill, out of the n balls not yet decided, takes the next ball with the
// chance r/n, so the draws of each kind that take it are binomial. Ball by
// ball this gives exactly the counts of D independent fair draws, in N k
// binomial samples instead of D k draws.
#pragma once

#include <random>
#include <vector>

#include "stats/game_shape.h"

namespace drawmate {

// counts[0] is unused; counts[1..N] are the calls of each ball.
std::vector<int> fairHistoryCounts(const GameShape& game, int draws, std::mt19937_64& random);

}  // namespace drawmate
