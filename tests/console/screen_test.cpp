// The printing rules: rows, the pending column, scrolling, the fit rule,
// tabs, control codes and colours, checked on the Console's screen.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/failure.h"
#include "console/print_using.h"
#include "headless_platform.h"
#include "screen_view.h"

namespace drawmate {
namespace {

using testing::HeadlessPlatform;
using testing::rowText;

class ScreenTest : public ::testing::Test {
 protected:
  const Screen& screen() const { return console.screen(); }
  Cursor cursor() const { return screen().cursor(); }
  std::string row(int r) const {
    std::string text = rowText(screen(), r);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  void fillRow(int r, char c) {
    console.locate(r, 1);
    console.printText(std::string(80, c));
  }

  HeadlessPlatform platform;
  Console console{platform};
};

const std::string k80(80, 'x');

TEST_F(ScreenTest, AFullRowLeavesTheCursorPendingAndALineEndMovesDownOnlyOnce) {
  console.locate(5, 1);
  console.printText(k80);
  EXPECT_EQ(cursor(), (Cursor{5, 80, true}));
  console.endLine();
  EXPECT_EQ(cursor(), (Cursor{6, 1, false}));

  console.locate(10, 1);
  console.printText(k80);
  console.printText("y");
  EXPECT_EQ(row(11), "y");
  EXPECT_EQ(cursor(), (Cursor{11, 2, false}));
}

TEST_F(ScreenTest, ALineEndOnRow24Or25ScrollsRows1To24AndLeavesRow25) {
  for (int r = 1; r <= 25; ++r) fillRow(r, static_cast<char>('A' + r - 1));
  console.locate(24, 5);
  console.endLine();
  EXPECT_EQ(row(1), std::string(80, 'B'));
  EXPECT_EQ(row(23), std::string(80, 'X'));
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(25), std::string(80, 'Y'));
  EXPECT_EQ(cursor(), (Cursor{24, 1, false}));

  console.locate(25, 3);
  console.endLine();
  EXPECT_EQ(row(1), std::string(80, 'C'));
  EXPECT_EQ(row(25), std::string(80, 'Y'));
  EXPECT_EQ(cursor(), (Cursor{24, 1, false}));
}

TEST_F(ScreenTest, ATextOnRow25DoesNotScrollUntilItWraps) {
  console.locate(25, 1);
  console.printText(k80);
  EXPECT_EQ(row(25), k80);
  EXPECT_EQ(cursor(), (Cursor{25, 80, true}));
  console.printText("z");
  EXPECT_EQ(row(24), "z");
  EXPECT_EQ(row(25), k80);
}

TEST_F(ScreenTest, TheFitRuleMovesAnItemThatDoesNotFitToTheNextRow) {
  console.locate(3, 75);
  console.printText("0123456789");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(4), "0123456789");

  console.locate(6, 71);
  console.printText("0123456789");
  EXPECT_EQ(row(6), std::string(70, ' ') + "0123456789");
  EXPECT_TRUE(cursor().pending);

  console.locate(8, 79);
  console.printNumber(7);
  EXPECT_EQ(row(9), " 7");

