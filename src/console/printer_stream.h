// The printer as the screens see it: a line of 80 columns that the console
// fills item by item by the same fit rule as the screen, with a carriage
// return (always followed by a line feed) after column 80 and at every line
// end. The bytes of one printout are collected here and handed over whole;
// the column carries on from one printout to the next, as a printer's head
// stays where the last printout left it.
#pragma once

#include <string>

namespace drawmate {

class PrinterStream {
 public:
  static constexpr int kWidth = 80;

  // An item starts a new line first when it does not fit in the rest of
  // the line and the line is not empty.
  void item(const std::string& text);
  void endLine();

  // The bytes collected since the last take, leaving none; the printer's
  // head now stands where they end.
  std::string take();
  // Forgets the bytes collected since the last take: none of them reached
  // the paper, so the column goes back to where the head still stands.
  void drop();
  const std::string& bytes() const { return bytes_; }
  bool hasBytes() const { return !bytes_.empty(); }
  int column() const { return column_; }

 private:
  void send(unsigned char code);
  void carriageReturn();

  std::string bytes_;
  int column_ = 0;
  int headColumn_ = 0;  // the column after the last printout taken
};

}  // namespace drawmate
