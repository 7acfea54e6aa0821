// A BallTable holds one single-precision number per ball, indexed 1 to 65 by
// ball number (or by rank); index 0 exists and is never used. An index
// outside 0 to 65 is a programming error and throws, so that it can never
// touch memory beyond the table.
#pragma once

#include <array>
#include <stdexcept>

namespace drawmate {

inline constexpr int kMaxBalls = 65;

class BallTable {
 public:
  float& operator[](int index) { return entries_.at(checked(index)); }
  float operator[](int index) const { return entries_.at(checked(index)); }
  void clear() { entries_.fill(0.0f); }

  bool operator==(const BallTable&) const = default;

 private:
  static std::size_t checked(int index) {
    if (index < 0 || index > kMaxBalls) throw std::out_of_range("ball table index");
    return static_cast<std::size_t>(index);
  }

  std::array<float, kMaxBalls + 1> entries_{};
};

}  // namespace drawmate
