// The key events that a platform reports, and the one table that turns them
// into the console's key texts: the empty text, one character, or character 0
// followed by a scan code. This is the only place that knows both sides.
#pragma once

#include <cstdint>
#include <string>

namespace drawmate {

enum class Key : std::uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  // Letters take part only together with Alt; a plain letter is a character.
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Unknown,
};

enum class Modifier : std::uint8_t { None, Shift, Ctrl, Alt };

struct KeyEvent {
  // An ordinary key: a code page 437 character (Enter 13, Esc 27,
  // Backspace 8, Tab 9, Ctrl+C 3, ...).
  static KeyEvent character(std::uint8_t code) {
    return {true, code, Key::Unknown, Modifier::None};
  }
  static KeyEvent special(Key key, Modifier modifier = Modifier::None) {
    return {false, 0, key, modifier};
  }
  static KeyEvent letterWithAlt(char letter);

  bool isCharacter;
  std::uint8_t code;
  Key key;
  Modifier modifier;

  bool operator==(const KeyEvent&) const = default;
};

// The key text of an event: empty for keys that are taken but not reported
// (Page Up, Page Down and every key the table does not list).
std::string keyText(const KeyEvent& event);

// The scan code of a reported special key, or 0 when it is not reported.
int scanCode(Key key, Modifier modifier);

// The screens recognise an arrow by the last character of a key text, the
// arrow's scan code; so the capital letter of that code (K for Left, M for
// Right, P for Down, H for Up) acts as the arrow does.
bool endsAsArrow(const std::string& keyText, Key arrow);

}  // namespace drawmate
