// The emulator's state machine: UTF-8 text, C0 controls, ESC and CSI.
#include "vt_screen.h"

#include <algorithm>
#include <cstdlib>

#include "console/cp437.h"

namespace drawmate::bench {

VtScreen::VtScreen(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      cells_(rows, std::vector<char32_t>(columns, U' ')),
      scrollBottom_(rows - 1) {}

void VtScreen::feed(std::string_view bytes) {
  for (unsigned char byte : bytes) feedByte(byte);
}

void VtScreen::feedByte(unsigned char byte) {
  switch (state_) {
    case State::Escape:
      if (byte == '[') {
        state_ = State::Csi;
        sequence_.clear();
      } else if (byte >= 0x20 && byte <= 0x2F) {
        state_ = State::EscapeIntermediate;
      } else {
        state_ = State::Ground;
        escape(byte);
      }
      return;
    case State::EscapeIntermediate:  // a character set choice: ignored
      if (byte < 0x20 || byte > 0x2F) state_ = State::Ground;
      return;
    case State::Csi:
      if (byte >= 0x40 && byte <= 0x7E) {
        state_ = State::Ground;
        csi(static_cast<char>(byte));
      } else {
        sequence_ += static_cast<char>(byte);
      }
      return;
    case State::Ground:
      break;
  }
  if (utf8Left_ > 0 && (byte & 0xC0) == 0x80) {
    utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
    if (--utf8Left_ == 0) print(utf8Value_);
    return;
  }
  utf8Left_ = 0;
  if (byte == 0x1B) {
    state_ = State::Escape;
  } else if (byte < 0x20 || byte == 0x7F) {
    control(byte);
  } else if (byte < 0x80) {
    print(byte);
  } else if ((byte & 0xE0) == 0xC0) {
    utf8Value_ = byte & 0x1F;
    utf8Left_ = 1;
  } else if ((byte & 0xF0) == 0xE0) {
    utf8Value_ = byte & 0x0F;
    utf8Left_ = 2;
  } else if ((byte & 0xF8) == 0xF0) {
    utf8Value_ = byte & 0x07;
    utf8Left_ = 3;
  }
}

void VtScreen::print(char32_t glyph) {
  if (pendingWrap_) {
    pendingWrap_ = false;
    column_ = 0;
    lineFeed();
  }
  cells_[row_][column_] = glyph;
  lastPrinted_ = glyph;
  if (column_ == columns_ - 1) {
    pendingWrap_ = true;
  } else {
    ++column_;
  }
}

void VtScreen::control(unsigned char byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      pendingWrap_ = false;
      break;
    case '\n':
    case '\v':
    case '\f':
      lineFeed();
      break;
    case '\b':
      if (column_ > 0) --column_;
      pendingWrap_ = false;
      break;
    case '\t':
      column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
      break;
    default:  // the bell and the rest show nothing
      break;
  }
}

void VtScreen::escape(unsigned char final) {
  switch (final) {
    case '7':
      savedRow_ = row_;
      savedColumn_ = column_;
      break;
    case '8':
      moveTo(savedRow_, savedColumn_);
      break;
    case 'D':
      lineFeed();
      break;
    case 'E':
      column_ = 0;
      lineFeed();
      break;
    case 'M':
      reverseLineFeed();
      break;
    case 'c':
      *this = VtScreen(rows_, columns_);
      break;
    default:  // keypad modes and the like
      break;
  }
}

int VtScreen::parameter(std::size_t index, int fallback) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    start = sequence_.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  const int value = std::atoi(sequence_.c_str() + start);
  return value == 0 ? fallback : value;
}

