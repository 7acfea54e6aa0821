// The winning numbers entry: the panel and its strip, the question, what a
// confirmed entry counts and saves, and what CANCEL and a refused entry
// leave behind.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "draws_harness.h"

namespace drawmate {
namespace {

using testing::readFile;
using testing::rowText;
using testing::screenText;

class EntryTest : public testing::DrawsTest {
 protected:
  std::vector<int> countsOf(std::initializer_list<int> balls) const {
    std::vector<int> counts;
    for (int ball : balls) counts.push_back(static_cast<int>(program.data.callCounts[ball]));
    return counts;
  }
  bool noWinningNumbers() const { return program.winningNumbers == BallTable{}; }
};

TEST_F(EntryTest, ThePanelShowsTheStripWithTheBonusMarkerAndTheKeypadOnRed) {
  setGame(49, "NO");
  open("E");
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "entry-panel");
  // The frame's background 12 is held as the red it shows as.
  EXPECT_EQ(snapshot(0).cell(10, 36), (Cell{0xDA, 7, 4, false}));
  EXPECT_EQ(snapshot(0).colors(), (Colors{15, 0, 0}));
}

TEST_F(EntryTest, SixNumbersStandInTheSlotsAndTheQuestionFollows) {
  setGame(49, "NO");
  open("E");
  take({3, 9, 17, 28, 44, 49});
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "entry-six-numbers-asked");
  EXPECT_EQ(snapshot(0).cursor(), (Cursor{20, 53, false}));
  EXPECT_EQ(program.bonusNumber, 0);
}

TEST_F(EntryTest, WithABonusBallTheSeventhNumberStandsAboveBonusAndOnlyThenTheQuestion) {
  setGame(49, "YES");
  program.bonusNumber = 0;
  open("E");
  take({3, 9, 17, 28, 44, 49});
  platform.pause();
  take({12});
  platform.pause();
  runUntilIdle();
  EXPECT_EQ(rowText(snapshot(0), 20).find("Is everything"), std::string::npos);
  EXPECT_SCREEN(snapshot(1), "entry-bonus-number-asked");
  EXPECT_EQ(program.bonusNumber, 12);
}

TEST_F(EntryTest, ALowerCaseYesDrawsNoBonusBall) {
  setGame(49, "yes");
  program.bonusNumber = 7;
  open("E");
  take({1, 2, 3, 4, 5, 6});
  platform.pause();
  runUntilIdle();
  EXPECT_NE(rowText(snapshot(0), 20).find("Is everything correct?"), std::string::npos);
  EXPECT_EQ(program.bonusNumber, 7);
}

std::string countLine(int count) {
  return " " + std::to_string(count) + " \r\n";
}

// Balls taken twice count once; the file is rewritten with the moment of
// the save and read back, and the chart shows the new counts.
TEST_F(EntryTest, AConfirmedEntryCountsEachBallOnceSavesTheFileAndReadsItBack) {
  setGame(25, "NO");
  program.data.callCounts[5] = 2;
  program.data.savedTime = "old";
  platform.setTime({2024, 12, 31, 23, 59, 59, 75});
  open("E");
  take({5, 5, 1, 25, 1, 7});
  platform.type("y");
  platform.pause();
  platform.type("V");
  platform.pause();
  runUntilIdle();

  std::string expected = " 25 \r\nOHIO\r\nNO\r\n12-31-2024\r\n24:00:00\r\n";
  for (int ball = 1; ball <= 25; ++ball) {
    const int count = ball == 5 ? 3 : (ball == 1 || ball == 7 || ball == 25) ? 1 : 0;
    expected += countLine(count);
  }
  EXPECT_EQ(readFile("drawmate.dat"), expected);
  EXPECT_EQ(program.data.savedTime, "24:00:00");
  EXPECT_EQ(program.data.savedDate, "12-31-2024");
  EXPECT_NE(screenText(snapshot(0)).find("State: OHIO"), std::string::npos);
  EXPECT_EQ(rowText(snapshot(1), 5).substr(0, 12), "  1       1 ");
  EXPECT_EQ(rowText(snapshot(1), 6).substr(0, 12), "  5       3 ");
  // The numbers stay for the ticket check.
  EXPECT_EQ(program.winningNumbers[5], 5);
  EXPECT_EQ(program.winningNumbers[2], 0);
}

