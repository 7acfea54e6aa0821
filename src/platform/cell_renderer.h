// Shows the screen model in the top-left 80x25 cells of the terminal: each
// cell's code page 437 glyph, its foreground (16 colours), background (8)
// and blink, and the cursor where the model has it. What to hand over is
// planned from the picture last handed (console/frame_plan.h); this side
// turns the plan into ncursesw's cells, colour pairs and update. A terminal
// with fewer than 16 colours shows the bright colours as bold forms of the
// dark ones. A window smaller than 80x25 shows what fits and a notice on
// its last row.
#pragma once

#include <array>

#include "console/frame_plan.h"
#include "console/screen.h"
#include "platform/terminal_session.h"

namespace drawmate {

class CellRenderer {
 public:
  // Sets up the colour pairs of the session's terminal.
  explicit CellRenderer(const TerminalSession& session);

  // Brings the terminal to the screen, handing over what changed, and rings
  // the bell once with the update when any were asked for since the last.
  void draw(const Screen& screen, int bellsAsked = 0);
  // Hands every cell over again: after a change of the window's size, or
  // whenever the terminal's picture may no longer be what was drawn.
  void redraw(const Screen& screen);
  // The screen last drawn, or none before the first draw.
  const Screen* lastDrawn() const { return anyDrawn_ ? &shown_.model : nullptr; }

 private:
  enum class ColorMode { None, SixteenColors, EightColorsWithBold };

  void hand(const FramePlan& plan);
  void putCell(const CellChange& change, bool onPairZero);
  short pairOf(int foreground, int background) const;
  short readyPair(int foreground, int background);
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
  std::array<bool, 16 * 8 + 1> pairsReady_{};
  ShownPicture shown_;
  bool anyDrawn_ = false;
};

}  // namespace drawmate
