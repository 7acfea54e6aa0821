// The ticket check: its panel, the question that keeps the ticket on N, the
// comparison with this week's numbers, the win screen and its tune.
#include "draws/ticket_check.h"

#include <chrono>
#include <cmath>

#include "draws_harness.h"

namespace drawmate {
namespace {

using namespace std::chrono;
using testing::rowText;
using testing::screenText;

class TicketTest : public testing::DrawsTest {
 protected:
  void SetUp() override { setGame(49, "YES"); }

  void winning(std::initializer_list<int> balls, float bonus = 0) {
    for (int ball : balls) program.winningNumbers[ball] = static_cast<float>(ball);
    program.bonusNumber = bonus;
  }

  // Runs one check on its own, from its panel to its end: the screen it
  // leaves is the last it drew (the win screen when there was one).
  void check(const std::vector<int>& ticket) {
    panelStarts();
    take(ticket);
    platform.type("Y");
    ticketCheck(program);
  }

  bool won() const { return !platform.tones().empty(); }
  // The count announced in row 4, columns 43 to 45.
  std::string announced() const {
    std::string text;
    for (int column = 43; column <= 45; ++column) text += console.screen().cell(4, column).code;
    return text;
  }
  std::string matchedRow() const { return rowText(console.screen(), 8); }
};

TEST_F(TicketTest, ThePanelHasItsOwnHintSpellingAndLabelAndNoBonusMarker) {
  open("C");
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "ticket-panel");
}

// N keeps the six numbers and the question; a seventh ENTER takes a number
// without showing it and asks again, and Y compares all seven.
TEST_F(TicketTest, AnsweringNKeepsTheTicketAndASeventhNumberIsComparedWithTheRest) {
  winning({1, 2, 3, 40, 41, 42});
  take({1, 2, 3, 20, 21, 22});
  platform.type("n");
  platform.pause();
  take({40});
  platform.pause();
  platform.type("Y");
  ticketCheck(program);
  EXPECT_SCREEN(snapshot(0), "ticket-answered-n");
  EXPECT_EQ(rowText(snapshot(1), 6), rowText(snapshot(0), 6));
  EXPECT_NE(rowText(snapshot(1), 20).find("Is everything correct? N"), std::string::npos);
  EXPECT_EQ(announced(), " 4 ");
}

TEST_F(TicketTest, FourMatchesShowTheWinScreen) {
  winning({5, 12, 23, 34, 45, 46}, 7);
  check({5, 12, 23, 34, 1, 7});
  EXPECT_SCREEN(console.screen(), "win-4-matches");
}

TEST_F(TicketTest, FiveMatchesAndTheBonusAreAnnouncedAsSixWithTheBonusAboveB) {
  winning({5, 12, 23, 34, 45, 46, 7}, 7);
  check({5, 12, 23, 34, 45, 7});
  EXPECT_SCREEN(console.screen(), "win-5-and-bonus");
}

TEST_F(TicketTest, MatchedNumbersLineUpOverTheMarks) {
  winning({3, 9, 17, 28, 44, 48});
  check({3, 9, 17, 28, 44, 1});
  EXPECT_SCREEN(console.screen(), "win-3-9-17-28-44");
  for (int column : {26, 30, 34, 38, 42}) {
    EXPECT_NE(console.screen().cell(8, column).code, ' ') << column;
    EXPECT_EQ(console.screen().cell(8, column + 1).code, ' ') << column;
  }
}

struct CountCase {
  const char* what;
  std::vector<int> winningBalls;
  float bonus;
  std::vector<int> ticket;
  std::string announced;  // empty: no win screen
  bool bonusShown;
};

TEST_F(TicketTest, TheCountAnnouncedAndTheBonusShown) {
  const CountCase cases[] = {
      {"three matches show nothing", {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 10, 11, 12}, "", false},
      {"no winning numbers", {}, 0, {1, 2, 3, 4, 5, 6}, "", false},
      {"a bonus hit with four matches is not announced",
       {1, 2, 3, 4, 5, 6, 9},
       9,
       {1, 2, 3, 4, 9, 20},
       " 4 ",
       false},
      {"five without a bonus ball", {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 4, 5, 20}, " 5 ", false},
      {"six matches", {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 4, 5, 6}, " 6 ", false},
      {"the bonus number among the six is never a match",
       {1, 2, 3, 4, 5, 6},
       4,
       {1, 2, 3, 4, 5, 6},
       " 6 ",
       true},
      {"the bonus alone among three matches",
       {1, 2, 3, 4, 5, 6},
       4,
       {1, 2, 3, 4, 20, 21},
       "",
       false},
      {"a number taken twice is held once", {1, 2, 3, 4, 5, 6}, 0, {1, 2, 3, 3, 20, 21}, "", false},
  };
  for (const CountCase& c : cases) {
    program.winningNumbers.clear();
    for (int ball : c.winningBalls) program.winningNumbers[ball] = static_cast<float>(ball);
    program.bonusNumber = c.bonus;
    console.clearScreen();
    const std::size_t tonesBefore = platform.tones().size();
    panelStarts();
    take(c.ticket);
    platform.type("y");
    ticketCheck(program);
    const bool shown = platform.tones().size() > tonesBefore;
    EXPECT_EQ(shown, !c.announced.empty()) << c.what;
    if (!shown) continue;
    EXPECT_EQ(announced(), c.announced) << c.what;
    EXPECT_EQ(console.screen().cell(8, 52).code != ' ', c.bonusShown) << c.what;
  }
}

// The tune's 75 tones follow each other without a gap, the win screen
// standing all the while; the menu is back once the last has ended.
TEST_F(TicketTest, TheTunePlaysBackToBackAndTheMenuReturnsWhenItEnds) {
  winning({1, 2, 3, 4, 5, 6});
  open("C");
  take({1, 2, 3, 4, 10, 11});
  platform.type("Y");
  platform.pause();
  runUntilIdle();
  const auto& tones = platform.tones();
  ASSERT_EQ(tones.size(), 75u);
  const microseconds twoTicks = microseconds(std::llround(2e6 / 18.2));
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].frequency, 300 * static_cast<int>(i % 3 + 1)) << i;
    EXPECT_EQ(tones[i].duration, twoTicks) << i;
    EXPECT_EQ(tones[i].start, twoTicks * static_cast<int>(i)) << i;
  }
  EXPECT_EQ(platform.monotonicNow(), twoTicks * 75);
  EXPECT_NEAR(duration<double>(platform.monotonicNow()).count(), 8.24, 0.005);
  EXPECT_EQ(platform.slept(), twoTicks * 74 + twoTicks);
  EXPECT_NE(screenText(snapshot(0)).find("Check Your Tickets"), std::string::npos);
}

