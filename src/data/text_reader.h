// The reading rules of the text file channel, over bytes from a source that
// may be a file or memory, with no file system in sight, so that any bytes
// at all can be fed to them in a test or a fuzzer. The bytes are taken a
// piece at a time, as the reads reach them: a file of any length costs no
// more memory than a piece and the item being read. A character 26 ends the
// file: nothing after it is ever taken from the source. A read that finds
// the end fails with "Input past end of file"; every other read consumes at
// least one byte, so a loop over reads always ends.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "console/control_codes.h"
#include "data/byte_source.h"

namespace drawmate {

inline constexpr char kEndOfFileMark = static_cast<char>(control::kEndOfFile);

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(std::string bytes);
  explicit TextReader(std::unique_ptr<ByteSource> source);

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
  // True when the next read would find the end. It may take the next piece
  // from the source, but consumes nothing.
  bool atEnd();

  // How many bytes the reads have consumed so far.
  std::size_t position() const { return taken_ + next_; }

 private:
  // Replaces a used-up piece with the next one; false at the end.
  bool takeNextPiece();
  char peek() { return atEnd() ? '\0' : piece_[next_]; }
  char take() { return atEnd() ? '\0' : piece_[next_++]; }
  void failAtEnd();
  void skipBlanks();
  // A carriage return, and the line feed that directly follows it.
  void consumeLineEnd();
  // What may follow an item: blanks, then one comma or one line end.
  void consumeSeparator();
  std::string readQuotedText();
  std::string readPlainText();

  std::unique_ptr<ByteSource> source_;
  std::string piece_;
  std::size_t next_ = 0;   // the next byte of piece_
  std::size_t taken_ = 0;  // the bytes of the pieces before piece_
};

}  // namespace drawmate
