// Cells, colour pairs and the cursor on the terminal, brought up to date by
// their differences.
#include "platform/cell_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console/cp437.h"
#include "platform/ncurses_api.h"

namespace drawmate {
namespace {

constexpr const char* kEnlargeNotice = "Enlarge the window to 80x25";
constexpr int kDarkColors = 8;
constexpr int kWhite = 7;
constexpr int kBrightWhite = 15;
constexpr int kBlack = 0;

// The console numbers its colours blue-first; the terminal red-first.
constexpr std::array<short, kDarkColors> kTerminalColor{COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                        COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                        COLOR_YELLOW, COLOR_WHITE};

short terminalColor(int color) {
  return static_cast<short>(kTerminalColor[color % kDarkColors] + (color / kDarkColors) * 8);
}

bool fitsWindow() {
  return LINES >= kRows && COLS >= kColumns;
}

bool isPlainBlank(const Cell& cell) {
  return !cell.blink && cp437Glyph(cell.code) == U' ';
}

// A blank shows only its background, so one that must be written takes the
// foreground of the pen that the terminal has at that moment, and no colour
// change is sent for it.
Cell quietCell(const Cell& wanted, const Cell& pen) {
  if (!isPlainBlank(wanted) || pen.blink || pen.background != wanted.background) return wanted;
  Cell blank = wanted;
  blank.foreground = pen.foreground;
  return blank;
}

// Whether the terminal already shows what the model wants there: a blank of
// the same background, whatever its foreground.
bool alreadyShown(const Cell& wanted, const Cell& there) {
  return isPlainBlank(wanted) && isPlainBlank(there) && there.background == wanted.background;
}

// Where the row's closing run of blanks starts, when one of them must be
// written: then the whole run is handed alike, so that ncursesw clears it
// to the end of the row at once. `columns` when there is no such run.
int blankTailToWrite(const Cell* model, const Cell* handed, int columns) {
  int start = columns;
  while (start > 0 && isPlainBlank(model[start - 1]) &&
         model[start - 1].background == model[columns - 1].background)
    --start;
  for (int column = start; column < columns; ++column) {
    if (!alreadyShown(model[column], handed[column])) return start;
  }
  return columns;
}

// Shorter gaps than this between two changed cells are rewritten by
// ncursesw rather than jumped over with a cursor move.
constexpr int kShortGap = 6;

}  // namespace

CellRenderer::CellRenderer() {
  if (!has_colors() || start_color() != OK) return;
  const int foregrounds = COLORS >= 16 && COLOR_PAIRS > 16 * kDarkColors ? 16 : kDarkColors;
  if (COLORS < kDarkColors || COLOR_PAIRS < kDarkColors * kDarkColors) return;
  mode_ = foregrounds == 16 ? ColorMode::SixteenColors : ColorMode::EightColorsWithBold;
  if (mode_ == ColorMode::SixteenColors &&
      assume_default_colors(terminalColor(kBrightWhite), terminalColor(kBlack)) == OK) {
    restingForeground_ = kBrightWhite;
  }
  pairsFitIn64_ = COLOR_PAIRS <= foregrounds * kDarkColors;
  for (int foreground = 0; foreground < foregrounds; ++foreground) {
    for (int background = 0; background < kDarkColors; ++background) {
      const short pair = pairOf(foreground, background);
      if (pair != 0) init_pair(pair, terminalColor(foreground), terminalColor(background));
    }
  }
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

void CellRenderer::putCell(int row, int column, const Cell& cell, bool onPairZero) {
  attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (mode_ == ColorMode::SixteenColors) {
    pair = pairOf(cell.foreground, cell.background);
  } else if (mode_ == ColorMode::EightColorsWithBold) {
    if (cell.foreground >= kDarkColors) attributes |= A_BOLD;
    pair = pairOf(cell.foreground % kDarkColors, cell.background);
  }
  if (onPairZero && showsRestingColors(cell)) pair = 0;
  const wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.code)), L'\0'};
  cchar_t character;
  setcchar(&character, glyph, attributes, pair, nullptr);
  // In the terminal's bottom-right cell ncursesw stores the character but
  // reports an error, since its cursor cannot move on; the error is expected.
  mvwadd_wch(stdscr, row, column, &character);
}

