// ncursesw's key codes and typed characters to key events, from one table
// of input batches.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include "platform/ncurses_api.h"

namespace drawmate {
namespace {

constexpr int kCtrlLeftCode = KEY_MAX + 7;  // as ncursesw numbers an extended key

const ExtendedKeyMap kExtendedKeys{{kCtrlLeftCode, KeyEvent::special(Key::Left, Modifier::Ctrl)}};

RawKey code(int keyCode) {
  return RawKey::keyCode(keyCode);
}
RawKey ch(char32_t c) {
  return RawKey::character(c);
}

KeyEvent special(Key key, Modifier modifier = Modifier::None) {
  return KeyEvent::special(key, modifier);
}
KeyEvent character(std::uint8_t c) {
  return KeyEvent::character(c);
}

struct DecodeCase {
  const char* name;
  std::vector<RawKey> input;
  std::vector<KeyEvent> keys;
  bool resized = false;
};

TEST(KeyDecoderTest, EveryBatchGivesItsKeyEvents) {
  const DecodeCase cases[] = {
      {"letters and digits",
       {ch('a'), ch('Z'), ch('7')},
       {character('a'), character('Z'), character('7')}},
      {"arrows",
       {code(KEY_UP), code(KEY_DOWN), code(KEY_LEFT), code(KEY_RIGHT)},
       {special(Key::Up), special(Key::Down), special(Key::Left), special(Key::Right)}},
      {"editing keys",
       {code(KEY_HOME), code(KEY_END), code(KEY_IC), code(KEY_DC)},
       {special(Key::Home), special(Key::End), special(Key::Insert), special(Key::Delete)}},
      {"pages", {code(KEY_PPAGE), code(KEY_NPAGE)}, {special(Key::PageUp), special(Key::PageDown)}},
      {"function keys",
       {code(KEY_F(1)), code(KEY_F(10)), code(KEY_F(12))},
       {special(Key::F1), special(Key::F10), special(Key::F12)}},
      {"function keys with modifiers",
       {code(KEY_F(13)), code(KEY_F(34)), code(KEY_F(49))},
       {special(Key::F1, Modifier::Shift), special(Key::F10, Modifier::Ctrl),
        special(Key::F1, Modifier::Alt)}},
      {"F37 to F48 (Ctrl+Shift) are not reported", {code(KEY_F(37))}, {special(Key::Unknown)}},
      {"both backspaces",
       {code(KEY_BACKSPACE), ch(127), ch(8)},
       {character(8), character(8), character(8)}},
      {"enter, keypad enter, tab",
       {ch('\r'), code(KEY_ENTER), ch('\t')},
       {character(13), character(13), character(9)}},
      {"Ctrl+C is a key", {ch(3)}, {character(3)}},
      {"an extended key of this terminal",
       {code(kCtrlLeftCode)},
       {special(Key::Left, Modifier::Ctrl)}},
      {"a key code nobody knows",
       {code(KEY_BTAB), code(KEY_MAX + 99)},
       {special(Key::Unknown), special(Key::Unknown)}},
      {"a resize is no key",
       {ch('a'), code(KEY_RESIZE), ch('b')},
       {character('a'), character('b')},
       true},
      {"a lone Esc", {ch(27)}, {character(27)}},
      {"Esc and a letter make Alt",
       {ch(27), ch('q'), ch(27), ch('M')},
       {KeyEvent::letterWithAlt('q'), KeyEvent::letterWithAlt('M')}},
      {"Esc and a digit stay two keys", {ch(27), ch('1')}, {character(27), character('1')}},
      {"two Esc", {ch(27), ch(27)}, {character(27), character(27)}},
      {"Esc before a key code", {ch(27), code(KEY_UP)}, {character(27), special(Key::Up)}},
      {"an unknown CSI sequence is taken whole",
       {ch(27), ch('['), ch('1'), ch(';'), ch('2'), ch('P'), ch('x')},
       {special(Key::Unknown), character('x')}},
      {"an unknown SS3 sequence is taken whole",
       {ch(27), ch('O'), ch('x'), ch('y')},
       {special(Key::Unknown), character('y')}},
      {"Esc O alone is Alt+O", {ch(27), ch('O')}, {KeyEvent::letterWithAlt('O')}},
      {"typed glyphs in code page 437",
       {ch(U'é'), ch(U'░'), ch(U'☺')},
       {character(130), character(176), character(1)}},
      {"characters without a glyph are dropped", {ch(U'€'), ch('x'), ch(U'日')}, {character('x')}},
      {"Ctrl+Space has no text", {ch(0)}, {special(Key::Unknown)}},
  };
  for (const DecodeCase& c : cases) {
    const DecodedInput decoded = decodeInput(c.input, kExtendedKeys);
    EXPECT_EQ(decoded.keys, c.keys) << c.name;
    EXPECT_EQ(decoded.resized, c.resized) << c.name;
  }
}

}  // namespace
}  // namespace drawmate
