// Shows the screen model in the top-left 80x25 cells of the terminal: each
// cell's code page 437 glyph, its foreground (16 colours), background (8)
// and blink, and the cursor where the model has it. The renderer keeps the
// picture it last handed to ncursesw and hands it only the cells that differ
// from it, so a key that changes one cell costs the work of one cell. A
// blank shows no foreground: where the terminal already shows a blank of the
// same background it is left alone, and a blank that is written takes the
// foreground that the terminal's pen has at that moment when the
// backgrounds agree, so the colour is switched only where it shows. A terminal with fewer than 16
// colours shows the bright colours as bold forms of the dark ones. A window
// smaller than 80x25 shows what fits and a notice on its last row.
#pragma once

#include <array>
#include <vector>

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

  struct Change {
    int row;
    int column;
    Cell cell;
  };

  void findChanges(const Screen& screen, bool everyCell);
  void drawRow(const Screen& screen, int row, bool everyCell);
  int keptUntil(const Cell* model, const Row& handed, int column, int columns,
                bool beforeChanged) const;
  void handChanges();
  void placeCursor(const Screen& screen);
  void putCell(int row, int column, const Cell& cell, bool onPairZero);
  short pairOf(int foreground, int background) const;
  bool showsRestingColors(const Cell& cell) const;
  void drawNotice();

  ColorMode mode_ = ColorMode::None;
  // The colours of pair 0, on black: ncursesw goes back to pair 0 at the
  // end of every update, so an update in these colours (typed answers,
  // the selector's value) sends no colour change at all. With 16 colours
  // it is bright white; otherwise pair 0 stays white, as ncursesw sets it.
  int restingForeground_ = 7;
  // With 64 pairs only, pair 0 must serve as one of them.
  bool pairsFitIn64_ = false;
  // The model as last drawn, to find the rows that changed, and the cells
  // as handed to ncursesw (blanks may carry another foreground).
  Picture modelDrawn_{};
  Picture handed_{};
  // The colours of the cell that ncursesw will have written last.
  Cell pen_;
  // The cells of the update being made, handed over once all are known.
  std::vector<Change> changes_;
  bool handedIsWhole_ = false;
};

}  // namespace drawmate
