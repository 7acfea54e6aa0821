// Key events to key texts, from one table of cases.
#include "console/keys.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/program_exit.h"
#include "headless_platform.h"

namespace drawmate {
namespace {

std::string extended(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

struct KeyCase {
  KeyEvent event;
  std::string text;
};

TEST(KeyTextTest, EveryKeyGivesItsText) {
  const KeyCase cases[] = {
      {KeyEvent::character('a'), "a"},
      {KeyEvent::character('H'), "H"},
      {KeyEvent::character(13), "\r"},
      {KeyEvent::character(27), "\x1b"},
      {KeyEvent::character(8), "\b"},
      {KeyEvent::character(9), "\t"},
      {KeyEvent::character(0xE9), "\xE9"},
      {KeyEvent::special(Key::Up), extended(72)},
      {KeyEvent::special(Key::Down), extended(80)},
      {KeyEvent::special(Key::Left), extended(75)},
      {KeyEvent::special(Key::Right), extended(77)},
      {KeyEvent::special(Key::Home), extended(71)},
      {KeyEvent::special(Key::End), extended(79)},
      {KeyEvent::special(Key::Insert), extended(82)},
      {KeyEvent::special(Key::Delete), extended(83)},
      {KeyEvent::special(Key::F1), extended(59)},
      {KeyEvent::special(Key::F10), extended(68)},
      {KeyEvent::special(Key::Left, Modifier::Ctrl), extended(115)},
      {KeyEvent::special(Key::Right, Modifier::Ctrl), extended(116)},
      {KeyEvent::special(Key::End, Modifier::Ctrl), extended(117)},
      {KeyEvent::special(Key::PageDown, Modifier::Ctrl), extended(118)},
      {KeyEvent::special(Key::Home, Modifier::Ctrl), extended(119)},
      {KeyEvent::special(Key::F1, Modifier::Shift), extended(84)},
      {KeyEvent::special(Key::F10, Modifier::Shift), extended(93)},
      {KeyEvent::special(Key::F1, Modifier::Ctrl), extended(94)},
      {KeyEvent::special(Key::F1, Modifier::Alt), extended(104)},
      {KeyEvent::special(Key::F10, Modifier::Alt), extended(113)},
      {KeyEvent::letterWithAlt('q'), extended(16)},
      {KeyEvent::letterWithAlt('P'), extended(25)},
      {KeyEvent::letterWithAlt('a'), extended(30)},
      {KeyEvent::letterWithAlt('l'), extended(38)},
      {KeyEvent::letterWithAlt('z'), extended(44)},
      {KeyEvent::letterWithAlt('m'), extended(50)},
      // taken from the queue, but not reported
      {KeyEvent::special(Key::PageUp), ""},
      {KeyEvent::special(Key::PageDown), ""},
      {KeyEvent::special(Key::F11), ""},
      {KeyEvent::special(Key::Up, Modifier::Shift), ""},
      {KeyEvent::letterWithAlt('1'), ""},
      {KeyEvent::special(Key::Unknown), ""},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(keyText(c.event), c.text) << "key " << int(c.event.key) << " modifier "
                                        << int(c.event.modifier) << " code " << int(c.event.code);
  }
}

class PollKeyTest : public ::testing::Test {
 protected:
  testing::HeadlessPlatform platform;
  Console console{platform};
};

TEST_F(PollKeyTest, PollingNeverWaitsAndTakesOneKeyAtATime) {
  EXPECT_EQ(console.pollKey(), "");
  platform.press(Key::Up);
  platform.type("H");
  platform.press(Key::PageUp);
  EXPECT_EQ(console.pollKey(), extended(72));
  EXPECT_EQ(console.pollKey(), "H");
  EXPECT_EQ(console.pollKey(), "");
  EXPECT_EQ(platform.keysLeft(), 0u);
}

TEST_F(PollKeyTest, AWaitSkipsUnreportedKeysAndFailsClearlyWhenTheScriptRunsOut) {
  platform.press(Key::PageUp);
  platform.press(Key::PageDown);
  platform.type("x");
  EXPECT_EQ(console.waitKey(), "x");
  EXPECT_THROW(console.waitKey(), testing::ScriptExhausted);
}

TEST_F(PollKeyTest, CtrlCEndsTheProgramExceptWhileAnAnswerIsTyped) {
  platform.type("\x03\x03");
  EXPECT_EQ(console.waitAnswerKey(), "\x03");
  EXPECT_THROW(console.pollKey(), ProgramExit);
}

}  // namespace
}  // namespace drawmate
