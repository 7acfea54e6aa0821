// Shows the screen model in the top-left 80x25 cells of the terminal: each
// cell's code page 437 glyph, its foreground (16 colours), background (8)
// and blink, and the cursor where the model has it. The renderer keeps the
// picture it last handed to ncursesw and hands it only the cells that differ
// from it, so a key that changes one cell costs the work of one cell. A
// blank shows no foreground: where the terminal already shows a blank of the
// same background it is left alone, and a blank that must be written takes
// the foreground of the cell before it when their backgrounds agree, so the
// colour is switched only where it shows. A terminal with fewer than 16
// colours shows the bright colours as bold forms of the dark ones. A window
// smaller than 80x25 shows what fits and a notice on its last row.
#pragma once

#include <array>

#include "console/screen.h"

namespace drawmate {

class CellRenderer {
 public:
  // Sets up the colour pairs; needs the terminal set up.
  CellRenderer();

  // Brings the terminal to the screen, handing over what changed.
  void draw(const Screen& screen);
  // Hands every cell over again: after a change of the window's size, or
  // whenever the terminal's picture may no longer be what was drawn.
  void redraw(const Screen& screen);

 private:
  enum class ColorMode { None, SixteenColors, EightColorsWithBold };
  using Row = std::array<Cell, kColumns>;
  using Picture = std::array<Row, kRows>;

  void drawChangedRows(const Screen& screen);
  void drawEveryCell(const Screen& screen);
  void drawRow(const Screen& screen, int row, bool everyCell);
  void placeCursor(const Screen& screen);
  void putCell(int row, int column, const Cell& cell);
  short pairOf(int foreground, int background) const;
  void drawNotice();

  ColorMode mode_ = ColorMode::None;
  // With 64 pairs only, white on black takes pair 0, the one pair that
  // cannot be set up: ncursesw keeps it as white on black.
  bool whiteOnBlackIsDefault_ = false;
  // The model as last drawn, to find the rows that changed, and the cells
  // as handed to ncursesw (blanks may carry another foreground).
  Picture modelDrawn_{};
  Picture handed_{};
  bool handedIsWhole_ = false;
};

}  // namespace drawmate