TEST_F(TicketTest, TwoChecksInARowAreIndependent) {
  winning({1, 2, 3, 4, 5, 6});
  check({1, 2, 3, 4, 20, 21});
  ASSERT_EQ(platform.tones().size(), 75u);
  check({1, 2, 3, 22, 20, 21});
  EXPECT_EQ(platform.tones().size(), 75u);
}

TEST_F(TicketTest, CancelLeavesTheWinningNumbersAsTheyWere) {
  winning({1, 2, 3, 4, 5, 6}, 9);
  take({1, 2, 3});
  platform.press(Key::Up);
  ticketCheck(program);
  EXPECT_FALSE(won());
  EXPECT_EQ(program.winningNumbers[6], 6);
  EXPECT_EQ(program.bonusNumber, 9);
}

// A cancelled entry leaves nothing to match, whatever was entered before.
TEST_F(TicketTest, AfterACancelledEntryNoTicketMatches) {
  winning({1, 2, 3, 4, 5, 6});
  open("E");
  take({1, 2});
  platform.press(Key::Up);
  platform.type("C");
  panelStarts();
  take({1, 2, 3, 4, 5, 6});
  platform.type("Y");
  runUntilIdle();
  EXPECT_FALSE(won());
}

// Without a game the panel offers only 1 and 0; ENTER on 0 counts as a
// press but takes nothing, and after Y no ball is compared.
TEST_F(TicketTest, WithoutAGameThePressesCountAndNothingMatches) {
  setGame(0, "");
  winning({1, 2, 3, 4, 5, 6});
  platform.press(Key::Left);
  for (int press = 0; press < 5; ++press) platform.press(Key::Down);
  platform.pause();
  platform.press(Key::Right);
  platform.press(Key::Down);
  platform.pause();
  platform.type("Y");
  ticketCheck(program);
  EXPECT_EQ(snapshot(0).cell(6, 18).code, ' ');
  EXPECT_EQ(rowText(snapshot(0), 20), std::string(80, ' '));
  // The sixth press, on 1, is taken into the first slot and asks.
  EXPECT_EQ(snapshot(1).cell(6, 18).code, '1');
  EXPECT_NE(rowText(snapshot(1), 20).find("Is everything correct?"), std::string::npos);
  EXPECT_FALSE(won());
}

// A hand-edited ball count above 65 offers values the tables cannot hold:
// they are refused like the 0 of a game not yet set up, so six presses on
// them ask nothing.
TEST_F(TicketTest, AValueAboveTheTablesIsRefused) {
  setGame(70, "NO");
  platform.press(Key::Left);
  for (int press = 0; press < 6; ++press) platform.press(Key::Down);
  platform.pause();
  platform.press(Key::Up);
  ticketCheck(program);
  EXPECT_EQ(snapshot(0).cell(6, 18).code, ' ');
  EXPECT_EQ(rowText(snapshot(0), 20), std::string(80, ' '));
}

// Past the thirteenth number the slot lies beyond the screen: the press is
// still taken, and nothing fails.
TEST_F(TicketTest, NumbersBeyondTheLastSlotAreStillTaken) {
  winning({1, 2, 3, 4, 5, 6});
  take({10, 11, 12, 13, 14, 15});
  for (int number : {16, 17, 18, 19, 20, 21, 22, 1, 2, 3, 4}) {
    platform.type("N");
    take({number});
  }
  platform.type("Y");
  ticketCheck(program);
  EXPECT_EQ(announced(), " 4 ");
}

}  // namespace
}  // namespace drawmate
