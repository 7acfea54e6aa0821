// The peak memory the bench tells is that of the program on the terminal,
// not of the process that started it: the rusage of an ended child counts
// the pages the fork carried over from its parent until the exec, so a
// large parent made every program look as large as itself.
#include <gtest/gtest.h>

#include <vector>

#include "pty_terminal.h"

namespace drawmate::e2e {
namespace {

TEST(PeakMemoryTest, IsTheProgramsOwnNotThatOfTheProcessThatStartedIt) {
  // 64 MB written here, resident when the terminal's program is forked.
  std::vector<char> ballast(std::size_t{64} << 20, 1);
  bench::PtyTerminal terminal({.arguments = {"cat"}});
  ASSERT_TRUE(terminal.settle());
  const long peak = terminal.peakKilobytes();
  terminal.send("\x04");
  EXPECT_EQ(terminal.waitForExit().status, 0);
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 16 * 1024) << "a cat waiting for input holds a few MB";
  EXPECT_EQ(ballast.back(), 1);
}

}  // namespace
}  // namespace drawmate::e2e