TEST_F(EntryTest, ABonusNumberEqualToOneOfTheSixCountsOnce) {
  setGame(49, "YES");
  open("E");
  take({10, 11, 12, 13, 14, 15, 12});
  platform.type("Y");
  runUntilIdle();
  EXPECT_EQ(countsOf({10, 11, 12, 13, 14, 15, 16}), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(program.bonusNumber, 12);
  EXPECT_EQ(program.data.bonusBall, "YES");
}

TEST_F(EntryTest, AnyOtherAnswerStartsAFreshEmptyEntryThatDoesNotActOnTheAnswer) {
  setGame(49, "NO");
  open("E");
  platform.pause();
  take({2, 3, 4, 5, 6, 7});
  platform.press(Key::Down);  // the answer: an arrow, shown as its two characters
  panelStarts();
  platform.pause();
  take({8, 9, 10, 11, 12, 13});
  platform.type("Y");
  runUntilIdle();
  EXPECT_EQ(screenText(snapshot(1)), screenText(snapshot(0)));
  EXPECT_EQ(countsOf({7, 8, 13}), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(program.winningNumbers[2], 0);
  EXPECT_EQ(program.winningNumbers[13], 13);
}

TEST_F(EntryTest, CancelCountsAndSavesNothingEmptiesTheNumbersAndKeepsTheBonus) {
  setGame(49, "YES");
  program.bonusNumber = 33;
  open("E");
  take({4, 5, 6});
  platform.press(Key::Up);
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "main-menu-ohio-49");
  EXPECT_TRUE(noWinningNumbers());
  EXPECT_EQ(program.bonusNumber, 33);
  EXPECT_EQ(program.data.callCounts, BallTable{});
  EXPECT_FALSE(std::filesystem::exists("drawmate.dat"));
}

TEST_F(EntryTest, ASecondConfirmedEntryRaisesTheCountsOfItsOwnNumbersOnly) {
  setGame(49, "NO");
  open("E");
  take({1, 2, 3, 4, 5, 6});
  platform.type("y");
  platform.type("E");
  panelStarts();
  take({4, 5, 6, 7, 8, 9});
  platform.type("y");
  runUntilIdle();
  EXPECT_EQ(countsOf({1, 3, 4, 6, 7, 9, 10}), (std::vector<int>{1, 1, 2, 2, 1, 1, 0}));
  EXPECT_EQ(program.winningNumbers[1], 0);
  EXPECT_EQ(program.winningNumbers[9], 9);
}

// Without a game the panel offers 1 and 0, neither of which is taken: the
// strip stays empty, the question never comes, and only CANCEL leaves.
TEST_F(EntryTest, WithoutAGameNoNumberIsTakenAndOnlyCancelLeaves) {
  setGame(0, "");
  open("E");
  platform.pause();
  for (int press = 0; press < 8; ++press) {
    platform.press(Key::Down);
    platform.press(Key::Left);
  }
  platform.pause();
  platform.press(Key::Up);
  runUntilIdle();
  EXPECT_EQ(rowText(snapshot(1), 6), rowText(snapshot(0), 6));
  EXPECT_EQ(rowText(snapshot(1), 20), std::string(80, ' '));
  EXPECT_FALSE(std::filesystem::exists("drawmate.dat"));
  EXPECT_NE(screenText(screen()).find("Enter Winning Numbers"), std::string::npos);
}

// The save runs in a child process under a file-size limit that the new
// file exceeds; the child reports what it saw in its exit status.
TEST_F(EntryTest, AFailedSaveLeadsToTheTitleWithTheCountsRaisedAndTheOldFileWhole) {
  std::string oldFile = " 25 \r\nOHIO\r\nNO\r\n01-02-2024\r\n10:00:00\r\n";
  for (int ball = 1; ball <= 25; ++ball) oldFile += countLine(2);
  testing::writeFile("drawmate.dat", oldFile);
  open("E");
  take({1, 2, 3, 4, 5, 6});
  platform.type("y");
  platform.pause();
  platform.type(" ");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{20, 20};
    setrlimit(RLIMIT_FSIZE, &limit);
    runUntilIdle();
    const bool onTitle = testing::matchesFixture(snapshot(0), "title-screen");
    const bool raised = countsOf({1, 6, 7}) == std::vector<int>{3, 3, 2};
    const bool onMenu = screenText(screen()).find("Enter Winning Numbers") != std::string::npos;
    _exit((onTitle ? 0 : 1) | (raised ? 0 : 2) | (onMenu ? 0 : 4));
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no title, 2: counts not raised, 4: no menu after it";
  EXPECT_EQ(readFile("drawmate.dat"), oldFile);
}

// A hand-edited ball count above 65 offers values the tables cannot hold:
// they are refused like any value out of range.
TEST_F(EntryTest, AValueAboveTheTablesIsRefused) {
  setGame(70, "NO");
  open("E");
  platform.press(Key::Left);  // 70
  platform.press(Key::Down);
  platform.press(Key::Left);  // 69
  platform.press(Key::Down);
  platform.pause();
  platform.press(Key::Up);
  runUntilIdle();
  EXPECT_EQ(snapshot(0).cell(6, 18).code, ' ');
  EXPECT_EQ(snapshot(0).cell(6, 23).code, ' ');
  EXPECT_TRUE(noWinningNumbers());
}

}  // namespace
}  // namespace drawmate