// Pair 0 costs nothing when the whole update is in its colours, and more
// than any other pair to switch to in the middle of other colours.
void CellRenderer::handChanges() {
  const bool onPairZero = std::all_of(changes_.begin(), changes_.end(), [&](const Change& change) {
    return showsRestingColors(change.cell);
  });
  for (const Change& change : changes_) putCell(change.row, change.column, change.cell, onPairZero);
}

void CellRenderer::drawNotice() {
  wattr_set(stdscr, A_REVERSE, pairOf(kWhite, kBlack), nullptr);
  mvwaddnstr(stdscr, LINES - 1, 0, kEnlargeNotice, COLS);
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

// Blanks that the terminal already shows are left alone, except a short
// gap between two changed cells: ncursesw writes such a gap anyway, so its
// blanks are given the foreground around them.
int CellRenderer::keptUntil(const Cell* model, const Row& handed, int column, int columns,
                            bool beforeChanged) const {
  int end = column;
  while (end < columns && alreadyShown(model[end], handed[end])) ++end;
  const bool inShortGap =
      beforeChanged && end < columns && end - column < kShortGap && !(model[end] == handed[end]);
  return inShortGap ? column : end;
}

void CellRenderer::drawRow(const Screen& screen, int row, bool everyCell) {
  const Cell* model = &screen.cell(row + 1, 1);
  Row& handed = handed_[row];
  bool beforeChanged = false;
  const int columns = std::min(COLS, kColumns);
  const int tail = everyCell ? 0 : blankTailToWrite(model, handed.data(), columns);
  for (int column = 0; column < columns;) {
    const int kept =
        column >= tail ? column : keptUntil(model, handed, column, tail, beforeChanged);
    if (kept > column) {
      column = kept;
      beforeChanged = false;
      continue;
    }
    const Cell cell = quietCell(model[column], pen_);
    beforeChanged = everyCell || !(cell == handed[column]);
    if (beforeChanged) {
      handed[column] = cell;
      changes_.push_back({row, column, cell});
      pen_ = cell;
    }
    ++column;
  }
  std::copy_n(model, kColumns, modelDrawn_[row].begin());
}

// Only a picture handed over whole, in a window that holds all of it, can
// be brought up to date by its differences.
void CellRenderer::findChanges(const Screen& screen, bool everyCell) {
  static_assert(sizeof(Cell) == 4, "cells compare as plain bytes");
  const int rows = fitsWindow() ? kRows : std::min(LINES - 1, kRows);
  for (int row = 0; row < rows; ++row) {
    if (everyCell ||
        std::memcmp(modelDrawn_[row].data(), &screen.cell(row + 1, 1), sizeof(Row)) != 0)
      drawRow(screen, row, everyCell);
  }
}

void CellRenderer::placeCursor(const Screen& screen) {
  const int rows = fitsWindow() ? kRows : std::min(LINES - 1, kRows);
  const int columns = std::min(COLS, kColumns);
  const Cursor& cursor = screen.cursor();
  wmove(stdscr, std::clamp(cursor.row - 1, 0, std::max(rows - 1, 0)),
        std::clamp(cursor.column - 1, 0, std::max(columns - 1, 0)));
}

void CellRenderer::draw(const Screen& screen) {
  // Every update of ncursesw ends with the pen of pair 0.
  pen_ = Cell{' ', static_cast<std::uint8_t>(restingForeground_), kBlack, false};
  changes_.clear();
  const bool everyCell = !handedIsWhole_ || !fitsWindow();
  if (everyCell) werase(stdscr);
  findChanges(screen, everyCell);
  handChanges();
  if (!fitsWindow() && LINES > 0) drawNotice();
  handedIsWhole_ = fitsWindow();
  placeCursor(screen);
  wnoutrefresh(stdscr);
  doupdate();
}

void CellRenderer::redraw(const Screen& screen) {
  handedIsWhole_ = false;
  draw(screen);
}

}  // namespace drawmate
