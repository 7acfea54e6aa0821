#include "console/number_reader.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace drawmate {
namespace {

struct ReadCase {
  const char* text;
  float value;
  std::size_t end;  // where reading stopped
  bool overflow = false;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class NumberReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberReaderTest, ReadsTheNumberSyntax) {
  const ReadCase& c = GetParam();
  const NumberReading reading = readNumber(c.text);
  EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
  EXPECT_EQ(reading.end, c.end) << '"' << c.text << '"';
  EXPECT_EQ(reading.overflow, c.overflow) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReaderTest,
    ::testing::Values(ReadCase{"", 0, 0}, ReadCase{"   ", 0, 3}, ReadCase{"12  ", 12, 4},
                      ReadCase{"  49", 49, 4}, ReadCase{"1,2", 1, 1}, ReadCase{"2 5", 25, 3},
                      ReadCase{"1\t2\r\n3", 123, 6}, ReadCase{"1E2", 100, 3},
                      ReadCase{"1d2", 100, 3}, ReadCase{"1e-2", 0.01f, 4},
                      ReadCase{"-3.5", -3.5f, 4}, ReadCase{"+ 4", 4, 3}, ReadCase{".5", 0.5f, 2},
                      ReadCase{"1.2.3", 1.2f, 3}, ReadCase{"1E", 1, 2}, ReadCase{"30.5", 30.5f, 4},
                      ReadCase{"&H1F", 31, 4}, ReadCase{"&h1f", 31, 4}, ReadCase{"&O17", 15, 4},
                      ReadCase{"&17", 15, 3}, ReadCase{"&18", 1, 2}, ReadCase{"abc", 0, 0},
                      ReadCase{"12a", 12, 2}, ReadCase{"-", 0, 1},
                      ReadCase{"1e39", FLT_MAX, 4, true}, ReadCase{"-1e39", -FLT_MAX, 5, true},
                      ReadCase{"1e-50", 0, 5}, ReadCase{"3.402823E+38", 3.402823e38f, 12}));

}  // namespace
}  // namespace drawmate
