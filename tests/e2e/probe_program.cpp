// The glyph table and the key echo of the probe program.
#include "probe_program.h"

#include <cstdlib>
#include <stdexcept>

#include "console/program_exit.h"

namespace drawmate::e2e {
namespace {

constexpr int kCodesPerRow = 32;
constexpr int kSecondTableColumn = 41;
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlG = 7;
constexpr std::uint8_t kCtrlF = 6;
constexpr std::uint8_t kCtrlB = 2;

void putAt(Screen& screen, int row, int column, std::uint8_t code, const Colors& colors) {
  screen.setColors(colors);
  screen.moveCursor(row, column);
  screen.put(code);
}

// Two copies of the table, in different colours, so that every
// foreground meets several backgrounds and both blink states.
Screen glyphTable() {
  Screen screen;
  for (int code = 0; code < 256; ++code) {
    const int row = 1 + code / kCodesPerRow;
    const int column = 1 + code % kCodesPerRow;
    const int foreground = code % 16;
    const int background = (code / 16) % 8;
    const bool blink = code % 5 == 0;
    putAt(screen, row, column, static_cast<std::uint8_t>(code),
          Colors{foreground + (blink ? 16 : 0), background, 0});
    putAt(screen, row, kSecondTableColumn + column - 1, static_cast<std::uint8_t>(code),
          Colors{15 - foreground, 7 - background, 0});
  }
  putAt(screen, 25, 80, 2, Colors{14, 4, 0});
  screen.setColors(Colors{10, 1, 0});
  screen.moveCursor(kEchoRow, 1);
  return screen;
}

void echo(Screen& screen, const std::string& text) {
  for (unsigned char code : text) screen.write(code);
}

}  // namespace

std::string echoOf(const std::string& keyText) {
  if (keyText.empty()) return "<>";
  const auto code = static_cast<unsigned char>(keyText[0]);
  if (keyText.size() == 2)
    return "<0," + std::to_string(static_cast<unsigned char>(keyText[1])) + ">";
  if (code >= 32 && code < 127) return keyText;
  return "<" + std::to_string(code) + ">";
}

int runProbe(Platform& platform) {
  Screen screen = glyphTable();
  bool changed = true;
  for (;;) {
    while (const std::optional<KeyEvent> key = platform.takeKey()) {
      if (key->isCharacter && key->code == kCtrlC) throw ProgramExit{0};
      if (key->isCharacter && key->code == kCtrlG) platform.ringBell();
      if (key->isCharacter && key->code == kCtrlF) throw std::runtime_error("the probe failed");
      if (key->isCharacter && key->code == kCtrlB) std::abort();
      echo(screen, echoOf(keyText(*key)));
      changed = true;
    }
    if (changed) platform.show(screen);
    changed = false;
    platform.waitForKey();
  }
}

}  // namespace drawmate::e2e
