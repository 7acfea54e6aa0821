// The next tone starts where the last one ended rather than where the wait
// woke up, so that small lateness of the sleeps never adds up over a tune.
#include "console/speaker.h"

#include <algorithm>

#include "console/failure.h"
#include "console/platform.h"
#include "console/rounding.h"

namespace drawmate {
namespace {

// The longest tone the speaker's counter could ever hold; a longer request
// plays this long rather than overflowing the clock's arithmetic.
constexpr float kMostTicks = 65535;

std::chrono::microseconds durationOf(float ticks) {
  ticks = std::min(ticks, kMostTicks);
  return std::chrono::microseconds(static_cast<long long>(
      nearestWholeAwayFromZero(static_cast<double>(ticks) * 1e6 / kTicksPerSecond)));
}

}  // namespace

void Speaker::playTone(int frequency, float ticks) {
  if (!(ticks >= 0)) fail(FailureCode::IllegalFunctionCall);
  const std::chrono::microseconds now = platform_.monotonicNow();
  // Waiting for the tone to end first would leave nothing to stop.
  if (ticks == 0) {
    platform_.stopTone();
    toneEnds_ = now;
    return;
  }
  waitUntilQuiet();
  const std::chrono::microseconds duration = durationOf(ticks);
  platform_.startTone(frequency, duration);
  toneEnds_ = std::max(toneEnds_, now) + duration;
}

void Speaker::waitUntilQuiet() {
  const std::chrono::microseconds now = platform_.monotonicNow();
  if (now < toneEnds_) platform_.sleepFor(toneEnds_ - now);
}

}  // namespace drawmate
