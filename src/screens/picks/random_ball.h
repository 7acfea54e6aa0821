// A random ball from 1 to n is the random fraction times n without its
// fractional part, plus 1. The pick screens draw with it and ask, before
// they draw again, which is the highest ball the draw can give, so that a
// top-up never waits for a ball that cannot come.
#pragma once

#include "console/console.h"
#include "console/text.h"

namespace drawmate {

inline int randomBall(Console& console, float n) {
  return static_cast<int>(floorOf(console.randomFraction() * n)) + 1;
}

// The ball that the largest random fraction gives, worked out in the same
// single precision as the draw; 0 when n offers no ball at all.
inline int highestRandomBall(float n) {
  constexpr float kLargestFraction = 16777215.0f / 16777216.0f;
  if (!(n > 0)) return 0;
  return static_cast<int>(floorOf(kLargestFraction * n)) + 1;
}

}  // namespace drawmate
