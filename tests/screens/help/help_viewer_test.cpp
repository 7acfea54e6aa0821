// The help viewer, page by page, with the Esc key that outlives a visit,
// and the help file installed beside the program for a folder without one.
#include <filesystem>
#include <string>

#include "program_harness.h"

namespace drawmate {
namespace {

// Drives the help viewer with scripted keys and compares the screens it leaves with stored
// fixtures, rows or single cells. Each test writes its help file, queues keys and pauses, and only
// then calls runUntilIdle, which plays the queue. snapshot(n) is the screen at the n-th pause,
// counted from 0, and screen() is the one at the end. The installed-file tests also place a tree
// in the scratch directory and point programDirectory into it before the run.
std::string numberedLines(int count, const std::string& ending = "\r\n") {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "Help line " + std::to_string(line) + ending;
  return text;
}

class HelpViewerTest : public testing::ProgramTest {
 protected:
  // The title's key, then H from the menu.
  void openHelp() { platform.type(" h"); }
};

TEST_F(HelpViewerTest, ThirtyLinesShowAPageThenScrollTheRestInUnderTheClosingLine) {
  testing::writeFile("help.ins", numberedLines(30));
  openHelp();
  platform.pause();
  platform.type("n");
  platform.pause();
  platform.type("q");
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "help-first-page");
  EXPECT_EQ(snapshot(0).cursor(), (Cursor{24, 1, false}));
  EXPECT_SCREEN(snapshot(1), "help-last-page");
  EXPECT_SCREEN(screen(), "main-menu-first-run");
}

// The prompt follows the 21st line even though nothing is left to list. F1 answers it, and the
// pause then catches the closing line.
TEST_F(HelpViewerTest, AFileOfExactly21LinesEndsAfterItsOnlyPrompt) {
  testing::writeFile("help.ins", numberedLines(21));
  openHelp();
  platform.press(Key::F1);  // any key, extended keys included
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "help-21-lines-closed");
}

TEST_F(HelpViewerTest, EscAtAPromptEndsTheListingAndTheNextVisitListsNothing) {
  testing::writeFile("help.ins", numberedLines(50));
  openHelp();
  platform.type("\x1b");  // at the first page prompt
  platform.pause();
  platform.type("\x1b");  // leaves the closing line, and is remembered
  platform.type("h");
  platform.pause();
  platform.type("x");  // a key other than Esc: the visit after lists again
  platform.type("h");
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "help-esc-at-first-prompt");
  EXPECT_SCREEN(snapshot(1), "help-after-esc");
  EXPECT_SCREEN(snapshot(2), "help-first-page-of-50");
}

// A 22nd line puts the file past one page. Cells are addressed by row and column from 1, so column
// 6 is the A of ANY and column 19 the E of ESC; the brackets at 13 and 22 must stay white.
TEST_F(HelpViewerTest, PagePromptWordsAreYellowOnBlack) {
  testing::writeFile("help.ins", numberedLines(22));
  openHelp();
  platform.pause();
  runUntilIdle();
  const Screen& page = snapshot(0);
  EXPECT_EQ(testing::rowText(page, 23).substr(0, 32), "Hit [ANY KEY] or [ESC] to abort!");
  EXPECT_EQ(page.cell(23, 1), (Cell{'H', 15, 0, false}));
  EXPECT_EQ(page.cell(23, 6), (Cell{'A', 14, 0, false}));
  EXPECT_EQ(page.cell(23, 13), (Cell{']', 15, 0, false}));
  EXPECT_EQ(page.cell(23, 19), (Cell{'E', 14, 0, false}));
  EXPECT_EQ(page.cell(23, 22), (Cell{']', 15, 0, false}));
  EXPECT_EQ(page.cell(1, 1), (Cell{'H', 7, 0, false}));
}

TEST_F(HelpViewerTest, LinesAreShownAsTheyStandLongOnesRunOnAndLoneLineFeedsStartRows) {
  // The 100 letters fill one row of 80 and 20 columns of the next. Character 26 is the DOS
  // end-of-file mark, so the text behind it must not appear.
  testing::writeFile("help.ins", std::string(100, 'a') + "\r\n" + "tab\there\r\n" +
                                     "one\ntwo\nthree\r\n" + "\x1a" + "never shown\r\n");
  openHelp();
  platform.pause();
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "help-raw-lines");
}