  console.locate(10, 1);
  console.printText(std::string(100, 'w'));  // longer than a row: runs on
  EXPECT_EQ(row(11), std::string(20, 'w'));
}

TEST_F(ScreenTest, AnItemAfterAFullRowStartsOnTheNextRowEvenWhenEmptyTextsComeBetween) {
  console.locate(2, 1);
  console.printText(k80);
  console.printText("");
  EXPECT_EQ(cursor(), (Cursor{2, 80, true}));
  console.printNumber(5);
  EXPECT_EQ(row(3), " 5");
}

TEST_F(ScreenTest, TabToAndSpacesWriteBlanksInTheCurrentColours) {
  fillRow(5, 'x');
  fillRow(6, 'x');
  console.locate(5, 45);
  console.setColor(2, 1);
  console.tabTo(40);
  EXPECT_EQ(cursor(), (Cursor{6, 40, false}));
  EXPECT_EQ(row(6), std::string(39, ' ') + std::string(41, 'x'));
  EXPECT_EQ(screen().cell(6, 39), (Cell{' ', 2, 1, false}));

  console.tabTo(40);
  EXPECT_EQ(cursor(), (Cursor{6, 40, false}));
  console.tabTo(120);  // 120 is column 40 again
  EXPECT_EQ(cursor(), (Cursor{6, 40, false}));
  console.tabTo(-3);
  EXPECT_EQ(cursor(), (Cursor{7, 1, false}));

  console.spaces(0);
  console.spaces(-2);
  EXPECT_EQ(cursor(), (Cursor{7, 1, false}));
  console.spaces(85);
  EXPECT_EQ(cursor(), (Cursor{7, 6, false}));
}

TEST_F(ScreenTest, ATabCharacterMovesToTheNextColumnAfterAMultipleOf8) {
  struct {
    int from;
    int to;
  } cases[] = {{1, 9}, {8, 9}, {9, 17}, {17, 25}, {73, 81}};
  for (auto c : cases) {
    console.locate(1, c.from);
    console.printText("\t");
    EXPECT_EQ(cursor().logicalColumn(), c.to) << "from " << c.from;
  }
}

TEST_F(ScreenTest, ControlCodesMoveTheCursorWithinTheirLimits) {
  struct {
    int row, column;
    char code;
    Cursor expected;
  } cases[] = {
      {5, 80, 28, {6, 1, false}},  {24, 80, 28, {24, 80, false}}, {5, 10, 28, {5, 11, false}},
      {5, 1, 29, {4, 80, false}},  {1, 1, 29, {1, 1, false}},     {5, 10, 30, {4, 10, false}},
      {1, 10, 30, {1, 10, false}}, {5, 10, 31, {6, 10, false}},   {24, 10, 31, {24, 10, false}},
      {9, 9, 11, {1, 1, false}},   {9, 9, 13, {10, 1, false}},    {9, 9, 10, {10, 1, false}},
  };
  for (auto c : cases) {
    console.locate(c.row, c.column);
    console.printText(std::string(1, c.code));
    EXPECT_EQ(cursor(), c.expected) << "code " << int(c.code) << " at " << c.row << "," << c.column;
  }
}

TEST_F(ScreenTest, OtherLowCodesArePrintableGlyphs) {
  console.locate(1, 1);
  console.printText("\x10\x11\x18\x19");
  EXPECT_EQ(row(1), "►◄↑↓");
}

TEST_F(ScreenTest, FormFeedBlanksRows1To24AndKeepsRow25) {
  fillRow(3, 'a');
  fillRow(25, 'z');
  console.setColor(7, 1);
  console.printText("\x0c");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(screen().cell(3, 1).background, 1);
  EXPECT_EQ(row(25), std::string(80, 'z'));
  EXPECT_EQ(cursor(), (Cursor{1, 1, false}));
}

TEST_F(ScreenTest, TheBellRingsWithoutMovingTheCursor) {
  console.locate(4, 4);
  console.printText("\a");
  EXPECT_EQ(platform.bells(), 1);
  EXPECT_EQ(cursor(), (Cursor{4, 4, false}));
}

TEST_F(ScreenTest, ColoursAboveTheirRangesBlinkOrFoldIntoTheEightBackgrounds) {
  console.setColor(22);
  console.printText("a");
  console.setColor(7, 12);
  console.printText("b");
  console.setColor(std::nullopt, std::nullopt, 3);
  console.printText("c");
  EXPECT_EQ(screen().cell(1, 1), (Cell{'a', 6, 0, true}));
  EXPECT_EQ(screen().cell(1, 2), (Cell{'b', 7, 4, false}));
  EXPECT_EQ(screen().cell(1, 3), (Cell{'c', 7, 4, false}));
  EXPECT_EQ(screen().colors(), (Colors{7, 12, 3}));
}

TEST_F(ScreenTest, ClearScreenBlanksAll25RowsInTheCurrentBackground) {
  fillRow(25, 'z');
  console.setColor(7, 1);
  console.clearScreen();
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(screen().cell(r, c), (Cell{' ', 7, 1, false}));
  }
  EXPECT_EQ(cursor(), (Cursor{1, 1, false}));
}

TEST_F(ScreenTest, OutOfRangeArgumentsFailWithCode5AndChangeNothing) {
  auto code5 = [](auto action) {
    try {
      action();
    } catch (const Failure& failure) {
      return failure.code() == FailureCode::IllegalFunctionCall;
    }
    return false;
  };
  EXPECT_TRUE(code5([&] { console.setColor(32); }));
  EXPECT_TRUE(code5([&] { console.setColor(-1); }));
  EXPECT_TRUE(code5([&] { console.setColor(7, 16); }));
  EXPECT_TRUE(code5([&] { console.setColor(7, 0, 16); }));
  EXPECT_TRUE(code5([&] { console.locate(0, 1); }));
  EXPECT_TRUE(code5([&] { console.locate(26, 1); }));
  EXPECT_TRUE(code5([&] { console.locate(1, 81); }));
  EXPECT_EQ(screen().colors(), (Colors{7, 0, 0}));
  console.setColor(31, 15, 15);
  console.locate(25, 80);
}

TEST_F(ScreenTest, PrintUsingFillsTheStatusTemplate) {
  struct {
    std::string text;
    float number;
    std::string expected;
  } cases[] = {
      {"OHIO", 49, "      State: OHIO" + std::string(43, ' ') + " Balls: 49"},
      {std::string(50, 'N'), 7, "      State: " + std::string(47, 'N') + " Balls:  7"},
      {"", 100, "      State: " + std::string(47, ' ') + " Balls: %100"},
      {"", 30.5f, "      State: " + std::string(47, ' ') + " Balls: 31"},
      {"", -5, "      State: " + std::string(47, ' ') + " Balls: -5"},
      {"", -15, "      State: " + std::string(47, ' ') + " Balls: %-15"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatUsing(kStatusTemplate, c.text, c.number), c.expected);

  console.locate(17, 1);
  console.printUsing(kStatusTemplate, "OHIO", 49);
  EXPECT_EQ(cursor(), (Cursor{17, 71, false}));
}

TEST_F(ScreenTest, ScreenChangesReachThePlatformOnlyAtAWait) {
  platform.type("a");
  console.printText("hello");
  EXPECT_EQ(platform.showCount(), 0);
  console.waitKey();
  EXPECT_EQ(platform.showCount(), 0);  // a key was waiting: no wait, no show
  EXPECT_THROW(console.waitKey(), testing::ScriptExhausted);
  EXPECT_EQ(platform.showCount(), 1);
  EXPECT_EQ(rowText(platform.shown(), 1).substr(0, 5), "hello");
  EXPECT_THROW(console.waitKey(), testing::ScriptExhausted);
  EXPECT_EQ(platform.showCount(), 1);  // nothing changed: nothing shown again
}

}  // namespace
}  // namespace drawmate
