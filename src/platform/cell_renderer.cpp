// Cells, colour pairs and the cursor on the terminal, brought up to date by
// their differences.
#include "platform/cell_renderer.h"

#include <array>

#include "console/cp437.h"
#include "console/palette.h"
#include "platform/ncurses_api.h"

namespace drawmate {
namespace {

constexpr const char* kEnlargeNotice = "Enlarge the window to 80x25";
constexpr int kDarkColors = 8;
using color::kBlack;
using color::kBrightWhite;
using color::kWhite;

// The console numbers its colours blue-first; the terminal red-first.
constexpr std::array<short, kDarkColors> kTerminalColor{COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                        COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                        COLOR_YELLOW, COLOR_WHITE};

short terminalColor(int color) {
  return static_cast<short>(kTerminalColor[color % kDarkColors] + (color / kDarkColors) * 8);
}

WindowSize windowSize() {
  return WindowSize{LINES, COLS};
}

}  // namespace

CellRenderer::CellRenderer(const TerminalSession&) {
  if (!has_colors() || start_color() != OK) return;
  const int foregrounds = COLORS >= 16 && COLOR_PAIRS > 16 * kDarkColors ? 16 : kDarkColors;
  if (COLORS < kDarkColors || COLOR_PAIRS < kDarkColors * kDarkColors) return;
  mode_ = foregrounds == 16 ? ColorMode::SixteenColors : ColorMode::EightColorsWithBold;
  if (mode_ == ColorMode::SixteenColors &&
      assume_default_colors(terminalColor(kBrightWhite), terminalColor(kBlack)) == OK) {
    restingForeground_ = kBrightWhite;
  }
  pairsFitIn64_ = COLOR_PAIRS <= foregrounds * kDarkColors;
  // The pair with the highest number is set up at once, so that ncursesw
  // sizes its table of pairs here: it grows the table as pairs are set up,
  // and a table that moves under its search tree of pairs leaves nodes of
  // the tree that nothing frees.
  readyPair(foregrounds - 1, kDarkColors - 1);
}

// Each pair is set up when first used: ncursesw looks through the whole
// picture of the terminal for cells of a pair that is set up, so setting
// up all 128 at the start would cost more than drawing the title.
short CellRenderer::readyPair(int foreground, int background) {
  const short pair = pairOf(foreground, background);
  if (pair != 0 && !pairsReady_[static_cast<std::size_t>(pair)]) {
    init_pair(pair, terminalColor(foreground), terminalColor(background));
    pairsReady_[static_cast<std::size_t>(pair)] = true;
  }
  return pair;
}

short CellRenderer::pairOf(int foreground, int background) const {
  const int index = foreground * kDarkColors + background;
  if (pairsFitIn64_) {
    // The resting colours' place is taken by pair 0.
    const int resting = restingForeground_ * kDarkColors + kBlack;
    if (index == resting) return 0;
    if (index > resting) return static_cast<short>(index);
  }
  return static_cast<short>(index + 1);
}

bool CellRenderer::showsRestingColors(const Cell& cell) const {
  return cell.foreground == restingForeground_ && cell.background == kBlack && !cell.blink;
}

void CellRenderer::putCell(const CellChange& change, bool onPairZero) {
  const Cell& cell = change.cell;
  attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (mode_ == ColorMode::SixteenColors) {
    pair = readyPair(cell.foreground, cell.background);
  } else if (mode_ == ColorMode::EightColorsWithBold) {
    if (cell.foreground >= kDarkColors) attributes |= A_BOLD;
    pair = readyPair(cell.foreground % kDarkColors, cell.background);
  }
  if (onPairZero && showsRestingColors(cell)) pair = 0;
  const wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.code)), L'\0'};
  cchar_t character;
  setcchar(&character, glyph, attributes, pair, nullptr);
  // In the terminal's bottom-right cell ncursesw stores the character but
  // reports an error, since its cursor cannot move on; the error is expected.
  mvwadd_wch(stdscr, change.row, change.column, &character);
}

void CellRenderer::drawNotice() {
  const short pair = mode_ == ColorMode::None ? pairOf(kWhite, kBlack) : readyPair(kWhite, kBlack);
  wattr_set(stdscr, A_REVERSE, pair, nullptr);
  mvwaddnstr(stdscr, LINES - 1, 0, kEnlargeNotice, COLS);
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

// Pair 0 costs nothing when the whole update is in its colours, and more
// than any other pair to switch to in the middle of other colours.
void CellRenderer::hand(const FramePlan& plan) {
  if (plan.eraseFirst) werase(stdscr);
  for (const CellChange& change : plan.changes) putCell(change, plan.inRestingColors);
  if (plan.showsNotice) drawNotice();
  wmove(stdscr, plan.cursorRow, plan.cursorColumn);
  wnoutrefresh(stdscr);
  doupdate();
  if (plan.ringsBell) beep();
}

void CellRenderer::draw(const Screen& screen, int bellsAsked) {
  const FrameSettings settings{windowSize(), restingForeground_, bellsAsked};
  const FramePlan plan = planFrame(shown_, screen, settings);
  hand(plan);
  recordFrame(shown_, plan, screen, settings.window);
  anyDrawn_ = true;
}

void CellRenderer::redraw(const Screen& screen) {
  shown_.whole = false;
  draw(screen);
}

}  // namespace drawmate
