// A small terminal emulator for the benchmark and the byte-budget tests: it
// follows the text and the cursor of what a program writes for
// TERM=xterm-256color (cursor moves, erases, scroll regions, inserts and
// deletes, repeats, the pending wrap after the last column) and ignores
// colours and modes, so that a driver can wait for known text to appear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drawmate::bench {

class VtScreen {
 public:
  VtScreen(int rows, int columns);

  void feed(std::string_view bytes);

  // A row's text in UTF-8 (rows from 1), trailing blanks removed.
  std::string rowText(int row) const;
  char32_t glyphAt(int row, int column) const { return cells_[row - 1][column - 1]; }
  // Whether the text stands on one row.
  bool shows(std::string_view text) const;
  int cursorRow() const { return row_ + 1; }
  int cursorColumn() const { return column_ + 1; }
  int rows() const { return rows_; }

 private:
  void feedByte(unsigned char byte);
  void print(char32_t glyph);
  void control(unsigned char byte);
  void escape(unsigned char final);
  void csi(char final);
  int parameter(std::size_t index, int fallback) const;
  void lineFeed();
  void reverseLineFeed();
  void scrollUp(int top, int bottom, int count);
  void scrollDown(int top, int bottom, int count);
  void eraseInLine(int mode);
  void eraseInDisplay(int mode);
  void blank(int row, int from, int to);
  void moveTo(int row, int column);

  enum class State { Ground, Escape, EscapeIntermediate, Csi };

  int rows_;
  int columns_;
  std::vector<std::vector<char32_t>> cells_;
  int row_ = 0;
  int column_ = 0;
  bool pendingWrap_ = false;
  int scrollTop_ = 0;
  int scrollBottom_;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  char32_t lastPrinted_ = U' ';
  State state_ = State::Ground;
  std::string sequence_;
  char32_t utf8Value_ = 0;
  int utf8Left_ = 0;
};

}  // namespace drawmate::bench
