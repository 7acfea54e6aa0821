// Shows the screen model in the top-left 80x25 cells of the terminal: each
// cell's code page 437 glyph, its foreground (16 colours), background (8)
// and blink, and the cursor where the model has it. Every cell is written
// into ncursesw's picture of the screen and ncursesw sends only what differs
// from what the terminal already shows. A terminal with fewer than 16
// colours shows the bright colours as bold forms of the dark ones. A window
// smaller than 80x25 shows what fits and a notice on its last row.
#pragma once

#include "console/screen.h"

namespace drawmate {

class CellRenderer {
 public:
  // Sets up the colour pairs; needs the terminal set up.
  CellRenderer();

  void draw(const Screen& screen);

 private:
  enum class ColorMode { None, SixteenColors, EightColorsWithBold };

  void putCell(int row, int column, const Cell& cell);
  short pairOf(int foreground, int background) const;
  void drawNotice();

  ColorMode mode_ = ColorMode::None;
  // With 64 pairs only, white on black takes pair 0, the one pair that
  // cannot be set up: ncursesw keeps it as white on black.
  bool whiteOnBlackIsDefault_ = false;
};

}  // namespace drawmate
