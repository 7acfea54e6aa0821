// Looking up and, where missing, defining the Ctrl+key sequences.
#include "platform/extended_keys.h"

#include <array>
#include <cstdlib>

#include "platform/ncurses_api.h"

namespace drawmate {
namespace {

struct ExtendedKey {
  const char* capability;
  const char* xtermForm;
  KeyEvent event;
};

const std::array<ExtendedKey, 5> kExtendedKeys{{
    {"kLFT5", "\033[1;5D", KeyEvent::special(Key::Left, Modifier::Ctrl)},
    {"kRIT5", "\033[1;5C", KeyEvent::special(Key::Right, Modifier::Ctrl)},
    {"kEND5", "\033[1;5F", KeyEvent::special(Key::End, Modifier::Ctrl)},
    {"kHOM5", "\033[1;5H", KeyEvent::special(Key::Home, Modifier::Ctrl)},
    {"kNXT5", "\033[6;5~", KeyEvent::special(Key::PageDown, Modifier::Ctrl)},
}};

// The code ncursesw reports for a sequence, or 0 when it knows none.
int codeOfSequence(const char* sequence) {
  if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return 0;
  const int code = key_defined(sequence);
  return code > 0 ? code : 0;
}

bool codeIsFree(int code) {
  char* bound = keybound(code, 0);
  if (bound == nullptr) return true;
  std::free(bound);
  return false;
}

// A key code that no sequence uses yet, above those of ncursesw; a code
// once defined is bound, so the next call finds the one after it.
int freeKeyCode() {
  int code = KEY_MAX + 1;
  while (!codeIsFree(code)) ++code;
  return code;
}

int codeOf(const ExtendedKey& key) {
  if (const int code = codeOfSequence(tigetstr(key.capability))) return code;
  if (const int code = codeOfSequence(key.xtermForm)) return code;
  const int code = freeKeyCode();
  return define_key(key.xtermForm, code) == OK ? code : 0;
}

}  // namespace

ExtendedKeyMap registerExtendedKeys() {
  ExtendedKeyMap keys;
  for (const ExtendedKey& key : kExtendedKeys) {
    if (const int code = codeOf(key)) keys.emplace(code, key.event);
  }
  return keys;
}

}  // namespace drawmate
