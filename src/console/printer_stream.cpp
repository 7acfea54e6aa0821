// A carriage return never travels alone: the line feed that follows it at
// once is what advances the paper, so a line end is the pair and no more.
#include "console/printer_stream.h"

namespace drawmate {
namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;

}  // namespace

void PrinterStream::item(const std::string& text) {
  if (static_cast<int>(text.size()) > kWidth - column_ && column_ != 0) endLine();
  for (unsigned char code : text) send(code);
}

void PrinterStream::endLine() {
  carriageReturn();
}

std::string PrinterStream::take() {
  headColumn_ = column_;
  std::string bytes;
  bytes.swap(bytes_);
  return bytes;
}

void PrinterStream::drop() {
  bytes_.clear();
  column_ = headColumn_;
}

void PrinterStream::send(unsigned char code) {
  if (code == kCarriageReturn) {
    carriageReturn();
    return;
  }
  bytes_.push_back(static_cast<char>(code));
  if (code == kBackspace) {
    if (column_ > 0) --column_;
  } else if (code >= 32 && ++column_ == kWidth) {
    carriageReturn();
  }
}

void PrinterStream::carriageReturn() {
  bytes_.push_back(static_cast<char>(kCarriageReturn));
  bytes_.push_back(static_cast<char>(kLineFeed));
  column_ = 0;
}

}  // namespace drawmate
