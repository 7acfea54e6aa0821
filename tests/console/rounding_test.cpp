// The roundings that stand in for libm's give what libm gives, bit for bit
// (the sign of a zero too): on the halves and their neighbours, at the
// edge where every value becomes whole, on zeros, infinities and NaN, and
// on a million values of every size drawn from their bit patterns.
#include "console/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace drawmate {
namespace {

template <typename Number>
bool sameBits(Number a, Number b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::signbit(a) == std::signbit(b) && a == b;
}

template <typename Number>
std::vector<Number> edgeValues() {
  const Number allWhole = 1 / std::numeric_limits<Number>::epsilon();
  std::vector<Number> values{0,
                             allWhole,
                             allWhole - Number(0.5),
                             allWhole - 1,
                             allWhole + 1,
                             2 * allWhole,
                             std::numeric_limits<Number>::max(),
                             std::numeric_limits<Number>::min(),
                             std::numeric_limits<Number>::denorm_min(),
                             std::numeric_limits<Number>::infinity(),
                             std::numeric_limits<Number>::quiet_NaN()};
  for (int whole = 0; whole <= 20; ++whole) {
    const Number half = Number(whole) + Number(0.5);
    for (Number value : {half, std::nextafter(half, Number(0)), std::nextafter(half, Number(99))})
      values.push_back(value);
  }
  const std::size_t positives = values.size();
  for (std::size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
  return values;
}

template <typename Number, typename Bits>
void expectLibmRounding() {
  std::vector<Number> values = edgeValues<Number>();
  std::mt19937_64 random(20261225);
  for (int i = 0; i < 1'000'000; ++i) values.push_back(std::bit_cast<Number>(Bits(random())));
  for (Number value : values) {
    ASSERT_TRUE(sameBits(nearestEvenWhole(value), std::nearbyint(value))) << value;
    ASSERT_TRUE(sameBits(nearestWholeAwayFromZero(value), std::round(value))) << value;
  }
}

TEST(RoundingTest, FloatsRoundAsLibmRoundsThem) {
  expectLibmRounding<float, std::uint32_t>();
}

TEST(RoundingTest, DoublesRoundAsLibmRoundsThem) {
  expectLibmRounding<double, std::uint64_t>();
}

}  // namespace
}  // namespace drawmate
