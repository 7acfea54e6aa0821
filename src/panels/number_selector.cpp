// The panel on black: the title in green, a light blue strip on rows 5 to 7
// whose white separators make six slots, the keypad with CANCEL, REVERSE,
// FORWARD and ENTER around a red frame, and the hint on row 23. The value
// and everything the callers print after it are bright white.
//
// Each pass of the key loop acts on the key read by the pass before (Left,
// Right, ENTER) and then reads the next one, which ends the panel at once
// when it is CANCEL. Only the key text's last character counts, so an arrow
// and its capital letter (K, M, P, H) act alike.
#include "panels/number_selector.h"

#include "console/keys.h"
#include "console/palette.h"

namespace drawmate {
namespace {

constexpr int kFirstSlotColumn = 17;
constexpr int kSlotWidth = 5;
constexpr int kSlotRow = 6;
constexpr int kLastColumn = 80;

void put(Console& console, int row, int column, int foreground, int background,
         const std::string& text) {
  console.setColor(foreground, background);
  console.locate(row, column);
  console.printText(text);
}

void put(Console& console, int row, int column, int foreground, const std::string& text) {
  put(console, row, column, foreground, color::kBlack, text);
}

std::string repeated(char glyph, int count) {
  return std::string(count, glyph);
}
std::string single(char glyph) {
  return std::string(1, glyph);
}

void drawStrip(Console& console, const std::string& label) {
  using namespace color;
  put(console, 5, 16, kLightBlue, repeated(glyph::kLowerHalf, 46));
  put(console, 6, 16, kLightBlue, single(glyph::kFullBlock));
  for (int column : {21, 26, 31, 36, 41, 46})
    put(console, 6, column, kWhite, single(glyph::kFullBlock));
  put(console, 6, 47, kGreen, label);
  put(console, 6, 61, kLightBlue, single(glyph::kFullBlock));
  put(console, 7, 16, kLightBlue, single(glyph::kFullBlock));
  put(console, 7, 17, kLightBlue, repeated(glyph::kUpperHalf, 44));
  put(console, 7, 61, kLightBlue, single(glyph::kFullBlock));
}

// The frame's background is given as 12; with eight background colours it
// shows as red.
void drawKeypad(Console& console) {
  using namespace color;
  constexpr int kFrame = kLightRed;
  put(console, 8, 38, kBrightWhite, "CANCEL");
  put(console, 9, 40, kBrightWhite, single(glyph::kUpArrow));
  put(console, 10, 36, kWhite, kFrame,
      single(glyph::kTopLeft) + repeated(glyph::kHorizontal, 6) + single(glyph::kTopRight));
  put(console, 11, 27, kBrightWhite, "REVERSE ");
  put(console, 11, 35, kBrightWhite, single(glyph::kLeftPointer));
  put(console, 11, 36, kWhite, kFrame, " ");
  put(console, 11, 37, kYellow, single(glyph::kFullBlock));
  put(console, 11, 42, kYellow, single(glyph::kFullBlock));
  put(console, 11, 43, kWhite, kFrame, " ");
  put(console, 11, 44, kBrightWhite, single(glyph::kRightPointer));
  put(console, 11, 45, kBrightWhite, " FORWARD");
  put(console, 12, 36, kWhite, kFrame,
      single(glyph::kBottomLeft) + repeated(glyph::kHorizontal, 6) + single(glyph::kBottomRight));
  put(console, 13, 40, kBrightWhite, single(glyph::kDownArrow));
  put(console, 14, 38, kBrightWhite, "ENTER");
}

void drawBonusMarker(Console& console) {
  put(console, 6, 5, color::kBrightWhite, repeated(glyph::kUpperHalf, 5));
  put(console, 7, 5, color::kYellow, "BONUS");
}

}  // namespace

void NumberSelector::draw(const SelectorPanel& panel) {
  console_.clearScreen();
  put(console_, 2, 27, color::kGreen, panel.title);
  drawStrip(console_, panel.label);
  drawKeypad(console_);
  put(console_, 23, panel.hintColumn, color::kGreen, panel.hint);
  if (panel.bonusMarker) drawBonusMarker(console_);
  console_.setColor(color::kBrightWhite, color::kBlack);
}

// The number's trailing blank covers the second digit of a longer value
// shown before, so 10 stepping to 9 leaves no stray 0.
void NumberSelector::showValue() {
  console_.locate(11, 38);
  console_.printNumber(value_);
  console_.endLine();
}

void NumberSelector::stepLeft(float topValue) {
  value_ -= 1;
  if (value_ < 1) value_ = topValue;
  showValue();
}

void NumberSelector::stepRight(float topValue) {
  value_ += 1;
  if (value_ > topValue) value_ = 1;
  showValue();
}

void NumberSelector::nextSlot() {
  if (slotColumn_ <= kLastColumn) console_.locate(kSlotRow, slotColumn_);
  slotColumn_ += kSlotWidth;
}

SelectorOutcome NumberSelector::run(const SelectorPanel& panel, const OnEnter& onEnter) {
  draw(panel);
  value_ = 1;
  slotColumn_ = kFirstSlotColumn;
  showValue();
  std::string key;
  for (;;) {
    if (endsAsArrow(key, Key::Left)) stepLeft(panel.topValue);
    if (endsAsArrow(key, Key::Right)) stepRight(panel.topValue);
    if (endsAsArrow(key, Key::Down) && onEnter(value_) == EnterAnswer::Finish)
      return SelectorOutcome::Finished;
    // Nothing acts on an empty key text, so waiting for the next key is the
    // same as polling until one comes, without spinning the processor.
    key = console_.waitKey();
    if (endsAsArrow(key, Key::Up)) return SelectorOutcome::Cancelled;
  }
}

}  // namespace drawmate
