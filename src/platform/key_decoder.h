// Turns what ncursesw's wget_wch reports into the console's key events. It
// knows no terminal: the keys come in as the key codes and wide characters
// that ncursesw decoded through terminfo, a batch at a time (everything that
// was waiting, so an Esc and a letter typed within the escape delay arrive
// in one batch and make Alt with that letter). A resize is noted, never
// reported as a key; an escape sequence that terminfo did not know is taken
// whole and reported as an unknown key, never as stray characters.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "console/keys.h"

namespace drawmate {

// One result of wget_wch: a key code (KEY_CODE_YES) or a wide character (OK).
struct RawKey {
  static RawKey keyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
  static RawKey character(char32_t c) { return {false, static_cast<std::uint32_t>(c)}; }

  bool isKeyCode;
  std::uint32_t value;
};

// The key codes that ncursesw gives the extended keys (Ctrl with an arrow,
// End, Home or Page Down) on this terminal; they differ from one to the next.
using ExtendedKeyMap = std::map<int, KeyEvent>;

struct DecodedInput {
  std::vector<KeyEvent> keys;
  bool resized = false;
};

DecodedInput decodeInput(std::span<const RawKey> input, const ExtendedKeyMap& extendedKeys);

}  // namespace drawmate