TEST_F(HelpViewerTest, ALineOfTwoRowsCountsAsOneSoThePageTopScrollsOffBeforeThePrompt) {
  testing::writeFile("help.ins", std::string(100, 'a') + "\r\n" + numberedLines(22).substr(13));
  openHelp();
  platform.pause();
  runUntilIdle();
  const Screen& page = snapshot(0);
  EXPECT_EQ(testing::rowText(page, 1), std::string(20, 'a') + std::string(60, ' '));
  EXPECT_EQ(testing::rowText(page, 2).substr(0, 12), "Help line 2 ");
  EXPECT_EQ(testing::rowText(page, 21).substr(0, 13), "Help line 21 ");
  EXPECT_EQ(testing::rowText(page, 22), std::string(80, ' '));
  EXPECT_EQ(testing::rowText(page, 23).substr(0, 33), "Hit [ANY KEY] or [ESC] to abort! ");
  EXPECT_EQ(page.cursor(), (Cursor{24, 1, false}));
}

TEST_F(HelpViewerTest, AnEmptyFileShowsOnlyTheClosingLine) {
  testing::writeFile("help.ins", "");
  openHelp();
  platform.pause();
  runUntilIdle();
  EXPECT_EQ(testing::rowText(snapshot(0), 1).substr(21, 28), "Hit [ANY KEY] to continue...");
  EXPECT_EQ(snapshot(0).cursor(), (Cursor{2, 1, false}));
}

// No help file is written, so H ends on the title instead of a listing, and it takes another key
// to reach the menu.
TEST_F(HelpViewerTest, AMissingHelpFileLeadsBackToTheTitleAndThenTheMenu) {
  openHelp();
  platform.pause();
  platform.type(" ");
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "title-screen");
  EXPECT_SCREEN(screen(), "main-menu-first-run");
}

// An installed tree inside the scratch directory: the executable's folder
// and, when asked for, the help file where an install puts it.
class InstalledHelpTest : public HelpViewerTest {
 protected:
  // Only the share folder is made here; the executable's folder comes from startInstalled, so a
  // test can set up either one alone.
  void install(const std::string& helpText) {
    std::filesystem::create_directories(installed / "share" / "drawmate");
    testing::writeFile(installed / "share" / "drawmate" / "help.ins", helpText);
  }
  // Must run before runUntilIdle, since the program looks for the help file from this folder while
  // it runs.
  void startInstalled() {
    std::filesystem::create_directories(installed / "bin");
    program.programDirectory = (installed / "bin").string();
  }

  // Built from the base class's scratch directory, which exists by the time this member is
  // initialised.
  const std::filesystem::path installed = directory.path() / "usr";
};

TEST_F(InstalledHelpTest, AFolderWithoutAHelpFileListsTheInstalledOne) {
  install("Installed help\r\n");
  startInstalled();
  openHelp();
  platform.pause();
  runUntilIdle();
  EXPECT_EQ(testing::rowText(snapshot(0), 1).substr(0, 15), "Installed help ");
}

// Both files exist, so the text shown tells which one won. The upper-case name also checks that
// the folder's file is found in that spelling.
TEST_F(InstalledHelpTest, TheHelpFileOfTheCurrentFolderComesFirst) {
  install("Installed help\r\n");
  testing::writeFile("HELP.INS", "The player's own help\r\n");
  startInstalled();
  openHelp();
  platform.pause();
  runUntilIdle();
  EXPECT_EQ(testing::rowText(snapshot(0), 1).substr(0, 22), "The player's own help ");
}

// The executable's folder: not known, an install without the help file, a
// folder that does not exist.
class NoHelpFileTest : public InstalledHelpTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(NoHelpFileTest, WithNeitherFileTheHelpFileIsMissingAsBefore) {
  std::filesystem::create_directories(installed / "share" / "drawmate");
  startInstalled();
  const std::string folder = GetParam();
  // An empty parameter has to stay empty: joined to the scratch path it would name a real folder
  // instead of an unknown one. This replaces the value set by startInstalled, which is still
  // needed to create usr/bin.
  program.programDirectory = folder.empty() ? folder : (directory.path() / folder).string();
  openHelp();
  platform.pause();
  platform.type(" ");
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "title-screen");
  EXPECT_SCREEN(screen(), "main-menu-first-run");
}

INSTANTIATE_TEST_SUITE_P(Folders, NoHelpFileTest, ::testing::Values("", "usr/bin", "nowhere/bin"));

}  // namespace
}  // namespace drawmate
