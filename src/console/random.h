// The console's random generator: a 24-bit linear congruential state that
// starts at 0x050000, so that a run that never seeds it repeats exactly.
#pragma once

#include <cstdint>

namespace drawmate {

class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartState = 0x050000;

  // The next value, state / 2^24: from 0 up to but excluding 1, exact in
  // single precision.
  float nextFraction();
  // Folds a value into bits 8 to 23 of the state: the exclusive-or of the
  // two most significant 16-bit words of its double-precision form.
  void seed(float value);

  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = kStartState;
};

}  // namespace drawmate
