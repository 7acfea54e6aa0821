// What the configured game allows a draw to hold: main numbers from 1 to
// the ball count, and a bonus number only when the game draws a bonus ball.
// The data file decides both, so an import can run only once the game is
// set up.
#pragma once

namespace drawmate {

inline constexpr int kMainNumbers = 6;

struct GameRules {
  int ballCount = 0;
  bool hasBonus = false;
};

}  // namespace drawmate
