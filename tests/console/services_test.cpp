// The clock texts, the random generator and the small number and text
// functions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/failure.h"
#include "console/program_exit.h"
#include "console/random.h"
#include "console/text.h"
#include "headless_platform.h"

namespace drawmate {
namespace {

TEST(ClockTest, TimeTextRoundsToTheNearestSecondWithoutWrappingAtMidnight) {
  struct {
    LocalTime time;
    const char* text;
  } cases[] = {
      {{2024, 7, 4, 13, 5, 9, 50}, "13:05:10"},   {{2024, 7, 4, 13, 5, 9, 49}, "13:05:09"},
      {{2024, 7, 4, 13, 59, 59, 50}, "14:00:00"}, {{2024, 7, 4, 23, 59, 59, 75}, "24:00:00"},
      {{2024, 7, 4, 0, 0, 0, 0}, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(timeTextOf(c.time), c.text);
}

TEST(ClockTest, DateTextAndSecondsSinceMidnight) {
  const LocalTime time{2024, 7, 4, 12, 0, 0, 50};
  EXPECT_EQ(dateTextOf(time), "07-04-2024");
  EXPECT_EQ(secondsSinceMidnight(time), 43200.5f);
  EXPECT_EQ(secondsSinceMidnight({2024, 1, 1, 23, 59, 59, 99}), 86399.99f);
}

TEST(ClockTest, TheConsoleReadsThePlatformClock) {
  testing::HeadlessPlatform platform;
  Console console(platform);
  platform.setTime({2026, 12, 24, 13, 5, 9, 50});
  EXPECT_EQ(console.dateText(), "12-24-2026");
  EXPECT_EQ(console.timeText(), "13:05:10");
  platform.sleepFor(std::chrono::milliseconds(500));
  EXPECT_EQ(console.clockSeconds(), 13 * 3600 + 5 * 60 + 10.0f);
}

TEST(RandomTest, AnUnseededGeneratorGivesTheKnownSequence) {
  RandomGenerator random;
  EXPECT_EQ(random.nextFraction(), 11837123 / 16777216.0f);
  EXPECT_EQ(random.nextFraction(), 8949370 / 16777216.0f);
  EXPECT_EQ(random.nextFraction(), 9722709 / 16777216.0f);
}

TEST(RandomTest, SeedingReplacesBits8To23AndKeepsTheLowByte) {
  RandomGenerator zero;
  zero.seed(0);
  EXPECT_EQ(zero.state(), 0u);
  EXPECT_EQ(zero.nextFraction(), 12820163 / 16777216.0f);

  RandomGenerator noon;
  noon.seed(43200.5f);
  EXPECT_EQ(noon.state(), 0x58F500u);

  RandomGenerator advanced;
  advanced.nextFraction();  // state 11837123 = 0xB49FC3
  advanced.seed(43200.5f);
  EXPECT_EQ(advanced.state(), 0x58F5C3u);
}

TEST(WholeNumberTest, NearestWholeGoesToTheEvenNeighbourAndFloorRoundsDown) {
  EXPECT_EQ(nearestWhole(2.5f), 2);
  EXPECT_EQ(nearestWhole(3.5f), 4);
  EXPECT_EQ(nearestWhole(30.5f), 30);
  EXPECT_EQ(nearestWhole(-2.5f), -2);
  EXPECT_EQ(nearestWhole(0.3f), 0);
  EXPECT_EQ(floorOf(-0.5f), -1);
  EXPECT_EQ(floorOf(0.99f), 0);
  EXPECT_EQ(clampedWhole(70, 0, 65), 65);
  EXPECT_EQ(clampedWhole(1e30f, 0, 65), 65);
  EXPECT_EQ(clampedWhole(-5, 0, 65), 0);
  EXPECT_EQ(clampedWhole(std::numeric_limits<float>::quiet_NaN(), 0, 65), 0);
  EXPECT_EQ(clampedWhole(31.5f, 0, 65), 32);
}

TEST(TextTest, TextFunctions) {
  EXPECT_EQ(upperCase("ohio, z{}a`"), "OHIO, Z{}A`");
  EXPECT_EQ(upperCase("\x82t\xe9"), "\x82T\xe9");  // only a-z change
  EXPECT_EQ(firstChar(""), "");
  EXPECT_EQ(lastChar(""), "");
  EXPECT_EQ(firstChar("Yes"), "Y");
  EXPECT_EQ(lastChar(std::string{'\0', 'H'}), "H");
  EXPECT_EQ(charText(0), std::string(1, '\0'));
  EXPECT_EQ(charText(255), "\xff");
  EXPECT_THROW(charText(256), Failure);
  EXPECT_THROW(charText(-1), Failure);
}

TEST(ExitTest, ExitProgramUnwindsWithStatus0AndLeavesTheScreen) {
  testing::HeadlessPlatform platform;
  Console console(platform);
  console.printText("menu");
  try {
    console.exitProgram();
    FAIL() << "exitProgram returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(platform.shown(), console.screen());
}

}  // namespace
}  // namespace drawmate
