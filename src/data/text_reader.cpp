// The item rules, byte by byte. Blanks here are the space character only;
// a tab or a line feed inside a number item is left to the number reader,
// which skips them.
#include "data/text_reader.h"

#include "console/failure.h"
#include "console/number_reader.h"

namespace drawmate {

TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t mark = bytes_.find(kEndOfFileMark);
  if (mark != std::string::npos) bytes_.resize(mark);
}

void TextReader::failAtEnd() const {
  if (atEnd()) fail(FailureCode::InputPastEndOfFile);
}

void TextReader::skipBlanks() {
  while (peek() == ' ') ++position_;
}

void TextReader::consumeLineEnd() {
  if (peek() != '\r') return;
  ++position_;
  if (peek() == '\n') ++position_;
}

void TextReader::consumeSeparator() {
  skipBlanks();
  if (peek() == ',') {
    ++position_;
  } else {
    consumeLineEnd();
  }
}

float TextReader::readNumberItem() {
  skipBlanks();
  failAtEnd();
  const std::size_t start = position_;
  while (!atEnd() && peek() != ' ' && peek() != ',' && peek() != '\r') ++position_;
  const float value =
      readNumber(std::string_view(bytes_).substr(start, position_ - start)).value;
  consumeSeparator();
  return value;
}

std::string TextReader::readQuotedText() {
  ++position_;  // the opening quote
  const std::size_t start = position_;
  while (!atEnd() && peek() != '"') ++position_;
  std::string text = bytes_.substr(start, position_ - start);
  if (!atEnd()) ++position_;  // the closing quote
  consumeSeparator();
  return text;
}

std::string TextReader::readPlainText() {
  std::string text;
  for (; !atEnd() && peek() != ',' && peek() != '\r'; ++position_) {
    if (peek() != '\n') text += peek();
  }
  text.erase(text.find_last_not_of(' ') + 1);
  if (peek() == ',') {
    ++position_;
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
  const std::size_t start = position_;
  while (!atEnd() && peek() != '\r') ++position_;
  std::string line = bytes_.substr(start, position_ - start);
  consumeLineEnd();
  return line;
}

}  // namespace drawmate
