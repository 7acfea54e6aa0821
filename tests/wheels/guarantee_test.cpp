// The guarantee as players write it, and the ones no wheel can keep.
#include "wheels/guarantee.h"

#include <gtest/gtest.h>

namespace drawmate::wheels {
namespace {

TEST(GuaranteeTest, ReadsBothWritingsAndNothingElse) {
  struct {
    const char* text;
    std::optional<Guarantee> read;
  } cases[] = {
      {"3-if-3", Guarantee{3, 3}},
      {"4if6", Guarantee{4, 6}},
      {"2-if-5", Guarantee{2, 5}},
      {"3-of-3", {}},
      {"3if-3", {}},
      {"3 if 3", {}},
      {"33", {}},
      {"", {}},
      {"10-if-10", {}},
      {"a-if-3", {}},
      {"3-IF-3", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseGuarantee(c.text), c.read) << c.text;
}

TEST(GuaranteeTest, OnlyTwoToSixNumbersOfAtMostSixCanBeMet) {
  EXPECT_TRUE(canBeMet({2, 2}));
  EXPECT_TRUE(canBeMet({2, 6}));
  EXPECT_TRUE(canBeMet({6, 6}));
  EXPECT_FALSE(canBeMet({1, 3}));
  EXPECT_FALSE(canBeMet({4, 3}));
  EXPECT_FALSE(canBeMet({5, 7}));
  EXPECT_EQ(guaranteeText({4, 6}), "4 if 6");
}

}  // namespace
}  // namespace drawmate::wheels