void VtScreen::csi(char final) {
  if (!sequence_.empty() && (sequence_[0] == '?' || sequence_[0] == '>' || sequence_[0] == '='))
    return;  // private modes: the cursor's look, the keypad, the alternate screen
  const int n = parameter(0, 1);
  switch (final) {
    case 'H':
    case 'f':
      moveTo(parameter(0, 1) - 1, parameter(1, 1) - 1);
      break;
    case 'A':
      moveTo(std::max(row_ - n, 0), column_);
      break;
    case 'B':
      moveTo(std::min(row_ + n, rows_ - 1), column_);
      break;
    case 'C':
      moveTo(row_, std::min(column_ + n, columns_ - 1));
      break;
    case 'D':
      moveTo(row_, std::max(column_ - n, 0));
      break;
    case 'G':
    case '`':
      moveTo(row_, n - 1);
      break;
    case 'd':
      moveTo(n - 1, column_);
      break;
    case 'K':
      eraseInLine(parameter(0, 0));
      break;
    case 'J':
      eraseInDisplay(parameter(0, 0));
      break;
    case 'X':
      blank(row_, column_, std::min(column_ + n, columns_) - 1);
      pendingWrap_ = false;
      break;
    case 'b':
      for (int i = 0; i < n; ++i) print(lastPrinted_);
      break;
    case '@': {
      auto& line = cells_[row_];
      const int count = std::min(n, columns_ - column_);
      std::rotate(line.begin() + column_, line.end() - count, line.end());
      std::fill(line.begin() + column_, line.begin() + column_ + count, U' ');
      break;
    }
    case 'P': {
      auto& line = cells_[row_];
      const int count = std::min(n, columns_ - column_);
      std::rotate(line.begin() + column_, line.begin() + column_ + count, line.end());
      std::fill(line.end() - count, line.end(), U' ');
      break;
    }
    case 'L':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollDown(row_, scrollBottom_, n);
      break;
    case 'M':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollUp(row_, scrollBottom_, n);
      break;
    case 'S':
      scrollUp(scrollTop_, scrollBottom_, n);
      break;
    case 'T':
      scrollDown(scrollTop_, scrollBottom_, n);
      break;
    case 'r':
      scrollTop_ = parameter(0, 1) - 1;
      scrollBottom_ = std::min(parameter(1, rows_), rows_) - 1;
      moveTo(0, 0);
      break;
    default:  // colours (m) and the rest change no text
      break;
  }
}

void VtScreen::moveTo(int row, int column) {
  row_ = std::clamp(row, 0, rows_ - 1);
  column_ = std::clamp(column, 0, columns_ - 1);
  pendingWrap_ = false;
}

void VtScreen::lineFeed() {
  if (row_ == scrollBottom_) {
    scrollUp(scrollTop_, scrollBottom_, 1);
  } else if (row_ < rows_ - 1) {
    ++row_;
  }
}

void VtScreen::reverseLineFeed() {
  if (row_ == scrollTop_) {
    scrollDown(scrollTop_, scrollBottom_, 1);
  } else if (row_ > 0) {
    --row_;
  }
}

void VtScreen::scrollUp(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    cells_.erase(cells_.begin() + top);
    cells_.insert(cells_.begin() + bottom, std::vector<char32_t>(columns_, U' '));
  }
}

void VtScreen::scrollDown(int top, int bottom, int count) {
  for (int i = 0; i < count; ++i) {
    cells_.erase(cells_.begin() + bottom);
    cells_.insert(cells_.begin() + top, std::vector<char32_t>(columns_, U' '));
  }
}

void VtScreen::blank(int row, int from, int to) {
  for (int column = from; column <= to; ++column) cells_[row][column] = U' ';
}

void VtScreen::eraseInLine(int mode) {
  if (mode == 0) blank(row_, column_, columns_ - 1);
  if (mode == 1) blank(row_, 0, column_);
  if (mode == 2) blank(row_, 0, columns_ - 1);
}

void VtScreen::eraseInDisplay(int mode) {
  eraseInLine(mode);
  if (mode != 1)
    for (int row = row_ + 1; row < rows_; ++row) blank(row, 0, columns_ - 1);
  if (mode != 0)
    for (int row = 0; row < row_; ++row) blank(row, 0, columns_ - 1);
}

std::string VtScreen::rowText(int row) const {
  std::string text;
  for (char32_t glyph : cells_[row - 1]) appendUtf8(text, glyph);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool VtScreen::shows(std::string_view text) const {
  for (int row = 1; row <= rows_; ++row) {
    if (rowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace drawmate::bench
