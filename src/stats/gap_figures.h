// The figures of each ball's absences in the history, oldest draw first. A
// ball is drawn in a draw when it is one of its main numbers or its bonus,
// the balls the counts count. The draws before a ball's first appearance
// are left out of its gaps, since a history may begin anywhere.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/draw.h"
#include "stats/game_shape.h"

namespace drawmate {

struct GapFigures {
  int ball = 0;
  // Draws since the ball was last drawn: 0 when it is in the latest draw.
  // All three are empty when the history never holds the ball.
  std::optional<int> sinceLast;
  // The most consecutive draws without it, between two of its draws or
  // after its last one.
  std::optional<int> longestGap;
  // The chance that a fair draw leaves one named ball out for sinceLast
  // draws in a row: ((N - k) / N) to that power.
  std::optional<double> gapChance;
};

// One entry per ball, in ball order; balls outside the game are ignored.
std::vector<GapFigures> gapFigures(std::span<const Draw> history, const GameShape& game);

double absenceChance(const GameShape& game, int draws);

}  // namespace drawmate
