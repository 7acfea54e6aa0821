// The command line of the real binary: what it prints and how it ends, and
// -C DIR, which starts the full-screen program on the lottery in DIR.
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "run_command.h"
#include "scratch_directory.h"

namespace drawmate::e2e {
namespace {

TEST(CommandLineTest, VersionHelpAndAUsageError) {
  const CommandResult version = runCommand({kDrawmateBinary, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "drawmate 1.20\n");
  const CommandResult help = runCommand({kDrawmateBinary, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Usage: drawmate"), std::string::npos) << help.output;
  const CommandResult wrong = runCommand({kDrawmateBinary, "--no-such-option"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.output.rfind("drawmate: ", 0), 0u) << wrong.output;
}

class FolderTest : public TerminalTest {};

TEST_F(FolderTest, TheScreenProgramRunsOnTheLotteryOfTheFolderGiven) {
  testing::ScratchDirectory lotto;
  testing::writeFile(lotto.path() / "DRAWMATE.DAT",
                     " 49 \r\nOhio\r\nNO\r\n01-02-2024\r\n10:00:00\r\n");
  TerminalRun run{kDrawmateBinary};
  run.arguments = {"-C", lotto.path().string()};
  TmuxTerminal& terminal = start(run);
  waitForMainMenu(terminal);
  EXPECT_TRUE(terminal.waitFor([](const CapturedScreen& screen) {
    return screen.rowText(17).find("OHIO") != std::string::npos;
  })) << terminal.capture().rowText(17);
}

}  // namespace
}  // namespace drawmate::e2e
