// The number selector's key loop, its wrap at both ends, and its slots.
#include "panels/number_selector.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "headless_platform.h"

namespace drawmate {
namespace {

using testing::HeadlessPlatform;

const KeyEvent kLeft = KeyEvent::special(Key::Left);
const KeyEvent kRight = KeyEvent::special(Key::Right);
const KeyEvent kDown = KeyEvent::special(Key::Down);
const KeyEvent kUp = KeyEvent::special(Key::Up);
KeyEvent typed(char c) {
  return KeyEvent::character(static_cast<std::uint8_t>(c));
}

struct PanelRun {
  SelectorOutcome outcome;
  std::vector<float> entered;  // the values handed to onEnter, in order
  float value;
  std::string valueArea;  // row 11, columns 38 to 41
};

// Runs the panel on the keys; every ENTER answers stay unless finishAfter
// presses have been made.
PanelRun runPanel(float topValue, const std::vector<KeyEvent>& keys, int finishAfter = 0) {
  HeadlessPlatform platform;
  for (const KeyEvent& key : keys) platform.press(key);
  Console console(platform);
  NumberSelector selector(console);
  PanelRun run{};
  SelectorPanel panel{"Title", "hint", 21, "label", topValue, false};
  run.outcome = selector.run(panel, [&](float value) {
    run.entered.push_back(value);
    return static_cast<int>(run.entered.size()) == finishAfter ? EnterAnswer::Finish
                                                               : EnterAnswer::Stay;
  });
  run.value = selector.selectorValue();
  for (int column = 38; column <= 41; ++column) {
    run.valueArea += static_cast<char>(console.screen().cell(11, column).code);
  }
  return run;
}

struct KeyLoopCase {
  const char* what;
  float topValue;
  std::vector<KeyEvent> keys;  // each run ends with CANCEL after these
  float value;
  std::vector<float> entered;
};

TEST(NumberSelectorTest, KeysStepWrapEnterAndCancel) {
  const KeyLoopCase cases[] = {
      {"nothing pressed", 49, {}, 1, {}},
      {"left from 1 wraps to the top", 49, {kLeft}, 49, {}},
      {"right from the top wraps to 1", 49, {kLeft, kRight}, 1, {}},
      {"right steps up", 49, {kRight, kRight}, 3, {}},
      {"left from 1 wraps to 5", 5, {kLeft}, 5, {}},
      {"right from 5 wraps to 1", 5, {kLeft, kRight}, 1, {}},
      {"Shift+K acts as Left", 49, {typed('K')}, 49, {}},
      {"Shift+M acts as Right", 49, {typed('M')}, 2, {}},
      {"Shift+P acts as ENTER", 49, {typed('P')}, 1, {1}},
      {"k, m, p, h do nothing", 49, {typed('k'), typed('m'), typed('p'), typed('h')}, 1, {}},
      {"other keys do nothing",
       49,
       {typed('\r'), typed('\x1b'), typed(' '), typed('4'), KeyEvent::special(Key::Home),
        KeyEvent::special(Key::F1), KeyEvent::letterWithAlt('k')},
       1,
       {}},
      {"ENTER leaves the value where it was", 49, {kRight, kRight, kDown, kDown}, 3, {3, 3}},
      {"the value goes on from the one taken", 49, {kDown, kRight, kDown}, 2, {1, 2}},
      {"top 0: left from 1 gives 0", 0, {kLeft}, 0, {}},
      {"top 0: left from 0 stays 0", 0, {kLeft, kLeft}, 0, {}},
      {"top 0: right from 0 gives 1", 0, {kLeft, kRight}, 1, {}},
      {"top 0: right from 1 gives 1", 0, {kRight}, 1, {}},
      {"top 0: ENTER hands the 0 on", 0, {kLeft, kDown}, 0, {0}},
  };
  for (const KeyLoopCase& c : cases) {
    std::vector<KeyEvent> keys = c.keys;
    keys.push_back(kUp);
    const PanelRun run = runPanel(c.topValue, keys);
    EXPECT_EQ(run.outcome, SelectorOutcome::Cancelled) << c.what;
    EXPECT_EQ(run.value, c.value) << c.what;
    EXPECT_EQ(run.entered, c.entered) << c.what;
  }
}

TEST(NumberSelectorTest, ShiftHCancelsAsUpDoesAndTheKeysAfterItAreLeft) {
  HeadlessPlatform platform;
  platform.press(kRight);
  platform.type("H");
  platform.press(kDown);
  Console console(platform);
  NumberSelector selector(console);
  int entered = 0;
  const SelectorOutcome outcome = selector.run(SelectorPanel{}, [&](float) {
    ++entered;
    return EnterAnswer::Stay;
  });
  EXPECT_EQ(outcome, SelectorOutcome::Cancelled);
  EXPECT_EQ(entered, 0);
  EXPECT_EQ(platform.keysLeft(), 1u);
}

TEST(NumberSelectorTest, CancelAfterSomeNumbersEndsThePanelAtOnce) {
  const PanelRun run = runPanel(49, {kDown, kRight, kDown, kUp, kDown});
  EXPECT_EQ(run.outcome, SelectorOutcome::Cancelled);
  EXPECT_EQ(run.entered, (std::vector<float>{1, 2}));
}

TEST(NumberSelectorTest, FinishFromOnEnterEndsThePanelWithoutReadingFurtherKeys) {
  const PanelRun run = runPanel(49, {kRight, kDown, kRight, kDown, kRight}, 2);
  EXPECT_EQ(run.outcome, SelectorOutcome::Finished);
  EXPECT_EQ(run.entered, (std::vector<float>{2, 3}));
  EXPECT_EQ(run.value, 3);
}

TEST(NumberSelectorTest, TheValueShrinkingFrom10To9LeavesNoStrayDigit) {
  std::vector<KeyEvent> keys(9, kRight);
  keys.push_back(kUp);
  EXPECT_EQ(runPanel(49, keys).valueArea, " 10 ");
  keys.back() = kLeft;
  keys.push_back(kUp);
  EXPECT_EQ(runPanel(49, keys).valueArea, " 9  ");
}

// The fourteenth slot would start at column 82: the cursor stays where it
// was, and the count of slots goes on.
TEST(NumberSelectorTest, SlotsStepByFiveAndOneBeyondTheScreenGetsNoCursor) {
  HeadlessPlatform platform;
  for (int press = 0; press < 14; ++press) platform.press(kDown);
  Console console(platform);
  NumberSelector selector(console);
  std::vector<Cursor> cursors;
  int presses = 0;
  selector.run(SelectorPanel{"", "", 21, "", 49, false}, [&](float) {
    selector.nextSlot();
    cursors.push_back(console.screen().cursor());
    return ++presses == 14 ? EnterAnswer::Finish : EnterAnswer::Stay;
  });
  EXPECT_EQ(cursors.front(), (Cursor{6, 17, false}));
  EXPECT_EQ(cursors.at(1), (Cursor{6, 22, false}));
  EXPECT_EQ(cursors.at(5), (Cursor{6, 42, false}));
  EXPECT_EQ(cursors.at(12), (Cursor{6, 77, false}));
  EXPECT_EQ(cursors.back(), cursors.at(12));
}

}  // namespace
}  // namespace drawmate
