// The key codes of ncursesw and the characters typed, as console key events.
#include "platform/key_decoder.h"

#include <array>
#include <optional>

#include "console/control_codes.h"
#include "console/cp437.h"
#include "platform/ncurses_api.h"

namespace drawmate {
namespace {

constexpr std::uint32_t kEsc = control::kEscape;
constexpr std::uint32_t kDel = control::kDelete;
constexpr std::uint8_t kBackspace = control::kBackspace;
constexpr std::uint8_t kEnter = control::kEnter;

struct KeyCodeEntry {
  int code;
  KeyEvent event;
};

const std::array<KeyCodeEntry, 12> kPlainKeys{{
    {KEY_UP, KeyEvent::special(Key::Up)},
    {KEY_DOWN, KeyEvent::special(Key::Down)},
    {KEY_LEFT, KeyEvent::special(Key::Left)},
    {KEY_RIGHT, KeyEvent::special(Key::Right)},
    {KEY_HOME, KeyEvent::special(Key::Home)},
    {KEY_END, KeyEvent::special(Key::End)},
    {KEY_IC, KeyEvent::special(Key::Insert)},
    {KEY_DC, KeyEvent::special(Key::Delete)},
    {KEY_PPAGE, KeyEvent::special(Key::PageUp)},
    {KEY_NPAGE, KeyEvent::special(Key::PageDown)},
    {KEY_BACKSPACE, KeyEvent::character(kBackspace)},
    {KEY_ENTER, KeyEvent::character(kEnter)},
}};

// Terminfo numbers the function keys with a modifier after the twelve plain
// ones: 13-24 with Shift, 25-36 with Ctrl, 49-60 with Alt.
struct FunctionKeyBlock {
  int first;
  Modifier modifier;
};
constexpr std::array<FunctionKeyBlock, 4> kFunctionKeyBlocks{
    {{1, Modifier::None}, {13, Modifier::Shift}, {25, Modifier::Ctrl}, {49, Modifier::Alt}}};
constexpr int kFunctionKeysPerBlock = 12;

std::optional<KeyEvent> functionKey(int code) {
  for (const FunctionKeyBlock& block : kFunctionKeyBlocks) {
    const int n = code - KEY_F(block.first);
    if (n >= 0 && n < kFunctionKeysPerBlock) {
      return KeyEvent::special(static_cast<Key>(static_cast<int>(Key::F1) + n), block.modifier);
    }
  }
  return std::nullopt;
}

KeyEvent decodeKeyCode(int code, const ExtendedKeyMap& extendedKeys) {
  for (const KeyCodeEntry& entry : kPlainKeys) {
    if (entry.code == code) return entry.event;
  }
  if (const auto key = functionKey(code)) return *key;
  if (const auto found = extendedKeys.find(code); found != extendedKeys.end()) return found->second;
  return KeyEvent::special(Key::Unknown);
}

// Typed characters are code page 437 characters; one without a code page
// 437 glyph cannot be part of any text and is dropped.
std::optional<KeyEvent> decodeCharacter(std::uint32_t c) {
  if (c == kDel) return KeyEvent::character(kBackspace);
  if (c == 0) return KeyEvent::special(Key::Unknown);  // Ctrl+Space has no key text
  if (c < 0x80) return KeyEvent::character(static_cast<std::uint8_t>(c));
  if (const auto code = cp437Code(static_cast<char32_t>(c))) return KeyEvent::character(*code);
  return std::nullopt;
}

bool isCharacter(const RawKey& key, std::uint32_t low, std::uint32_t high) {
  return !key.isKeyCode && key.value >= low && key.value <= high;
}

bool isLetter(const RawKey& key) {
  return isCharacter(key, 'a', 'z') || isCharacter(key, 'A', 'Z');
}

// How many keys after a CSI introducer (Esc [) belong to the sequence: its
// parameter and intermediate bytes, then one final byte.
std::size_t controlSequenceLength(std::span<const RawKey> rest) {
  std::size_t n = 0;
  while (n < rest.size() && isCharacter(rest[n], 0x20, 0x3F)) ++n;
  if (n < rest.size() && isCharacter(rest[n], 0x40, 0x7E)) ++n;
  return n;
}

// Decodes what follows an Esc; returns how many of the following keys it took.
std::size_t decodeEscape(std::span<const RawKey> rest, std::vector<KeyEvent>& keys) {
  if (!rest.empty() && isCharacter(rest[0], '[', '[')) {
    keys.push_back(KeyEvent::special(Key::Unknown));
    return 1 + controlSequenceLength(rest.subspan(1));
  }
  if (rest.size() >= 2 && isCharacter(rest[0], 'O', 'O') && isCharacter(rest[1], 0x40, 0x7E)) {
    keys.push_back(KeyEvent::special(Key::Unknown));
    return 2;
  }
  if (!rest.empty() && isLetter(rest[0])) {
    keys.push_back(KeyEvent::letterWithAlt(static_cast<char>(rest[0].value)));
    return 1;
  }
  keys.push_back(KeyEvent::character(kEsc));
  return 0;
}

}  // namespace

DecodedInput decodeInput(std::span<const RawKey> input, const ExtendedKeyMap& extendedKeys) {
  DecodedInput decoded;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const RawKey& key = input[i];
    if (key.isKeyCode && static_cast<int>(key.value) == KEY_RESIZE) {
      decoded.resized = true;
    } else if (key.isKeyCode) {
      decoded.keys.push_back(decodeKeyCode(static_cast<int>(key.value), extendedKeys));
    } else if (key.value == kEsc) {
      i += decodeEscape(input.subspan(i + 1), decoded.keys);
    } else if (const auto event = decodeCharacter(key.value)) {
      decoded.keys.push_back(*event);
    }
  }
  return decoded;
}

}  // namespace drawmate
