// The analyzer: the ranking on the call counts, the random top-up, the
// screen and the analyzed printout.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "program_harness.h"

namespace drawmate {
namespace {

using testing::cellCodes;

// Plays the analyzer through scripted keys and reads its numbers back from the screen: the most
// called balls in rank order, then random ones up to six, or up to the size of a smaller game. A
// table of cases checks the selection, each in a program of its own, while the other tests use the
// fixture's program for the panel, the cancel key, the printout and a failing printer. Tests set
// the game and queue the keys before the run, because nothing is played until then.
struct SelectionCase {
  const char* name;
  // A float, so that a case can hold a hand-edited value such as 1e30.
  float ballCount;
  // Holds only the balls with a count; the rest stay uncalled.
  std::map<int, float> counts;
  // The N chosen on the panel; fewer analyzed numbers result when fewer balls qualify.
  int wanted;
  std::vector<int> analyzed;  // the first slots, in rank order
  int setSize;                // analyzed and random numbers together
};

class AnalyzerTest : public testing::ProgramTest {
 protected:
  // Writes only the counts it is given and does not clear others.
  void setGame(float ballCount, const std::map<int, float>& counts = {}) {
    program.data.stateName = "Ohio";
    program.data.ballCount = ballCount;
    for (const auto& [ball, count] : counts) program.data.callCounts[ball] = count;
  }

  // Opens the analyzer from the menu, takes N and looks at the result.
  void chooseN(int wanted) {
    platform.type("a");
    // The panel starts at N 1 and each Right adds one, so N 4 takes three presses. Down accepts
    // it, and the pause sees the result while the print question still waits, so the caller must
    // queue an answer next.
    for (int step = 1; step < wanted; ++step) platform.press(Key::Right);
    platform.press(Key::Down);
    platform.pause();
  }

  // Starts from the title and runs the whole script, so it is called once per test; tests with
  // several rounds call chooseN instead.
  void analyze(int wanted, const KeyEvent& answer = KeyEvent::character('n')) {
    platform.type(" ");
    chooseN(wanted);
    platform.press(answer);
    runUntilIdle();
  }

  // The numbers in the six slots of row 6, left to right.
  static std::vector<int> slots(const Screen& screen) {
    std::vector<int> numbers;
    // Six slots of four characters start at columns 17, 22, 27, 32, 37 and 42. Blank ones are
    // skipped, because stoi throws on text without digits, so a small game gives a shorter list.
    for (int column = 17; column <= 42; column += 5) {
      const std::string slot = cellCodes(screen, 6, column, 4);
      if (slot != "    ") numbers.push_back(std::stoi(slot));
    }
    return numbers;
  }

