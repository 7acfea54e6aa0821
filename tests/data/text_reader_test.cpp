// The reading rules of the channel, byte by byte, over bytes in memory.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "console/failure.h"
#include "data/text_reader.h"

namespace drawmate {
namespace {

FailureCode failureOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const Failure& failure) {
    return failure.code();
  }
  ADD_FAILURE() << "the read did not fail";
  return FailureCode::IllegalFunctionCall;
}

TEST(TextReaderTest, ANumberLineReadsBackAndLeavesTheNextReadAtTheNextLine) {
  TextReader reader(" 49 \r\nOHIO\r\n");
  EXPECT_EQ(reader.readNumberItem(), 49);
  EXPECT_EQ(reader.position(), 6u);
  EXPECT_EQ(reader.readTextItem(), "OHIO");
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReaderTest, NumberItems) {
  struct {
    const char* bytes;
    float first, second;
  } cases[] = {
      {"12,34\r\n", 12, 34},          // a comma ends an item
      {"12 34\r\n", 12, 34},          // so does a blank
      {"2\n5 ,7", 25, 7},             // a line feed inside an item is a blank
      {"abc\r\n8", 0, 8},             // no number: 0, no failure
      {"\r\n8", 0, 8},                // an empty line reads as 0
      {"12abc 3", 12, 3},             // reading stops where the number does
      {"&HFF\r\n&17", 255, 15},       // hexadecimal and octal
      {"-1.5E+2\r\n1D1", -150, 10},   // both exponent letters
      {"1e99\r\n-1e99", FLT_MAX, -FLT_MAX},  // too large: the largest float
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    TextReader reader(c.bytes);
    EXPECT_EQ(reader.readNumberItem(), c.first);
    EXPECT_EQ(reader.readNumberItem(), c.second);
  }
}

TEST(TextReaderTest, PlainTextItems) {
  TextReader reader("  OHIO  \r\nNEW, YORK\r\nA\nB \r\rC\r\n");
  EXPECT_EQ(reader.readTextItem(), "OHIO");
  EXPECT_EQ(reader.readTextItem(), "NEW");
  EXPECT_EQ(reader.readTextItem(), "YORK");
  EXPECT_EQ(reader.readTextItem(), "AB");  // the line feed is left out
  EXPECT_EQ(reader.readTextItem(), "");    // a carriage return alone ends an item
  EXPECT_EQ(reader.readTextItem(), "C");
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReaderTest, QuotedTextItemsKeepCommasBlanksAndLineEnds) {
  TextReader reader("\"NEW, YORK \"  ,\"TWO\r\nLINES\"\r\n\"AB\"CD\r\n\"OPEN");
  EXPECT_EQ(reader.readTextItem(), "NEW, YORK ");
  EXPECT_EQ(reader.readTextItem(), "TWO\r\nLINES");
  EXPECT_EQ(reader.readTextItem(), "AB");
  EXPECT_EQ(reader.readTextItem(), "CD");  // what follows a closing quote stays
  EXPECT_EQ(reader.readTextItem(), "OPEN");  // an unclosed quote runs to the end
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReaderTest, LinesKeepEverythingUpToTheCarriageReturn) {
  TextReader reader(" a, \"b\"\n c \r\n\r\nlast");
  EXPECT_EQ(reader.readLine(), " a, \"b\"\n c ");
  EXPECT_EQ(reader.readLine(), "");
  EXPECT_FALSE(reader.atEnd());
  EXPECT_EQ(reader.readLine(), "last");
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReaderTest, CharacterTwentySixEndsTheFile) {
  TextReader reader("first\r\n\x1amore\r\n");
  EXPECT_EQ(reader.readLine(), "first");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(failureOf([&] { reader.readLine(); }), FailureCode::InputPastEndOfFile);
}

TEST(TextReaderTest, EveryReadPastTheEndFails) {
  for (const char* bytes : {"", "   ", "\x1a", "x\r\n"}) {
    SCOPED_TRACE(bytes);
    TextReader reader(bytes);
    if (!reader.atEnd()) reader.readLine();
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(failureOf([&] { reader.readNumberItem(); }), FailureCode::InputPastEndOfFile);
    EXPECT_EQ(failureOf([&] { reader.readTextItem(); }), FailureCode::InputPastEndOfFile);
    EXPECT_EQ(failureOf([&] { reader.readLine(); }), FailureCode::InputPastEndOfFile);
  }
}

TEST(TextReaderTest, AVeryLongLineIsReadInOnePiece) {
  const std::string line(4 * 1024 * 1024, '7');
  TextReader reader(line + "\r\n" + line);
  EXPECT_EQ(reader.readLine().size(), line.size());
  EXPECT_EQ(reader.readNumberItem(), FLT_MAX);
  EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace drawmate
