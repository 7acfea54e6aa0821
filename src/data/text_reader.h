// The reading rules of the text file channel, over bytes already in memory
// and with no file system in sight, so that any bytes at all can be fed to
// them in a test or a fuzzer. A character 26 ends the file: it and all that
// follows are dropped when the reader is made. A read that finds the end
// fails with "Input past end of file"; every other read consumes at least
// one byte, so a loop over reads always ends.
#pragma once

#include <cstddef>
#include <string>

namespace drawmate {

inline constexpr char kEndOfFileMark = 26;

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(std::string bytes);

  // A number item, up to a blank, a comma or a carriage return; text that is
  // no number reads as 0, a number too large for single precision as the
  // largest one.
  float readNumberItem();
  // A text item: a quoted one runs to the next double quote, line ends and
  // commas included; an unquoted one to the next comma or carriage return,
  // without line feeds and trailing blanks.
  std::string readTextItem();
  // The rest of the line, blanks, commas and quotes included.
  std::string readLine();
  bool atEnd() const { return position_ >= bytes_.size(); }

  std::size_t position() const { return position_; }

 private:
  char peek() const { return atEnd() ? '\0' : bytes_[position_]; }
  void failAtEnd() const;
  void skipBlanks();
  // A carriage return, and the line feed that directly follows it.
  void consumeLineEnd();
  // What may follow an item: blanks, then one comma or one line end.
  void consumeSeparator();
  std::string readQuotedText();
  std::string readPlainText();

  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace drawmate
