// The printouts of the real screens through the real print service: the
// analyzer and the quick picks, run by keys in the real program, each send
// one job to a private print server, and that job holds exactly what the
// screen showed, in the printout's own layout. The random numbers differ
// from run to run, so the expected bytes are read off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "print_server.h"
#include "scratch_directory.h"

namespace drawmate::e2e {
namespace {

// Ohio, 49 balls, no bonus ball; ball 7 was called 5 times, the rest never.
std::string dataFile() {
  std::string file = " 49 \r\nOhio\r\nNO\r\n01-02-2024\r\n10:00:00\r\n";
  for (int ball = 1; ball <= 49; ++ball) file += ball == 7 ? " 5 \r\n" : " 0 \r\n";
  return file;
}

// The plain characters of columns first to last of a captured row; the
// strip's glyphs around them are no concern of the printout.
std::string columnsOf(const CapturedScreen& screen, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    const char32_t glyph = screen.cell(row, column).glyph;
    text += glyph < 128 ? static_cast<char>(glyph) : ' ';
  }
  return text;
}

// The whole numbers written on a stretch of a captured row.
std::vector<int> numbersIn(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> numbers;
  for (int number; in >> number;) numbers.push_back(number);
  return numbers;
}

std::string printedItem(int number) {
  return " " + std::to_string(number) + " ";
}

class ScreenPrintoutTest : public PrintServerTest {
 protected:
  void SetUp() override {
    PrintServerTest::SetUp();
    testing::writeFile(source_.path() / "DRAWMATE.DAT", dataFile());
  }

  TmuxTerminal& startAtMainMenu() {
    TerminalRun run{kDrawmateBinary};
    run.files = {(source_.path() / "DRAWMATE.DAT").string()};
    run.environment = server().clientEnvironment();
    TmuxTerminal& terminal = start(run);
    waitForMainMenu(terminal);
    return terminal;
  }

  static bool showsPrintQuestion(const CapturedScreen& screen, int row) {
    return screen.rowText(row).find("Print These?") != std::string::npos;
  }

  static bool showsMenu(const CapturedScreen& screen) {
    return screen.rowText(13).find("Help") != std::string::npos;
  }

 private:
  testing::ScratchDirectory source_;
};

TEST_F(ScreenPrintoutTest, TheAnalyzedPicksArriveAsOneJobWithTheRandomNumbersAscending) {
  TmuxTerminal& terminal = startAtMainMenu();
  terminal.typeText("a");
  ASSERT_TRUE(terminal.waitFor(
      [](const CapturedScreen& s) { return s.rowText(23).find("ARROW") != std::string::npos; }));
  terminal.sendKeys({"Down"});
  ASSERT_TRUE(terminal.waitFor([](const CapturedScreen& s) { return showsPrintQuestion(s, 10); }));
  const std::vector<int> shown = numbersIn(columnsOf(terminal.capture(), 6, 17, 45));
  ASSERT_EQ(shown.size(), 6u) << terminal.capture().rowText(6);
  EXPECT_EQ(shown.front(), 7) << "the most called ball comes first";

  terminal.typeText("y");
  ASSERT_TRUE(terminal.waitFor(showsMenu));
  ASSERT_TRUE(server().waitForJobs(1));
  std::vector<int> randoms(shown.begin() + 1, shown.end());
  std::sort(randoms.begin(), randoms.end());
  std::string expected = "  Analyzed Printout\r\n\r\n" + printedItem(shown.front());
  for (int number : randoms) expected += printedItem(number);
  expected += "\r\n\r\n";
  EXPECT_EQ(server().printedJobs(), std::vector<std::string>{expected});
}

TEST_F(ScreenPrintoutTest, TheQuickPicksArriveAsOneJobOfOnePickALine) {
  TmuxTerminal& terminal = startAtMainMenu();
  terminal.typeText("r");
  ASSERT_TRUE(terminal.waitFor([](const CapturedScreen& s) {
    return s.rowText(18).find("different?") != std::string::npos;
  }));
  terminal.typeText("y");
  ASSERT_TRUE(terminal.waitFor(
      [](const CapturedScreen& s) { return s.rowText(20).find("(1-6)?") != std::string::npos; }));
  terminal.typeText("2");
  terminal.sendKeys({"Enter"});
  ASSERT_TRUE(terminal.waitFor([](const CapturedScreen& s) { return showsPrintQuestion(s, 5); }));
  const CapturedScreen picks = terminal.capture();
  // Each number stands in four columns, on the screen as on paper.
  const std::string first = columnsOf(picks, 8, 28, 51);
  const std::string second = columnsOf(picks, 9, 28, 51);
  ASSERT_EQ(numbersIn(first).size(), 6u) << first;
  ASSERT_EQ(numbersIn(second).size(), 6u) << second;

  terminal.typeText("y");
  ASSERT_TRUE(terminal.waitFor(showsMenu));
  ASSERT_TRUE(server().waitForJobs(1));
  const std::string expected = "The Ohio Lottery\r\nPrinting Quick Picks...\r\n" + first + "\r\n" +
                               second + "\r\n" + "\r\n\r\n\r\n";
  EXPECT_EQ(server().printedJobs(), std::vector<std::string>{expected});
}

}  // namespace
}  // namespace drawmate::e2e
