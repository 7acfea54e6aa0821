// The help viewer, page by page, with the Esc key that outlives a visit.
#include "program_harness.h"

namespace drawmate {
namespace {

class HelpViewerTest : public testing::ProgramTest {
 protected:
  // The title's key, then H from the menu.
  void openHelp() { platform.type(" h"); }
};

TEST_F(HelpViewerTest, AMissingHelpFileLeadsBackToTheTitleAndThenTheMenu) {
  openHelp();
  platform.pause();
  platform.type(" ");
  runUntilIdle();
  EXPECT_SCREEN(snapshot(0), "title-screen");
  EXPECT_SCREEN(screen(), "main-menu-first-run");
}

}  // namespace
}  // namespace drawmate
