// The game the crash tests kill their changes in: 25 balls with a bonus
// ball, every count starting at a base of 10 before the history begins, so
// that counts = base + history is checked on counts that are not zero.
#pragma once

#include "data/lottery_data.h"

namespace drawmate::testing {

inline constexpr int kCrashGameBalls = 25;
inline constexpr float kCrashGameBaseCount = 10;
// Kills per crash test: enough for many to land inside a change.
inline constexpr int kCrashTestKills = 300;

inline LotteryData crashGame() {
  LotteryData data;
  data.ballCount = kCrashGameBalls;
  data.stateName = "OHIO";
  data.bonusBall = "YES";
  for (int ball = 1; ball <= kCrashGameBalls; ++ball) data.callCounts[ball] = kCrashGameBaseCount;
  return data;
}

}  // namespace drawmate::testing
