// The console's printing rules, one character at a time.
#include "console/screen.h"

#include <algorithm>

namespace drawmate {

Cell Colors::blankCell() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground & 15),
              static_cast<std::uint8_t>(background & 7), foreground >= 16};
}

void Screen::write(std::uint8_t code) {
  switch (code) {
    case 7:
      return;
    case 9:
      return tabulate();
    case 10:
    case 13:
      return lineEnd();
    case 11:
      return moveCursor(1, 1);
    case 12:
      for (int row = 0; row < kLastScrollingRow; ++row) blankRow(cells_[row]);
      return moveCursor(1, 1);
    case 28:
      return cursorRight();
    case 29:
      return cursorLeft();
    case 30:
      cursor_.row = std::max(1, cursor_.row - 1);
      return;
    case 31:
      if (cursor_.row < kLastScrollingRow) ++cursor_.row;
      return;
    default:
      return put(code);
  }
}

void Screen::put(std::uint8_t code) {
  if (cursor_.pending) lineEnd();
  Cell cell = colors_.blankCell();
  cell.code = code;
  cells_[cursor_.row - 1][cursor_.column - 1] = cell;
  if (cursor_.column == kColumns) {
    cursor_.pending = true;
  } else {
    ++cursor_.column;
  }
}

void Screen::lineEnd() {
  if (cursor_.row >= kLastScrollingRow) {
    scrollUp();
    moveCursor(kLastScrollingRow, 1);
  } else {
    moveCursor(cursor_.row + 1, 1);
  }
}

void Screen::clear() {
  for (Row& row : cells_) blankRow(row);
  moveCursor(1, 1);
}

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.begin() + kLastScrollingRow, cells_.begin());
  blankRow(cells_[kLastScrollingRow - 1]);
}

void Screen::blankRow(Row& row) {
  row.fill(colors_.blankCell());
}

void Screen::cursorRight() {
  if (cursor_.logicalColumn() < kColumns) {
    ++cursor_.column;
  } else if (cursor_.row < kLastScrollingRow) {
    moveCursor(cursor_.row + 1, 1);
  }
}

void Screen::cursorLeft() {
  if (cursor_.pending) {
    cursor_.pending = false;
  } else if (cursor_.column > 1) {
    --cursor_.column;
  } else if (cursor_.row > 1) {
    moveCursor(cursor_.row - 1, kColumns);
  }
}

// Blanks up to the next column that is one more than a multiple of 8, at
// least one; the pending column counts as 81, which is such a column.
void Screen::tabulate() {
  do {
    put(' ');
  } while ((cursor_.logicalColumn() - 1) % 8 != 0);
}

}  // namespace drawmate