  // Each number has a space on both sides, as on paper: 3, 7, 9 gives " 3  7  9 ".
  static std::string numberItems(const std::vector<int>& numbers) {
    std::string items;
    for (int number : numbers) items += " " + std::to_string(number) + " ";
    return items;
  }
};

// In the tie case balls 11 and 20 both have 8 calls, so 11 comes first, then 20, then 4 with 2
// calls, and three random numbers make six. With three called balls and N 5 the game is used up at
// 3, 2, 1 and no random number follows.
const std::vector<SelectionCase> kSelectionCases{
    {"no ball called: six random numbers", 42, {}, 3, {}, 6},
    {"rank 4 finds nothing", 42, {{3, 5}, {7, 5}, {9, 4}}, 4, {3, 7, 9}, 6},
    {"a tie goes to the lower ball", 42, {{20, 8}, {11, 8}, {4, 2}}, 3, {11, 20, 4}, 6},
    {"descending counts, whatever the ball order", 42, {{1, 2}, {2, 10}, {3, 5}}, 3, {2, 3, 1}, 6},
    {"1001 calls never, exactly 1000 as rank 1",
     42,
     {{5, 1001}, {30, 1000}, {2, 7}},
     3,
     {30, 2},
     6},
    {"N 5 with five called balls",
     42,
     {{8, 1}, {16, 2}, {24, 3}, {32, 4}, {40, 5}, {41, 1}},
     5,
     {40, 32, 24, 16, 8},
     6},
    {"N 1 takes the most called ball only", 42, {{8, 1}, {16, 2}}, 1, {16}, 6},
    {"a negative count is never chosen", 42, {{6, -3}, {9, 1}}, 2, {9}, 6},
    {"balls past the game are not scanned", 30, {{31, 9}, {12, 1}}, 2, {12}, 6},
    {"a hand-edited count above 65 scans to ball 65", 1e30f, {{65, 3}}, 1, {65}, 6},
    {"a game of 3 balls gives 3 numbers", 3, {}, 2, {}, 3},
    {"a game of 3 called balls and N 5", 3, {{1, 1}, {2, 2}, {3, 3}}, 5, {3, 2, 1}, 3},
    {"no game yet: no number at all", 0, {}, 5, {}, 0},
};

TEST_F(AnalyzerTest, TheSelectionTakesTheMostCalledBallsAndTopsUpWithDifferentRandomOnes) {
  for (const SelectionCase& selection : kSelectionCases) {
    SCOPED_TRACE(selection.name);
    // A fresh platform, console and program keep one case's counts and keys out of the next.
    testing::HeadlessPlatform headless;
    Console runConsole{headless};
    Program run{runConsole};
    run.data.ballCount = selection.ballCount;
    for (const auto& [ball, count] : selection.counts) run.data.callCounts[ball] = count;
    headless.type(" a");
    for (int step = 1; step < selection.wanted; ++step) headless.press(Key::Right);
    headless.press(Key::Down);
    // No answer to the print question is queued, so the script runs out there and the numbers are
    // still on the screen.
    EXPECT_THROW(runProgram(run), testing::ScriptExhausted);

    const std::vector<int> set = slots(headless.shown());
    // This must stop the test on a mismatch: the range built next would run past the end of a
    // shorter set.
    ASSERT_EQ(set.size(), static_cast<std::size_t>(selection.setSize));
    EXPECT_EQ(
        std::vector<int>(set.begin(), set.begin() + static_cast<long>(selection.analyzed.size())),
        selection.analyzed);
    EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), set.size()) << numberItems(set);
    for (int number : set) {
      EXPECT_GE(number, 1);
      // The bound is compared as float and capped at 65, the last ball of the tables, which also
      // covers the 1e30 case.
      EXPECT_LE(static_cast<float>(number), std::min(selection.ballCount, 65.0f));
    }
  }
}

// Five called balls of six leave only ball 6 for the top-up; one called
// ball leaves five random numbers, which must be the other five balls.
TEST_F(AnalyzerTest, ARandomNumberNeverRepeatsAnAnalyzedPick) {
  setGame(6, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  platform.type(" ");
  for (int round = 0; round < 10; ++round) {
    // Goes through N 1 to 5 twice. The n returns to the menu, where the next round begins, so the
    // title's key is typed once only.
    chooseN(round % 5 + 1);
    platform.type("n");
  }
  runUntilIdle();
  for (std::size_t round = 0; round < 10; ++round) {
    const std::vector<int> set = slots(snapshot(round));
    // At most six slots are read, so six different values also prove that none repeats.
    EXPECT_EQ(std::set<int>(set.begin(), set.end()), (std::set<int>{1, 2, 3, 4, 5, 6}))
        << "round " << round << ":" << numberItems(set);
  }
}

TEST_F(AnalyzerTest, ThePanelAsksForNWithItsHintAtColumn20) {
  setGame(42);
  platform.type(" a");
  platform.pause();
  platform.press(Key::Up);
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "analyzer-panel");
}

TEST_F(AnalyzerTest, ThePicksStandInRankOrderWithTheRandomOnesAfterThemAndTheBox) {
  // N is 4 but only three balls have calls, so the random numbers begin in the fourth slot; 3
  // precedes 7 on equal counts.
  setGame(42, {{3, 5}, {7, 5}, {9, 4}});
  analyze(4);
  EXPECT_SCREEN(snapshot(0), "analyzer-3-7-9-and-three-random");
}

