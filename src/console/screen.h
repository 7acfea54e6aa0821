// The screen is 25 rows of 80 character cells and a cursor. It knows the
// console's printing rules for one character at a time: the control codes,
// the pending column after column 80, the line end that scrolls rows 1 to 24
// and never touches row 25. Everything the screens print goes through here.
// Rows and columns are counted from 1, as the screens describe them.
#pragma once

#include <array>
#include <cstdint>

namespace drawmate {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kLastScrollingRow = 24;

struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;  // 0-15
  std::uint8_t background = 0;  // 0-7
  bool blink = false;

  bool operator==(const Cell&) const = default;
};

// The colour values as the screens set them: a foreground of 16-31 blinks,
// a background of 8-15 shows as 0-7, the border has no cells of its own.
struct Colors {
  int foreground = 7;
  int background = 0;
  int border = 0;

  bool operator==(const Colors&) const = default;
  Cell blankCell() const;
};

// After a character lands in column 80 the cursor stays on its row with
// `pending` set: the next printable character goes to the next row, a line
// end moves down one row only.
struct Cursor {
  int row = 1;
  int column = 1;
  bool pending = false;

  bool operator==(const Cursor&) const = default;
  // The column the next character would take, counting pending as 81.
  int logicalColumn() const { return pending ? kColumns + 1 : column; }
};

class Screen {
 public:
  using Row = std::array<Cell, kColumns>;

  const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
  const Row& row(int row) const { return cells_[row - 1]; }
  const Cursor& cursor() const { return cursor_; }
  const Colors& colors() const { return colors_; }

  void setColors(const Colors& colors) { colors_ = colors; }
  void moveCursor(int row, int column) { cursor_ = Cursor{row, column, false}; }
  // The cursor exactly as given, the pending column included.
  void placeCursor(const Cursor& cursor) { cursor_ = cursor; }
  // A row's cells as given, as they were on another screen.
  void setRow(int row, const Row& cells) { cells_[row - 1] = cells; }

  // One character through the printing rules. Code 7 (the bell) is the
  // caller's business: here it does nothing.
  void write(std::uint8_t code);
  // A printable character, whatever its code.
  void put(std::uint8_t code);
  void lineEnd();
  void clear();
  // Cells left on the row for the fit rule: none in the pending column.
  int cellsLeft() const { return kColumns + 1 - cursor_.logicalColumn(); }

  bool operator==(const Screen&) const = default;

 private:
  void scrollUp();
  void blankRow(Row& row);
  void cursorRight();
  void cursorLeft();
  void tabulate();

  std::array<Row, kRows> cells_{};
  Cursor cursor_;
  Colors colors_;
};

}  // namespace drawmate
