// The box is a lower-half bar, the question between two full blocks, and an
// upper-half bar; the question's row ends with a line end.
#include "panels/print_these_box.h"

#include <string>

#include "console/palette.h"

namespace drawmate {
namespace {

constexpr int kLeft = 60;
constexpr int kWidth = 16;
constexpr int kRight = kLeft + kWidth - 1;

}  // namespace

void drawPrintTheseBox(Console& console, int topRow) {
  using namespace color;
  console.setColor(kLightBlue, kBlack);
  console.locate(topRow, kLeft);
  console.printText(std::string(kWidth, glyph::kLowerHalf));
  console.locate(topRow + 1, kLeft);
  console.printText(std::string(1, glyph::kFullBlock));
  console.setColor(kGreen);
  console.printText(" Print These? ");
  console.setColor(kLightBlue);
  console.locate(topRow + 1, kRight);
  console.printText(std::string(1, glyph::kFullBlock));
  console.endLine();
  console.locate(topRow + 2, kLeft);
  console.printText(std::string(kWidth, glyph::kUpperHalf));
}

}  // namespace drawmate
