// The glyph table, the key echo, the printout and the tones of the probe
// program.
#include "probe_program.h"

#include <cstdlib>
#include <stdexcept>

#include "console/failure.h"
#include "console/number_text.h"
#include "console/printer_stream.h"
#include "console/program_exit.h"
#include "console/speaker.h"

namespace drawmate::e2e {
namespace {

constexpr int kCodesPerRow = 32;
constexpr int kSecondTableColumn = 41;
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlG = 7;
constexpr std::uint8_t kCtrlF = 6;
constexpr std::uint8_t kCtrlB = 2;
constexpr std::uint8_t kCtrlP = 16;
constexpr std::uint8_t kCtrlT = 20;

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

// The printout as the screens would print it, item by item.
std::string printResult(Platform& platform, PrinterStream& printer) {
  printer.item("PROBE PRINTOUT ");
  printer.item("\xCD\xCD");
  printer.endLine();
  for (int digit = 1; digit <= 6; ++digit) {
    printer.item(" ");
    printer.item(numberItem(static_cast<float>(digit)));
  }
  printer.endLine();
  try {
    platform.print(printer.take());
    return "[printed]";
  } catch (const Failure& failure) {
    return "[failed " + std::to_string(failure.number()) + "]";
  }
}

std::string toneResult(Platform& platform, Speaker& speaker) {
  const std::chrono::microseconds start = platform.monotonicNow();
  for (int frequency : kProbeTones) speaker.playTone(frequency, 2);
  const auto took =
      std::chrono::duration_cast<std::chrono::milliseconds>(platform.monotonicNow() - start);
  return "[tones " + std::to_string(took.count()) + "ms]";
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
  PrinterStream printer;
  Speaker speaker(platform);
  bool changed = true;
  const auto showChanges = [&] {
    if (changed) platform.show(screen);
    changed = false;
  };
  for (;;) {
    while (const std::optional<KeyEvent> key = platform.takeKey()) {
      const bool character = key->isCharacter;
      if (character && key->code == kCtrlC) throw ProgramExit{0};
      if (character && key->code == kCtrlG) platform.ringBell();
      if (character && key->code == kCtrlF) throw std::runtime_error("the probe failed");
      if (character && key->code == kCtrlB) std::abort();
      if (character && (key->code == kCtrlP || key->code == kCtrlT)) {
        showChanges();
        echo(screen,
             key->code == kCtrlP ? printResult(platform, printer) : toneResult(platform, speaker));
      } else {
        echo(screen, echoOf(keyText(*key)));
      }
      changed = true;
    }
    showChanges();
    platform.waitForKey();
  }
}

}  // namespace drawmate::e2e
