#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace drawmate {
namespace {

struct NumberCase {
  float value;
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.text;
}

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, FormsTheText) {
  EXPECT_EQ(formatNumber(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(NumberCase{0.0f, " 0"}, NumberCase{-0.0f, " 0"}, NumberCase{7.0f, " 7"},
                      NumberCase{65.0f, " 65"}, NumberCase{1000.0f, " 1000"},
                      NumberCase{1234567.0f, " 1234567"}, NumberCase{-3.0f, "-3"},
                      NumberCase{0.5f, " .5"}, NumberCase{-0.5f, "-.5"}, NumberCase{2.5f, " 2.5"},
                      NumberCase{0.1f, " .1"}, NumberCase{1.0f / 3.0f, " .3333333"},
                      NumberCase{2.0f / 3.0f, " .6666667"}, NumberCase{9999999.0f, " 9999999"},
                      NumberCase{10000000.0f, " 1E+07"},
                      // the first dropped digit decides: 5 or more rounds up
                      NumberCase{1234567.5f, " 1234568"}, NumberCase{12345.674f, " 12345.67"},
                      NumberCase{0.0000001f, " .0000001"},
                      // beyond the plain range: the exponent form
                      NumberCase{100000000.0f, " 1E+08"}, NumberCase{16777216.0f, " 1.677722E+07"},
                      NumberCase{0.01234568f, " 1.234568E-02"},
                      NumberCase{0.00001234568f, " 1.234568E-05"},
                      NumberCase{0.00000001f, " 1E-08"}, NumberCase{-1e30f, "-1E+30"},
                      NumberCase{FLT_MAX, " 3.402823E+38"}, NumberCase{FLT_MIN, " 1.175494E-38"},
                      NumberCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
                      NumberCase{-FLT_MAX, "-3.402823E+38"}));

TEST(NumberItemTest, AddsOneTrailingBlank) {
  EXPECT_EQ(numberItem(7), " 7 ");
  EXPECT_EQ(numberItem(-3), "-3 ");
  EXPECT_EQ(numberItem(0.5f), " .5 ");
}

}  // namespace
}  // namespace drawmate
