// The generator's arithmetic.
#include "console/random.h"

#include <bit>

namespace drawmate {
namespace {

constexpr std::uint32_t kMultiplier = 0xFD43FD;
constexpr std::uint32_t kIncrement = 0xC39EC3;
constexpr std::uint32_t kMask = 0xFFFFFF;

}  // namespace

float RandomGenerator::nextFraction() {
  state_ = static_cast<std::uint32_t>(
      (static_cast<std::uint64_t>(state_) * kMultiplier + kIncrement) & kMask);
  return static_cast<float>(state_) / 16777216.0f;
}

void RandomGenerator::seed(float value) {
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(value));
  const auto word = static_cast<std::uint32_t>(((bits >> 32) ^ (bits >> 48)) & 0xFFFF);
  state_ = (word << 8) | (state_ & 0xFF);
}

}  // namespace drawmate
