// Input far beyond any file of draws: a file of 100 MB, a line of 1 MB, a
// file without line breaks. Each must end promptly with a reading or a
// clear refusal, in memory bounded by a record, never by the file. The
// files are made on the fly by a stream that repeats a row.
#include <gtest/gtest.h>

#include <istream>
#include <streambuf>
#include <string>

#include "import/draw_reading.h"
#include "import/import_error.h"

namespace drawmate {
namespace {

// A header, then `row` over and over until `size` bytes have been served.
class RepeatingRows : public std::streambuf {
 public:
  RepeatingRows(std::string header, std::string row, std::size_t size)
      : header_(std::move(header)), row_(std::move(row)), left_(size) {}

 protected:
  int_type underflow() override {
    std::string& next = served_ ? row_ : header_;
    served_ = true;
    if (left_ == 0) return traits_type::eof();
    const std::size_t length = std::min(left_, next.size());
    left_ -= length;
    setg(next.data(), next.data(), next.data() + length);
    return traits_type::to_int_type(next.front());
  }

 private:
  std::string header_;
  std::string row_;
  std::size_t left_;
  bool served_ = false;
};

constexpr std::size_t kHundredMegabytes = 100u * 1024 * 1024;
const std::string kHeader = "date,ball 1,ball 2,ball 3,ball 4,ball 5,ball 6\n";

std::string refusalOf(RepeatingRows& rows) {
  std::istream input(&rows);
  DrawReading reading;
  try {
    readDrawFile(input, "huge.csv", {49, false}, {}, reading);
  } catch (const ImportError& error) {
    return error.what();
  }
  return "";
}

TEST(HugeInputTest, AHundredMegabytesOfRowsStopAtTheRowLimit) {
  RepeatingRows rows(kHeader, "2024-06-12,1,2,3,4,5,6\n", kHundredMegabytes);
  EXPECT_EQ(refusalOf(rows),
            "huge.csv:500002: more than 500,000 rows; no lottery has drawn that many");
}

TEST(HugeInputTest, AHundredMegabytesOfWideRowsAreReadRowByRow) {
  // A hundred rows of a megabyte each: an extra column holds the bulk.
  const std::string wide = "2024-06-12,1,2,3,4,5,6," + std::string(1024 * 1024, 'x') + "\n";
  RepeatingRows rows(kHeader, wide, kHeader.size() + 100 * wide.size());
  std::istream input(&rows);
  DrawReading reading;
  readDrawFile(input, "huge.csv", {49, false}, {}, reading);
  EXPECT_EQ(reading.rows, 100);
  EXPECT_EQ(reading.draws.size(), 100u);
}

TEST(HugeInputTest, AFileWithoutLineBreaksOrWithAnOpenQuoteIsRefused) {
  RepeatingRows endless(kHeader, std::string(64 * 1024, '7'), kHundredMegabytes);
  EXPECT_EQ(refusalOf(endless), "huge.csv:2: a line longer than 8 MB; this is not a file of draws");
  RepeatingRows quoted(kHeader + "\"", "7,7,7\n", kHundredMegabytes);
  EXPECT_EQ(refusalOf(quoted),
            "huge.csv:2: a record longer than 8 MB (a quote that is never closed?)");
}

}  // namespace
}  // namespace drawmate
