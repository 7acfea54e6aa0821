// The item rules, byte by byte. Blanks here are the space character only;
// a tab or a line feed inside a number item is left to the number reader,
// which skips them.
#include "data/text_reader.h"

#include "console/failure.h"
#include "console/number_reader.h"

namespace drawmate {
namespace {

// One page: the files are a few kilobytes, and every byte of a piece is
// written when it is sized, so a larger piece only adds to the memory a
// run keeps.
constexpr std::size_t kPieceSize = 4 * 1024;

}  // namespace

TextReader::TextReader(std::string bytes)
    : TextReader(std::make_unique<MemorySource>(std::move(bytes))) {}

TextReader::TextReader(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}

bool TextReader::atEnd() {
  return next_ >= piece_.size() && !takeNextPiece();
}

// The source is let go at its end or at the end mark, so that nothing after
// either is ever asked for.
bool TextReader::takeNextPiece() {
  if (!source_) return false;
  taken_ += piece_.size();
  next_ = 0;
  piece_.resize(kPieceSize);
  try {
    piece_.resize(source_->read(piece_.data(), piece_.size()));
  } catch (...) {
    piece_.clear();
    throw;
  }
  const std::size_t mark = piece_.find(kEndOfFileMark);
  if (mark != std::string::npos) piece_.resize(mark);
  if (mark != std::string::npos || piece_.empty()) source_.reset();
  return !piece_.empty();
}

void TextReader::failAtEnd() {
  if (atEnd()) fail(FailureCode::InputPastEndOfFile);
}

void TextReader::skipBlanks() {
  while (peek() == ' ') take();
}

void TextReader::consumeLineEnd() {
  if (peek() != '\r') return;
  take();
  if (peek() == '\n') take();
}

void TextReader::consumeSeparator() {
  skipBlanks();
  if (peek() == ',') {
    take();
  } else {
    consumeLineEnd();
  }
}

float TextReader::readNumberItem() {
  skipBlanks();
  failAtEnd();
  std::string item;
  while (!atEnd() && peek() != ' ' && peek() != ',' && peek() != '\r') item += take();
  const float value = readNumber(item).value;
  consumeSeparator();
  return value;
}

std::string TextReader::readQuotedText() {
  take();  // the opening quote
  std::string text;
  while (!atEnd() && peek() != '"') text += take();
  take();  // the closing quote, when there is one
  consumeSeparator();
  return text;
}

std::string TextReader::readPlainText() {
  std::string text;
  while (!atEnd() && peek() != ',' && peek() != '\r') {
    const char c = take();
    if (c != '\n') text += c;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  if (peek() == ',') {
    take();
  } else {
    consumeLineEnd();
  }
  return text;
}

std::string TextReader::readTextItem() {
  skipBlanks();
  failAtEnd();
  return peek() == '"' ? readQuotedText() : readPlainText();
}

std::string TextReader::readLine() {
  failAtEnd();
  std::string line;
  while (!atEnd() && peek() != '\r') line += take();
  consumeLineEnd();
  return line;
}

}  // namespace drawmate
