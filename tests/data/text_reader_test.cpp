// The reading rules of the channel, byte by byte, over bytes in memory.
#include "data/text_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "console/failure.h"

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
      {"12,34\r\n", 12, 34},                 // a comma ends an item
      {"12 34\r\n", 12, 34},                 // so does a blank
      {"2\n5 ,7", 25, 7},                    // a line feed inside an item is a blank
      {"abc\r\n8", 0, 8},                    // no number: 0, no failure
      {"\r\n8", 0, 8},                       // an empty line reads as 0
      {"12abc 3", 12, 3},                    // reading stops where the number does
      {"&HFF\r\n&17", 255, 15},              // hexadecimal and octal
      {"-1.5E+2\r\n1D1", -150, 10},          // both exponent letters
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
  EXPECT_EQ(reader.readTextItem(), "CD");    // what follows a closing quote stays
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

// Every kind of item, each with its line end or separator split across two
// pieces at some piece size.
TEST(TextReaderTest, ReadsComeOutTheSameWherePiecesOfTheSourceEnd) {
  const std::string bytes =
      " 49 \r\n  OHIO  \r\n\"A, B\"  ,NO\r\n-2.5,7\r\r\nline, \"with\" all\nend\r\nlast\x1a!";
  const auto readAll = [](TextReader& reader) {
    std::string seen = std::to_string(reader.readNumberItem());
    for (int item = 0; item < 3; ++item) seen += "|" + reader.readTextItem();
    for (int item = 0; item < 2; ++item) seen += "|" + std::to_string(reader.readNumberItem());
    while (!reader.atEnd()) seen += "|" + reader.readLine();
    return seen + "|" + std::to_string(reader.position());
  };
  TextReader whole(bytes);
  const std::string expected = readAll(whole);
  EXPECT_EQ(expected, "49.000000|OHIO|A, B|NO|-2.500000|7.000000||line, \"with\" all\nend|last|64");
  for (std::size_t pieceSize = 1; pieceSize <= 8; ++pieceSize) {
    TextReader pieces(std::make_unique<MemorySource>(bytes, pieceSize));
    EXPECT_EQ(readAll(pieces), expected) << "pieces of " << pieceSize;
  }
}

// A source that may not be asked for anything beyond its first piece.
class OnePieceOnly : public ByteSource {
 public:
  explicit OnePieceOnly(std::string piece) : piece_(std::move(piece)) {}
  std::size_t read(char* into, std::size_t room) override {
    EXPECT_FALSE(used_) << "the source was read after the end mark";
    used_ = true;
    const std::size_t count = std::min(room, piece_.size());
    std::copy_n(piece_.data(), count, into);
    return count;
  }

 private:
  std::string piece_;
  bool used_ = false;
};

TEST(TextReaderTest, NothingAfterTheEndMarkIsAskedFor) {
  TextReader reader(std::make_unique<OnePieceOnly>("kept\r\n\x1a"));
  EXPECT_EQ(reader.readLine(), "kept");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(failureOf([&] { reader.readLine(); }), FailureCode::InputPastEndOfFile);
  EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace drawmate
