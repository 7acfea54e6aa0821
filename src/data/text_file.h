// TextFile is the one sequential file channel of the program: closed, open
// for reading or open for writing, with at most one file open at a time.
// Names are matched without regard to case. Every failure is thrown as a
// Failure with its code; a failed open leaves the channel closed.
#pragma once

#include <memory>
#include <string>

#include "data/file_replacement.h"
#include "data/text_reader.h"

namespace drawmate {

class TextFile {
 public:
  TextFile();
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opening closes whatever was open first.
  void openInput(const std::string& name);
  // The file is replaced as a whole when the channel is closed, never
  // before: see closeFile.
  void openOutput(const std::string& name);

  // The number text form and one blank, then carriage return and line feed.
  void writeNumberLine(float value);
  // The text as it stands, then carriage return and line feed.
  void writeTextLine(const std::string& text);

  float readNumberItem();
  std::string readTextItem();
  std::string readLine();
  // True when the next read would find the end; reads nothing away.
  bool atEndOfFile();

  // Closes the channel if it is open. For a file open for writing this is
  // the moment the written lines replace the file, whole: a failure here is
  // the failure of the write, and the old file then stays as it was.
  void closeFile();
  // Closes a file open for writing without replacing it; anything else as
  // closeFile.
  void discardOutput();

 private:
  enum class Mode { Closed, Input, Output };

  TextReader& reader();
  template <typename Read>
  auto reading(Read read);
  std::string& output();
  // Closes the channel and hands over the replacement of an output file.
  std::unique_ptr<FileReplacement> release();

  Mode mode_ = Mode::Closed;
  // The name the open file was asked for by, for the account of a failure.
  std::string name_;
  TextReader reader_;
  std::string output_;
  std::unique_ptr<FileReplacement> replacement_;
};

}  // namespace drawmate
