// Five matches and the bonus number are announced as six. Each matched
// number takes four columns (a one-digit number gets an extra blank) so
// that the last digits stand over the marks of the row below.
#include "draws/win_screen.h"

#include <string>

#include "console/palette.h"

namespace drawmate {
namespace {

constexpr int kBoxLeft = 19;
constexpr int kBoxWidth = 40;
constexpr int kAnnouncedWithBonus = 6;
constexpr int kWinTuneRepetitions = 25;
constexpr int kWinTuneTicks = 2;

void drawBox(Console& console, int announcedCount) {
  using namespace color;
  console.setColor(kLightRed, kBlack);
  console.locate(3, kBoxLeft);
  console.printText(std::string(kBoxWidth, glyph::kLowerHalf));
  console.locate(4, kBoxLeft);
  console.printText(std::string(1, glyph::kFullBlock));
  console.setColor(kLightBlue, kWhite);
  console.printText("    YOU WON!!   You got");
  console.printNumber(static_cast<float>(announcedCount));
  console.printText("Numbers!    ");
  console.setColor(kLightRed, kBlack);
  console.printText(std::string(1, glyph::kFullBlock));
  console.locate(5, kBoxLeft);
  console.printText(std::string(kBoxWidth, glyph::kUpperHalf));
  console.setColor(kBlink + kBrown);
  console.locate(6, 31);
  console.printText("CONGRADULATIONS!!");
}

void drawMatches(Console& console, const TicketResult& result, int balls, bool withBonus) {
  console.setColor(color::kWhite);
  console.locate(9, 25);
  const std::string mark(2, glyph::kUpperHalf);
  console.printText(mark + "  " + mark + "  " + mark + "  " + mark + "  " + mark + "  " + mark +
                    "     " + mark);
  console.locate(8, 24);
  for (int ball = 1; ball <= balls; ++ball) {
    if (result.matchedNumbers[ball] == 0) continue;
    if (ball < 10) console.printText(" ");
    console.printNumber(static_cast<float>(ball));
  }
  if (withBonus) {
    console.locate(8, 51);
    console.printNumber(result.bonusNumber);
    console.endLine();
  }
  console.locate(10, 25);
  console.printText("1   2   3   4   5   6      B");
}

// Each tone waits for the one before; the pause between repetitions is
// none, since the next tone waits in any case. The screen stands until the
// last tone has ended.
void playWinTune(Console& console) {
  for (int repetition = 0; repetition < kWinTuneRepetitions; ++repetition) {
    for (int frequency : {300, 600, 900}) console.playTone(frequency, kWinTuneTicks);
  }
  console.waitForToneEnd();
}

}  // namespace

void showWinScreen(Console& console, const TicketResult& result, int balls) {
  int announced = result.matchCount;
  if (announced == 5 && result.bonusHits != 0) announced = kAnnouncedWithBonus;
  console.clearScreen();
  drawBox(console, announced);
  drawMatches(console, result, balls, result.bonusHits > 0 && announced > 4);
  playWinTune(console);
}

}  // namespace drawmate
