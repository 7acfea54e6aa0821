// The speaker's timing: one tone at a time, each started as soon as the one
// before it has ended. The console keeps the time itself, on the platform's
// monotonic clock, so a machine that plays nothing, or plays without
// pacing, keeps the same rhythm as one with a sound card.
#pragma once

#include <chrono>

namespace drawmate {

class Platform;

// One clock tick of the tone durations: 1/18.2 second.
inline constexpr double kTicksPerSecond = 18.2;

class Speaker {
 public:
  explicit Speaker(Platform& platform) : platform_(platform) {}

  // Waits (blocking) until the tone before has ended, then starts this one
  // and returns. 0 ticks stops the sound at once, without waiting; negative
  // ticks fail with code 5.
  void playTone(int frequency, float ticks);
  // Waits (blocking) until the tone started last has ended.
  void waitUntilQuiet();

 private:
  Platform& platform_;
  std::chrono::microseconds toneEnds_{0};
};

}  // namespace drawmate
