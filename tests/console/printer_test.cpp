// The printer's byte stream: the fit rule on an 80-column line, the carriage
// return that always brings its line feed, Backspace and the other control
// codes, and the printouts handed over one job each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/console.h"
#include "console/failure.h"
#include "headless_platform.h"
#include "screen_view.h"

namespace drawmate {
namespace {

std::string xs(int count) {
  return std::string(static_cast<std::size_t>(count), 'x');
}

void sixDigitsEachAfterABlank(Console& console) {
  for (int digit = 1; digit <= 6; ++digit) {
    console.printerText(" ");
    console.printerNumber(static_cast<float>(digit));
  }
}

class PrinterTest : public ::testing::Test {
 protected:
  testing::HeadlessPlatform platform;
  Console console{platform};
};

TEST(PrinterStreamTest, ThePrintedBytesFollowTheLineRules) {
  const std::string sixDigits = "  1   2   3   4   5   6 ";
  struct {
    const char* what;
    std::function<void(Console&)> print;
    std::string bytes;
  } cases[] = {
      {"a line end is a carriage return and one line feed",
       [](Console& c) { c.printerText("AB"), c.printerEndLine(); }, "AB\r\n"},
      {"a 13 inside a text, then a line end, advances two lines",
       [](Console& c) { c.printerText("A\rB\r"), c.printerEndLine(); }, "A\r\nB\r\n\r\n"},
      {"numbers in the number text form with their blank",
       [](Console& c) { c.printerNumber(65), c.printerNumber(-3), c.printerNumber(0.5f); },
       " 65 -3  .5 "},
      {"six one-digit numbers after a blank each take 24 columns, 56 fit after them",
       [](Console& c) { sixDigitsEachAfterABlank(c), c.printerText(xs(56)); },
       sixDigits + xs(56) + "\r\n"},
      {"57 do not fit after them and start a new line",
       [](Console& c) { sixDigitsEachAfterABlank(c), c.printerText(xs(57)); },
       sixDigits + "\r\n" + xs(57)},
      {"an item that fills the line exactly gets the carriage return after column 80",
       [](Console& c) { c.printerText(xs(75)), c.printerText("12345"); }, xs(75) + "12345\r\n"},
      {"one character more starts a new line first",
       [](Console& c) { c.printerText(xs(75)), c.printerText("123456"); }, xs(75) + "\r\n123456"},
      {"a line end after column 80 gives an empty line",
       [](Console& c) { c.printerText(xs(80)), c.printerEndLine(); }, xs(80) + "\r\n\r\n"},
      {"an item longer than the line runs on from column 0",
       [](Console& c) { c.printerText(xs(85)); }, xs(80) + "\r\n" + xs(5)},
      {"Backspace moves the column back",
       [](Console& c) { c.printerText("ABC\b"), c.printerText(xs(78)); },
       "ABC\b" + xs(78) + "\r\n"},
      {"Backspace at column 0 stays there",
       [](Console& c) { c.printerText("\b"), c.printerText(xs(80)); }, "\b" + xs(80) + "\r\n"},
      {"other control codes do not move the column",
       [](Console& c) { c.printerText("A\a\t\n\x1b"), c.printerText(xs(79)); },
       "A\a\t\n\x1b" + xs(79) + "\r\n"},
      {"the fit rule counts the control codes of an item",
       [](Console& c) { c.printerText("A"), c.printerText(xs(78) + "\a\a"); },
       "A\r\n" + xs(78) + "\a\a"},
      {"an empty text at the end of a line fits",
       [](Console& c) { c.printerText(xs(79)), c.printerText(""), c.printerText("y"); },
       xs(79) + "y\r\n"},
  };
  for (const auto& c : cases) {
    testing::HeadlessPlatform platform;
    Console console(platform);
    c.print(console);
    console.finishPrintout();
    ASSERT_EQ(platform.printJobs().size(), 1u) << c.what;
    EXPECT_EQ(platform.printJobs()[0], c.bytes) << c.what;
  }
}

TEST_F(PrinterTest, EachPrintoutIsOneJobAndTheColumnCarriesOverToTheNext) {
  console.printerText("ABC");
  console.finishPrintout();
  console.finishPrintout();  // nothing printed since: no job
  console.printerText(xs(78));
  console.finishPrintout();
  ASSERT_EQ(platform.printJobs().size(), 2u);
  EXPECT_EQ(platform.printJobs()[0], "ABC");
  EXPECT_EQ(platform.printJobs()[1], "\r\n" + xs(78));
}

TEST_F(PrinterTest, ARefusedPrintoutFailsWithItsCodeAfterTheScreenIsShownAndIsNotSentAgain) {
  console.printText("ON SCREEN");
  console.printerText("LOST");
  platform.failPrinting(FailureCode::OutOfPaper);
  try {
    console.finishPrintout();
    FAIL() << "the printout did not fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code(), FailureCode::OutOfPaper);
  }
  EXPECT_EQ(testing::rowText(platform.shown(), 1).substr(0, 9), "ON SCREEN");
  platform.failPrinting(std::nullopt);
  console.printerText(xs(80));  // nothing of "LOST" took room on the line
  console.finishPrintout();
  ASSERT_EQ(platform.printJobs().size(), 1u);
  EXPECT_EQ(platform.printJobs()[0], xs(80) + "\r\n");
}

TEST_F(PrinterTest, ADiscardedPrintoutIsNeverSentAndLeavesTheColumnWhereThePrinterStands) {
  console.printerText("ABC");
  console.finishPrintout();
  console.printerText("ABANDONED");
  console.discardPrintout();
  console.finishPrintout();
  ASSERT_EQ(platform.printJobs().size(), 1u);
  console.printerText(xs(77));
  console.finishPrintout();
  ASSERT_EQ(platform.printJobs().size(), 2u);
  EXPECT_EQ(platform.printJobs()[1], xs(77) + "\r\n");
}

}  // namespace
}  // namespace drawmate
