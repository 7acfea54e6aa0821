// Typed answers through the console and the scripted keyboard: the prompt,
// the answer as the screen shows it while it is edited (running on past
// column 80 and scrolling from row 24), the line end after Enter, the
// answer asked again after "Redo from start", and Ctrl+C.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/program_exit.h"
#include "headless_platform.h"
#include "screen_view.h"

namespace drawmate {
namespace {

class AnswerInputTest : public ::testing::Test {
 protected:
  std::string row(const Screen& screen, int r) const {
    std::string text = testing::rowText(screen, r);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  std::string row(int r) const { return row(console.screen(), r); }
  void press(Key key, Modifier modifier = Modifier::None) { platform.press(key, modifier); }

  const Screen& paused(std::size_t index) const { return platform.snapshots().at(index); }

  testing::HeadlessPlatform platform;
  Console console{platform};
};

TEST_F(AnswerInputTest, ThePromptTheAnswerAndTheLineEnd) {
  console.locate(5, 1);
  platform.type("Ohio\r");
  EXPECT_EQ(console.inputText("State", true, false), "Ohio");
  EXPECT_EQ(row(5), "State? Ohio");
  EXPECT_EQ(console.screen().cursor(), (Cursor{6, 1, false}));

  platform.type("7\r");
  EXPECT_EQ(console.inputNumber("Count: ", false, false), 7.0f);
  EXPECT_EQ(row(6), "Count: 7");
}

TEST_F(AnswerInputTest, ThePromptIgnoresTheFitRule) {
  console.locate(2, 76);
  platform.type("x\r");
  console.inputText("Name", true, true);
  EXPECT_EQ(row(2).substr(75), "Name?");
  EXPECT_EQ(row(3), " x");
}

TEST_F(AnswerInputTest, KeepCursorOnLineLeavesTheCursorRightAfterTheAnswerWhereverItWasEdited) {
  console.locate(8, 10);
  platform.type("123");
  press(Key::Home);
  platform.type("\r");
  EXPECT_EQ(console.inputNumber("N", false, true), 123.0f);
  EXPECT_EQ(console.screen().cursor(), (Cursor{8, 14, false}));
}

TEST_F(AnswerInputTest, InsertingInTheMiddleRedrawsTheRestAndTheCursorStaysOnTheEditingPosition) {
  console.locate(5, 1);
  platform.type("Oio");
  press(Key::Left);
  press(Key::Left);
  press(Key::Insert);
  platform.type("h");
  platform.pause();
  platform.type("\r");
  EXPECT_EQ(console.inputText("State", true, false), "Ohio");
  EXPECT_EQ(row(paused(0), 5), "State? Ohio");
  EXPECT_EQ(paused(0).cursor(), (Cursor{5, 10, false}));  // on the i
}

TEST_F(AnswerInputTest, DeletingRedrawsTheRestAndBlanksTheFreedCells) {
  console.locate(5, 1);
  platform.type("abcdefgh");
  press(Key::Home);
  platform.type("\b");  // at the start: takes the a under the cursor
  press(Key::Right);
  press(Key::Delete);  // the c
  press(Key::End);
  press(Key::Left);
  press(Key::Left);
  press(Key::End, Modifier::Ctrl);  // the g and the h
  platform.pause();
  platform.type("\r");
  EXPECT_EQ(console.inputText("Word", true, false), "bdef");
  EXPECT_EQ(row(paused(0), 5), "Word? bdef");
  EXPECT_EQ(paused(0).cursor(), (Cursor{5, 11, false}));
}

TEST_F(AnswerInputTest, EscErasesTheWholeAnswerFromTheScreen) {
  console.locate(5, 1);
  platform.type("wrong answer\x1b");
  platform.pause();
  platform.type("right\r");
  EXPECT_EQ(console.inputText("Name", true, false), "right");
  EXPECT_EQ(row(paused(0), 5), "Name?");
  EXPECT_EQ(paused(0).cursor(), (Cursor{5, 7, false}));
  EXPECT_EQ(row(5), "Name? right");
}

TEST_F(AnswerInputTest, WordMovesPlaceTheVisibleCursor) {
  console.locate(5, 1);
  platform.type("one two three");
  press(Key::Left, Modifier::Ctrl);
  press(Key::Left, Modifier::Ctrl);
  platform.pause();
  press(Key::Right, Modifier::Ctrl);
  platform.pause();
  platform.type("T\r");
  EXPECT_EQ(console.inputText("Say", true, false), "one two Three");
  EXPECT_EQ(paused(0).cursor(), (Cursor{5, 10, false}));
  EXPECT_EQ(paused(1).cursor(), (Cursor{5, 14, false}));
}

TEST_F(AnswerInputTest, AnAnswerRunsOnPastColumn80AndADeletionPullsTheNextRowBack) {
  console.locate(3, 61);
  platform.type("ABCDEFGHIJKLMNOPQRST");
  platform.pause();
  press(Key::Home);
  for (int i = 0; i < 3; ++i) press(Key::Right);
  press(Key::Delete);
  platform.pause();
  platform.type("\r");
  EXPECT_EQ(console.inputText("Your answer", true, false), "ABCEFGHIJKLMNOPQRST");

  EXPECT_EQ(row(paused(0), 3).substr(60), "Your answer? ABCDEFG");
  EXPECT_EQ(row(paused(0), 4), "HIJKLMNOPQRST");
  EXPECT_EQ(paused(0).cursor(), (Cursor{4, 14, false}));
  EXPECT_SCREEN(paused(1), "answer-deleted-across-rows");
  EXPECT_EQ(paused(1).cursor(), (Cursor{3, 77, false}));
}

TEST_F(AnswerInputTest, AnAnswerScrolledUpFromRow24IsStillEditedInPlace) {
  console.locate(25, 1);
  console.printText("row 25 stays");
  console.locate(24, 71);
  platform.type("ABCDEFGHIJKLMNOPQRST");
  press(Key::Home);
  press(Key::Delete);
  platform.pause();
  platform.type("\r");
  EXPECT_EQ(console.inputText("", false, true), "BCDEFGHIJKLMNOPQRST");
  EXPECT_SCREEN(console.screen(), "answer-scrolled-from-row-24");
  EXPECT_EQ(paused(0).cursor(), (Cursor{23, 71, false}));
  EXPECT_EQ(console.screen().cursor(), (Cursor{24, 10, false}));
}

// Row 25 never scrolls: an answer typed there runs on into row 24, and the
// part on row 25 stays where it is while the rows above move up.
TEST_F(AnswerInputTest, AnAnswerTypedOnRow25RunsOnIntoRow24) {
  console.locate(24, 1);
  console.printText("row 24 before");
  console.locate(25, 76);
  platform.type(std::string(5, 'a') + std::string(80, 'b') + "cd");
  press(Key::Home);
  press(Key::Delete);
  platform.type("\r");
  EXPECT_EQ(console.inputText("", false, true), std::string(4, 'a') + std::string(80, 'b') + "cd");
  EXPECT_EQ(row(22), "row 24 before");
  EXPECT_EQ(row(23), std::string(79, 'b') + "c");
  EXPECT_EQ(row(24), "d");
  EXPECT_EQ(row(25), std::string(75, ' ') + "aaaab");
}

TEST_F(AnswerInputTest, AnAnswerAfterAPromptEndingInColumn80StartsOnTheNextRow) {
  console.locate(5, 74);
  platform.type("7\b");  // the answer is empty again: its cursor is after the prompt
  platform.pause();
  platform.type("8\r");
  EXPECT_EQ(console.inputNumber("Count", true, false), 8.0f);
  EXPECT_EQ(paused(0).cursor(), (Cursor{5, 80, true}));
  EXPECT_EQ(row(paused(0), 6), "");
  EXPECT_EQ(row(5).substr(73), "Count?");
  EXPECT_EQ(row(6), "8");
  EXPECT_EQ(console.screen().cursor(), (Cursor{7, 1, false}));
}

TEST_F(AnswerInputTest, The256thCharacterRingsTheBellAndIsNotShown) {
  console.locate(1, 1);
  platform.type(std::string(256, 'x') + "\r");
  EXPECT_EQ(console.inputText("", false, false), std::string(255, 'x'));
  EXPECT_EQ(platform.bells(), 1);
  EXPECT_EQ(row(3), std::string(80, 'x'));
  EXPECT_EQ(row(4), std::string(15, 'x'));
}

TEST_F(AnswerInputTest, ControlKeysRingTheBellAndChangeNothing) {
  console.locate(5, 1);
  platform.type("1\x01");
  press(Key::Up);
  press(Key::F1);
  platform.type("\n2\r");  // Ctrl+Enter is silently ignored
  EXPECT_EQ(console.inputNumber("N", false, false), 12.0f);
  EXPECT_EQ(platform.bells(), 3);
  EXPECT_EQ(row(5), "N12");
}

TEST_F(AnswerInputTest, CtrlCPrintsBreakAfterTheAnswerAndEndsTheProgram) {
  console.locate(5, 1);
  platform.type("abc");
  press(Key::Home);
  platform.type("\x03");
  EXPECT_THROW(console.inputText("Name", true, false), ProgramExit);
  EXPECT_EQ(row(5), "Name? abc*Break*");
  EXPECT_EQ(platform.shown(), console.screen());
}

TEST_F(AnswerInputTest, ABadAnswerIsAskedAgainBelowRedoFromStart) {
  console.locate(10, 1);
  platform.type("abc\r1,2\r1e39\r49\r");
  EXPECT_EQ(console.inputNumber("Balls", true, false), 49.0f);
  EXPECT_SCREEN(console.screen(), "answer-redo-from-start");
  EXPECT_EQ(console.screen().cursor(), (Cursor{18, 1, false}));
}

TEST_F(AnswerInputTest, ABadTextAnswerIsAskedAgainEvenWhenTheCursorStaysOnTheLine) {
  console.locate(10, 1);
  platform.type("A, B\r\"A, B\"\r");
  EXPECT_EQ(console.inputText("City", true, true), "A, B");
  EXPECT_EQ(row(10), "City? A, B");
  EXPECT_EQ(row(11), "Redo from start");
  EXPECT_EQ(row(12), "City? \"A, B\"");
  EXPECT_EQ(console.screen().cursor(), (Cursor{12, 13, false}));
}

}  // namespace
}  // namespace drawmate