TEST_F(AnalyzerTest, CancelReturnsToTheMenuAtOnce) {
  setGame(42, {{3, 5}});
  platform.type(" a");
  // Moves N to 2 first, so cancelling is checked after a change as well.
  platform.press(Key::Right);
  platform.press(Key::Up);
  runUntilIdle();
  EXPECT_EQ(cellCodes(screen(), 4, 24, 33), "  $$$   DrawMate  Lottery   $$$  ");  // the menu
  EXPECT_TRUE(platform.printJobs().empty());
}

// The title line and the numbers each end with a character 13 before the
// line end: an empty line after each on paper. The random numbers come in
// ascending order.
TEST_F(AnalyzerTest, YPrintsTheAnalyzedPrintoutWithTheRandomNumbersAscending) {
  setGame(42, {{3, 5}, {7, 5}, {9, 4}});
  analyze(4, KeyEvent::character('Y'));
  std::vector<int> random = slots(snapshot(0));
  // The first three slots are the analyzed 3, 7 and 9, which print in rank order; only the rest is
  // sorted for the comparison.
  random.erase(random.begin(), random.begin() + 3);
  std::sort(random.begin(), random.end());
  // Guards the index that follows, which would be out of range with no job.
  ASSERT_EQ(platform.printJobs().size(), 1u);
  EXPECT_EQ(platform.printJobs()[0],
            "  Analyzed Printout\r\n\r\n 3  7  9 " + numberItems(random) + "\r\n\r\n");
}

TEST_F(AnalyzerTest, WithNoCallsThePrintoutListsSixRandomNumbersAscending) {
  setGame(42);
  analyze(2, KeyEvent::character('y'));
  // Without calls all six numbers are random, so the whole set is sorted.
  std::vector<int> set = slots(snapshot(0));
  std::sort(set.begin(), set.end());
  ASSERT_EQ(platform.printJobs().size(), 1u);
  EXPECT_EQ(platform.printJobs()[0], "  Analyzed Printout\r\n\r\n" + numberItems(set) + "\r\n\r\n");
}

TEST_F(AnalyzerTest, EveryOtherKeyAtThePrintQuestionReturnsWithoutPrinting) {
  setGame(42, {{3, 5}});
  platform.type(" ");
  for (const KeyEvent& key :
       {KeyEvent::character('n'), KeyEvent::special(Key::Left), KeyEvent::special(Key::Down),
        KeyEvent::character('\r'), KeyEvent::character('\x1b')}) {
    // Each key must lead back to the menu, or the next round's keys would go to the wrong screen.
    chooseN(1);
    platform.press(key);
  }
  runUntilIdle();
  EXPECT_TRUE(platform.printJobs().empty());
  EXPECT_EQ(cellCodes(screen(), 4, 24, 33), "  $$$   DrawMate  Lottery   $$$  ");  // the menu
}

TEST_F(AnalyzerTest, AFailingPrinterLeadsToTheTitleScreenAndLeavesTheDataFileAlone) {
  // The game comes from this file rather than setGame: five heading lines, then one count per
  // ball, here 0 to 6 in turn.
  std::string file = " 42 \r\nOhio\r\nNO\r\n01-02-2024\r\n10:00:00\r\n";
  for (int ball = 1; ball <= 42; ++ball) file += " " + std::to_string(ball % 7) + " \r\n";
  testing::writeFile("DRAWMATE.DAT", file);
  // Set before analyze, which runs the script to its end.
  platform.failPrinting(FailureCode::OutOfPaper);
  analyze(3, KeyEvent::character('y'));
  EXPECT_SCREEN(screen(), "title-screen");
  EXPECT_TRUE(platform.printJobs().empty());
  EXPECT_EQ(testing::readFile("DRAWMATE.DAT"), file);
}

}  // namespace
}  // namespace drawmate
