// The speaker's timing on the virtual clock: each tone starts when the one
// before it has ended, the call returning while it sounds; 0 ticks stops
// the sound; a negative duration fails.
#include <gtest/gtest.h>

#include <chrono>

#include "console/console.h"
#include "console/failure.h"
#include "headless_platform.h"
#include "screen_view.h"

namespace drawmate {
namespace {

using namespace std::chrono;
using testing::Tone;

// Two ticks of 1/18.2 s, to the microsecond.
constexpr microseconds kTwoTicks{109890};

class SpeakerTest : public ::testing::Test {
 protected:
  microseconds now() { return platform.monotonicNow(); }

  testing::HeadlessPlatform platform;
  Console console{platform};
};

TEST_F(SpeakerTest, ThreeTonesFollowOneAnotherAndTheLastSoundsOnWhileTheProgramGoesOn) {
  const microseconds start = now();
  console.playTone(300, 2);
  EXPECT_EQ(now(), start) << "the first tone returns at once";
  console.playTone(600, 2);
  EXPECT_EQ(now(), start + kTwoTicks);
  console.playTone(900, 2);
  EXPECT_EQ(now(), start + 2 * kTwoTicks) << "the third returns as it starts";
  const std::vector<Tone> expected{{300, kTwoTicks, start},
                                   {600, kTwoTicks, start + kTwoTicks},
                                   {900, kTwoTicks, start + 2 * kTwoTicks}};
  EXPECT_EQ(platform.tones(), expected);
  EXPECT_NEAR(duration<double>(expected.back().start + kTwoTicks - start).count(), 0.33, 0.005);
}

TEST_F(SpeakerTest, WorkBetweenTonesShortensTheWaitAndALateCallStartsAtOnce) {
  const microseconds start = now();
  console.playTone(440, 2);
  platform.sleepFor(50ms);
  console.playTone(440, 2);
  EXPECT_EQ(now(), start + kTwoTicks);
  platform.sleepFor(1s);
  const microseconds late = now();
  console.playTone(440, 1);
  EXPECT_EQ(now(), late);
  EXPECT_EQ(platform.tones().back().start, late);
  EXPECT_EQ(platform.tones().back().duration, microseconds{54945});
}

TEST_F(SpeakerTest, ZeroTicksStopsTheSoundAtOnceAndTheNextToneNeedNotWait) {
  console.playTone(300, 18.2f);
  const microseconds stopped = now();
  console.playTone(300, 0);
  EXPECT_EQ(now(), stopped);
  EXPECT_EQ(platform.toneStops(), 1);
  console.playTone(600, 2);
  EXPECT_EQ(now(), stopped);
  EXPECT_EQ(platform.tones().back(), (Tone{600, kTwoTicks, stopped}));
}

TEST_F(SpeakerTest, ANegativeDurationFailsWithCode5AndLeavesTheToneBeforeAlone) {
  console.playTone(300, 2);
  const microseconds before = now();
  for (float ticks : {-1.0f, -0.001f}) {
    try {
      console.playTone(300, ticks);
      ADD_FAILURE() << ticks << " ticks did not fail";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.number(), 5);
    }
  }
  EXPECT_EQ(now(), before);
  EXPECT_EQ(platform.tones().size(), 1u);
  EXPECT_EQ(platform.toneStops(), 0);
}

TEST_F(SpeakerTest, TheScreenIsShownBeforeATone) {
  console.printText("TUNE");
  console.playTone(300, 2);
  EXPECT_EQ(testing::rowText(platform.shown(), 1).substr(0, 4), "TUNE");
}

}  // namespace
}  // namespace drawmate
