// The quick picks: the box and its two questions, the picks with and
// without repeats between them, and the quick-pick printout.
#include <set>
#include <string>
#include <vector>

#include "program_harness.h"

namespace drawmate {
namespace {

using testing::cellCodes;

constexpr int kFirstPickRow = 8;

class QuickPicksTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    program.data.stateName = "Ohio";
    program.data.ballCount = 42;
  }

  // From the menu to the picks, looked at before the print question is
  // answered.
  void drawPicks(const std::string& distinct, const std::string& count) {
    platform.type("r" + distinct + count + "\r");
    platform.pause();
  }

  void drawAndAnswer(const std::string& distinct, const std::string& count,
                     const std::string& answer) {
    platform.type(" ");
    drawPicks(distinct, count);
    platform.type(answer);
    runUntilIdle();
  }

  // The six numbers of the pick on `row`, or none for an empty row.
  static std::vector<int> pick(const Screen& screen, int row) {
    std::vector<int> numbers;
    for (int column = 28; column < 52; column += 4) {
      const std::string cell = cellCodes(screen, row, column, 4);
      if (cell != "    ") numbers.push_back(std::stoi(cell));
    }
    return numbers;
  }

  static int pickCount(const Screen& screen) {
    int picks = 0;
    while (picks < 8 && !pick(screen, kFirstPickRow + picks).empty()) ++picks;
    return picks;
  }

  // What a pick's row shows is what its printed line holds.
  static std::string printedPicks(const Screen& screen) {
    std::string lines;
    for (int row = kFirstPickRow; row < kFirstPickRow + pickCount(screen); ++row) {
      lines += cellCodes(screen, row, 28, 24) + "\r\n";
    }
    return lines;
  }

  static bool allWithin1To42(const std::vector<int>& numbers) {
    for (int number : numbers) {
      if (number < 1 || number > 42) return false;
    }
    return true;
  }
};

TEST_F(QuickPicksTest, TheBoxAndTheFirstQuestionInTheirColours) {
  platform.type(" r");
  platform.pause();
  platform.type("n1\r\r");
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "quick-picks-box");
  EXPECT_EQ(snapshot(0).colors().border, 0);
}

TEST_F(QuickPicksTest, OnlyYOrNAnswersTheFirstQuestion) {
  platform.type(" r");
  platform.pause();
  platform.type("q\r7");
  platform.press(Key::Left);
  platform.pause();
  platform.type("n");
  platform.pause();
  runUntilIdle();
  EXPECT_EQ(snapshot(1), snapshot(0));
  EXPECT_EQ(cellCodes(snapshot(2), 18, 23, 24), "All numbers different? N");
  EXPECT_EQ(snapshot(2).cursor(), (Cursor{20, 65, false}));
}

// Each refused count is asked again at row 20, column 20, over the old
// answer; a bad answer goes through the console's "Redo from start".
TEST_F(QuickPicksTest, CountsOutside1To6AreAskedForAgain) {
  platform.type(" ry0\r-1\r7\r6.4\r\r");
  platform.pause();
  platform.type("abc\r");
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "quick-picks-refused-counts");
  EXPECT_SCREEN(snapshot(1), "quick-picks-redo-from-start");
}

TEST_F(QuickPicksTest, AFractionalCountIsRoundedHalfToEven) {
  struct Case {
    const char* count;
    int picks;
  };
  platform.type(" ");
  for (const Case& accepted :
       {Case{"2.5", 2}, Case{"5.5", 6}, Case{"3.5", 4}, Case{"0.3", 0}, Case{"1", 1}}) {
    drawPicks("y", accepted.count);
    platform.type("n");
  }
  runUntilIdle();
  int index = 0;
  for (int expected : {2, 6, 4, 0, 1}) {
    SCOPED_TRACE(expected);
    const Screen& picks = snapshot(static_cast<std::size_t>(index++));
    EXPECT_EQ(pickCount(picks), expected);
    EXPECT_EQ(cellCodes(picks, 5, 61, 14), " Print These? ");
  }
}

TEST_F(QuickPicksTest, YKeepsAll36NumbersDifferent) {
  drawAndAnswer("y", "6", "n");
  EXPECT_SCREEN(snapshot(0), "quick-picks-6-all-different");
  std::vector<int> all;
  for (int row = kFirstPickRow; row < kFirstPickRow + 6; ++row) {
    const std::vector<int> numbers = pick(snapshot(0), row);
    ASSERT_EQ(numbers.size(), 6u);
    all.insert(all.end(), numbers.begin(), numbers.end());
  }
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 36u);
  EXPECT_TRUE(allWithin1To42(all));
}

