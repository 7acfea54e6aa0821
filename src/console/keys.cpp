// The scan codes of the special keys that the console reports. Keys not in
// the table (Page Up 73 and Page Down 81 among them) are taken and give the
// empty text.
#include "console/keys.h"

#include <array>
#include <string_view>

namespace drawmate {
namespace {

struct ScanCodeEntry {
  Key key;
  Modifier modifier;
  int scanCode;
};

Key offsetKey(Key first, int offset) {
  return static_cast<Key>(static_cast<int>(first) + offset);
}

// Alt+letter reports the scan code of the letter's key, which follows the
// rows of the keyboard rather than the alphabet.
constexpr std::array<std::string_view, 3> kLetterRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr std::array<int, 3> kLetterRowStart{16, 30, 44};

constexpr std::array<std::pair<Modifier, int>, 4> kFunctionKeyStart{
    {{Modifier::None, 59}, {Modifier::Shift, 84}, {Modifier::Ctrl, 94}, {Modifier::Alt, 104}}};

auto buildTable() {
  std::array<ScanCodeEntry, 8 + 5 + 40 + 26> table{{
      {Key::Up, Modifier::None, 72},
      {Key::Down, Modifier::None, 80},
      {Key::Left, Modifier::None, 75},
      {Key::Right, Modifier::None, 77},
      {Key::Home, Modifier::None, 71},
      {Key::End, Modifier::None, 79},
      {Key::Insert, Modifier::None, 82},
      {Key::Delete, Modifier::None, 83},
      {Key::Left, Modifier::Ctrl, 115},
      {Key::Right, Modifier::Ctrl, 116},
      {Key::End, Modifier::Ctrl, 117},
      {Key::PageDown, Modifier::Ctrl, 118},
      {Key::Home, Modifier::Ctrl, 119},
  }};
  std::size_t next = 13;
  for (const auto& [modifier, start] : kFunctionKeyStart) {
    for (int n = 0; n < 10; ++n) table[next++] = {offsetKey(Key::F1, n), modifier, start + n};
  }
  for (std::size_t row = 0; row < kLetterRows.size(); ++row) {
    for (std::size_t i = 0; i < kLetterRows[row].size(); ++i) {
      table[next++] = {offsetKey(Key::A, kLetterRows[row][i] - 'A'), Modifier::Alt,
                       kLetterRowStart[row] + static_cast<int>(i)};
    }
  }
  return table;
}

const auto kScanCodes = buildTable();

}  // namespace

KeyEvent KeyEvent::letterWithAlt(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return special(Key::Unknown);
  return special(offsetKey(Key::A, letter - 'A'), Modifier::Alt);
}

int scanCode(Key key, Modifier modifier) {
  for (const ScanCodeEntry& entry : kScanCodes) {
    if (entry.key == key && entry.modifier == modifier) return entry.scanCode;
  }
  return 0;
}

bool endsAsArrow(const std::string& keyText, Key arrow) {
  return !keyText.empty() &&
         static_cast<unsigned char>(keyText.back()) == scanCode(arrow, Modifier::None);
}

std::string keyText(const KeyEvent& event) {
  if (event.isCharacter) return std::string(1, static_cast<char>(event.code));
  const int code = scanCode(event.key, event.modifier);
  if (code == 0) return {};
  return std::string{'\0', static_cast<char>(code)};
}

}  // namespace drawmate
