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

// A blank shows only its background. One that the terminal already shows
// (`there`, when known) stays as it is; otherwise it takes the foreground of
// the cell written before it, so that no colour change is sent for it.
Cell cellToHand(const Cell& wanted, const Cell* there, const Cell* before) {
  if (!isPlainBlank(wanted)) return wanted;
  if (there != nullptr && isPlainBlank(*there) && there->background == wanted.background)
    return *there;
  Cell blank = wanted;
  if (before != nullptr && before->background == wanted.background)
    blank.foreground = before->foreground;
  return blank;
}

}  // namespace

CellRenderer::CellRenderer() {
  if (!has_colors() || start_color() != OK) return;
  const int foregrounds = COLORS >= 16 && COLOR_PAIRS > 16 * kDarkColors ? 16 : kDarkColors;
  if (COLORS < kDarkColors || COLOR_PAIRS < kDarkColors * kDarkColors) return;
  mode_ = foregrounds == 16 ? ColorMode::SixteenColors : ColorMode::EightColorsWithBold;
  whiteOnBlackIsDefault_ = COLOR_PAIRS <= foregrounds * kDarkColors;
  for (int foreground = 0; foreground < foregrounds; ++foreground) {
    for (int background = 0; background < kDarkColors; ++background) {
      const short pair = pairOf(foreground, background);
      if (pair != 0) init_pair(pair, terminalColor(foreground), terminalColor(background));
    }
  }
}

short CellRenderer::pairOf(int foreground, int background) const {
  if (whiteOnBlackIsDefault_ && foreground == kWhite && background == kBlack) return 0;
  const int index = foreground * kDarkColors + background;
  const int whiteOnBlack = kWhite * kDarkColors + kBlack;
  if (whiteOnBlackIsDefault_ && index > whiteOnBlack) return static_cast<short>(index);
  return static_cast<short>(index + 1);
}

void CellRenderer::putCell(int row, int column, const Cell& cell) {
  attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (mode_ == ColorMode::SixteenColors) {
    pair = pairOf(cell.foreground, cell.background);
  } else if (mode_ == ColorMode::EightColorsWithBold) {
    if (cell.foreground >= kDarkColors) attributes |= A_BOLD;
    pair = pairOf(cell.foreground % kDarkColors, cell.background);
  }
  const wchar_t glyph[2] = {static_cast<wchar_t>(cp437Glyph(cell.code)), L'\0'};
  cchar_t character;
  setcchar(&character, glyph, attributes, pair, nullptr);
  // In the terminal's bottom-right cell ncursesw stores the character but
  // reports an error, since its cursor cannot move on; the error is expected.
  mvwadd_wch(stdscr, row, column, &character);
}

void CellRenderer::drawNotice() {
  wattr_set(stdscr, A_REVERSE, 0, nullptr);
  mvwaddnstr(stdscr, LINES - 1, 0, kEnlargeNotice, COLS);
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

void CellRenderer::drawRow(const Screen& screen, int row, bool everyCell) {
  const Cell* model = &screen.cell(row + 1, 1);
  Row& handed = handed_[row];
  const Cell* before = row > 0 ? &handed_[row - 1][kColumns - 1] : nullptr;
  const int columns = std::min(COLS, kColumns);
  for (int column = 0; column < columns; ++column) {
    const Cell cell = cellToHand(model[column], everyCell ? nullptr : &handed[column], before);
    if (everyCell || !(cell == handed[column])) {
      handed[column] = cell;
      putCell(row, column, cell);
    }
    before = &handed[column];
  }
  std::copy_n(model, kColumns, modelDrawn_[row].begin());
}

void CellRenderer::drawChangedRows(const Screen& screen) {
  static_assert(sizeof(Cell) == 4, "cells compare as plain bytes");
  for (int row = 0; row < kRows; ++row) {
    if (std::memcmp(modelDrawn_[row].data(), &screen.cell(row + 1, 1), sizeof(Row)) != 0)
      drawRow(screen, row, false);
  }
}

// Only a picture handed over whole, in a window that holds all of it, can
// be brought up to date by its differences.
void CellRenderer::drawEveryCell(const Screen& screen) {
  werase(stdscr);
  const int rows = fitsWindow() ? kRows : std::min(LINES - 1, kRows);
  for (int row = 0; row < rows; ++row) drawRow(screen, row, true);
  if (!fitsWindow() && LINES > 0) drawNotice();
  handedIsWhole_ = fitsWindow();
}

void CellRenderer::placeCursor(const Screen& screen) {
  const int rows = fitsWindow() ? kRows : std::min(LINES - 1, kRows);
  const int columns = std::min(COLS, kColumns);
  const Cursor& cursor = screen.cursor();
  wmove(stdscr, std::clamp(cursor.row - 1, 0, std::max(rows - 1, 0)),
        std::clamp(cursor.column - 1, 0, std::max(columns - 1, 0)));
}

void CellRenderer::draw(const Screen& screen) {
  if (handedIsWhole_ && fitsWindow()) {
    drawChangedRows(screen);
  } else {
    drawEveryCell(screen);
  }
  placeCursor(screen);
  wnoutrefresh(stdscr);
  doupdate();
}

void CellRenderer::redraw(const Screen& screen) {
  handedIsWhole_ = false;
  draw(screen);
}

}  // namespace drawmate