TEST_F(QuickPicksTest, NKeepsTheNumbersDifferentWithinEachPickOnly) {
  drawAndAnswer("N", "6", "n");
  std::multiset<int> all;
  for (int row = kFirstPickRow; row < kFirstPickRow + 6; ++row) {
    const std::vector<int> numbers = pick(snapshot(0), row);
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u) << "row " << row;
    EXPECT_TRUE(allWithin1To42(numbers));
    all.insert(numbers.begin(), numbers.end());
  }
  EXPECT_LT(std::set<int>(all.begin(), all.end()).size(), 36u);  // this run repeats some
}

TEST_F(QuickPicksTest, TheNumbersComeFrom1To42WhateverTheGame) {
  program.data.ballCount = 25;
  drawAndAnswer("y", "6", "n");
  std::vector<int> all;
  for (int row = kFirstPickRow; row < kFirstPickRow + 6; ++row) {
    for (int number : pick(snapshot(0), row)) all.push_back(number);
  }
  EXPECT_TRUE(allWithin1To42(all));
  EXPECT_GT(*std::max_element(all.begin(), all.end()), 25);
}

// The heading keeps the name as stored; each pick is one line of six, four
// columns a number, and two characters 13 and a line end close the job.
TEST_F(QuickPicksTest, ALowerCaseYPrintsEveryPickAsItStands) {
  program.data.stateName = "ohio";
  drawAndAnswer("y", "6", "y");
  ASSERT_EQ(platform.printJobs().size(), 1u);
  EXPECT_EQ(platform.printJobs()[0], "The ohio Lottery\r\nPrinting Quick Picks...\r\n" +
                                         printedPicks(snapshot(0)) + "\r\n\r\n\r\n");
  EXPECT_EQ(pickCount(snapshot(0)), 6);
}

// Neither a game smaller than the 36 numbers drawn nor one not set up yet
// cuts the printout short.
TEST_F(QuickPicksTest, ASmallGameOrNoGameYetPrintsAllSixPicksToo) {
  for (float ballCount : {30.0f, 0.0f}) {
    program.data.ballCount = ballCount;
    drawAndAnswer("y", "6", "y");
  }
  ASSERT_EQ(platform.printJobs().size(), 2u);
  for (std::size_t run = 0; run < 2; ++run) {
    EXPECT_EQ(pickCount(snapshot(run)), 6);
    EXPECT_EQ(platform.printJobs()[run], "The Ohio Lottery\r\nPrinting Quick Picks...\r\n" +
                                             printedPicks(snapshot(run)) + "\r\n\r\n\r\n");
  }
}

TEST_F(QuickPicksTest, NoPickPrintsTheHeadingsAndTheThreeLineEnds) {
  program.data.ballCount = 0;  // before the first setup
  drawAndAnswer("n", "0.3", "y");
  ASSERT_EQ(platform.printJobs().size(), 1u);
  EXPECT_EQ(platform.printJobs()[0], "The Ohio Lottery\r\nPrinting Quick Picks...\r\n\r\n\r\n\r\n");
}

TEST_F(QuickPicksTest, EveryKeyButALowerCaseYReturnsWithoutPrinting) {
  platform.type(" ");
  for (const char* key : {"Y", "n", "\r"}) {
    drawPicks("y", "2");
    platform.type(key);
  }
  runUntilIdle();
  EXPECT_TRUE(platform.printJobs().empty());
  EXPECT_EQ(cellCodes(screen(), 4, 24, 33), "  $$$   DrawMate  Lottery   $$$  ");  // the menu
}

TEST_F(QuickPicksTest, ASecondRunStartsFromEmptyTables) {
  platform.type(" ");
  drawPicks("y", "6");
  platform.type("y");
  drawPicks("y", "6");
  platform.type("y");
  runUntilIdle();
  ASSERT_EQ(platform.printJobs().size(), 2u);
  EXPECT_EQ(pickCount(snapshot(1)), 6);
  EXPECT_EQ(platform.printJobs()[1], "The Ohio Lottery\r\nPrinting Quick Picks...\r\n" +
                                         printedPicks(snapshot(1)) + "\r\n\r\n\r\n");
}

TEST_F(QuickPicksTest, AFailingPrinterLeadsToTheTitleScreenAndLeavesTheDataFileAlone) {
  std::string file = " 42 \r\nOhio\r\nNO\r\n01-02-2024\r\n10:00:00\r\n";
  for (int ball = 1; ball <= 42; ++ball) file += " 1 \r\n";
  testing::writeFile("DRAWMATE.DAT", file);
  platform.failPrinting(FailureCode::DeviceUnavailable);
  drawAndAnswer("y", "3", "y");
  EXPECT_SCREEN(screen(), "title-screen");
  EXPECT_TRUE(platform.printJobs().empty());
  EXPECT_EQ(testing::readFile("DRAWMATE.DAT"), file);
}

}  // namespace
}  // namespace drawmate
