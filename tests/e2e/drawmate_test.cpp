// The real program on a real terminal: it refuses to run without one, it
// shows for a key script exactly the picture that the headless run shows,
// and it hands the terminal back as it found it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "console/console.h"
#include "console/program_exit.h"
#include "e2e_support.h"
#include "headless_platform.h"
#include "run_command.h"
#include "scratch_directory.h"
#include "shell/run_program.h"

namespace drawmate::e2e {
namespace {

// One key of a script: typed text goes to tmux as it is, a named key by
// its tmux name; `event` is the same key for the headless run.
struct ScriptKey {
  std::string tmuxName;  // empty for typed text
  std::string typed;
  std::vector<KeyEvent> events;
};

ScriptKey typed(const std::string& text) {
  ScriptKey key{"", text, {}};
  for (unsigned char c : text) key.events.push_back(KeyEvent::character(c));
  return key;
}

ScriptKey named(const std::string& tmuxName, KeyEvent event) {
  return {tmuxName, "", {event}};
}

struct KeyScript {
  const char* name;
  std::vector<ScriptKey> keys;
  bool withHelpFile = false;
};

const std::string kHelpFile = std::string(DRAWMATE_SOURCE_DIR) + "/help.ins";

void PrintTo(const KeyScript& script, std::ostream* out) {
  *out << script.name;
}

struct HeadlessRun {
  Screen shown;
  bool waitedAfterTheScript = false;  // false when the program ended first
};

// In an empty directory, as the real run is: the program looks for its
// data file and the help file in the current directory.
HeadlessRun runHeadless(const KeyScript& script) {
  testing::ScratchDirectory directory;
  if (script.withHelpFile) std::filesystem::copy_file(kHelpFile, directory.path() / "help.ins");
  testing::HeadlessPlatform platform;
  for (const ScriptKey& key : script.keys) {
    for (const KeyEvent& event : key.events) platform.press(event);
  }
  Console console(platform);
  Program program(console);
  HeadlessRun run;
  try {
    runProgram(program);
  } catch (const testing::ScriptExhausted&) {
    run.waitedAfterTheScript = true;
  } catch (const ProgramExit&) {
  }
  run.shown = platform.shown();
  return run;
}

void send(TmuxTerminal& terminal, const ScriptKey& key) {
  if (key.tmuxName.empty()) {
    terminal.typeText(key.typed);
  } else {
    terminal.sendKeys({key.tmuxName});
  }
}

TEST(DrawmateTest, RefusesToRunWithoutATerminal) {
  const CommandResult result = runCommand({kDrawmateBinary});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "drawmate: needs an interactive terminal of at least 80x25\n");
}

class RoundTripTest : public TerminalTest, public ::testing::WithParamInterface<KeyScript> {};

TEST_P(RoundTripTest, TheTerminalShowsTheHeadlessPicture) {
  const HeadlessRun headless = runHeadless(GetParam());
  ASSERT_TRUE(headless.waitedAfterTheScript) << "the program ended before the script was used up";
  TerminalRun run{kDrawmateBinary};
  if (GetParam().withHelpFile) run.files.push_back(kHelpFile);
  TmuxTerminal& terminal = start(run);
  for (const ScriptKey& key : GetParam().keys) send(terminal, key);
  EXPECT_EQ(waitForPicture(terminal, headless.shown), "");
  const TmuxTerminal::CursorState cursor = terminal.cursor();
  EXPECT_EQ(cursor.row, headless.shown.cursor().row);
  EXPECT_EQ(cursor.column, headless.shown.cursor().column);
}

INSTANTIATE_TEST_SUITE_P(
    KeyScripts, RoundTripTest,
    ::testing::Values(KeyScript{"TitleScreen", {}},
                      KeyScript{"FirstRunToTheMainMenu", {typed(" ")}},
                      KeyScript{"ArrowsOnTheMainMenuChangeNothing",
                                {named("Up", KeyEvent::special(Key::Up)),
                                 named("Left", KeyEvent::special(Key::Left)), typed(" "),
                                 named("Down", KeyEvent::special(Key::Down)), typed("q")}},
                      KeyScript{"SetupScreenMidAnswer", {typed(" "), typed("S"), typed("oh")}},
                      KeyScript{"ChartPage", {typed(" "), typed("V")}},
                      KeyScript{"HelpFirstPage", {typed(" "), typed("H")}, true},
                      KeyScript{"HelpSecondPage", {typed(" "), typed("H"), typed(" ")}, true},
                      KeyScript{"HelpLeftWithEsc",
                                {typed(" "), typed("H"), named("Escape", KeyEvent::character(27))},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalTest, TheProgramHandsTheTerminalBackAsItFoundIt) {
  TmuxTerminal& terminal = start({kDrawmateBinary});
  // Any key leaves the title screen; X on the main menu ends the program.
  terminal.typeText(" ");
  terminal.typeText("X");
  EXPECT_EQ(terminal.exitStatus(), 0);
  EXPECT_EQ(terminal.modesAfter(), terminal.modesBefore());
  EXPECT_EQ(terminal.errorOutput(), "");
}

TEST_F(TerminalTest, TheMainMenuStaysOnTheScreenAfterXWithTheCursorBelowIt) {
  const HeadlessRun headless = runHeadless({"Exit", {typed(" "), typed("x")}});
  ASSERT_FALSE(headless.waitedAfterTheScript);
  TmuxTerminal& terminal = start({kDrawmateBinary});
  waitForTitle(terminal);
  terminal.typeText(" ");
  terminal.typeText("x");
  EXPECT_EQ(terminal.exitStatus(), 0);
  EXPECT_EQ(waitForPicture(terminal, headless.shown), "");
  const TmuxTerminal::CursorState cursor = terminal.cursor();
  EXPECT_EQ(cursor.row, 18);
  EXPECT_EQ(cursor.column, 1);
}

// A whole setup typed at the real terminal: the data file it writes, byte
// for byte but for the moment of the save, and the chart read back from it.
TEST_F(TerminalTest, AConfirmedSetupWritesTheDataFileAndTheChartShowsItsZeroCounts) {
  const KeyScript script{"Setup", {typed(" "), typed("S"), typed("ohio\r"), typed("y"),
                                   typed("49\r"), typed("y"), typed("V")}};
  const HeadlessRun headless = runHeadless(script);
  TmuxTerminal& terminal = start({kDrawmateBinary});
  waitForTitle(terminal);
  for (const ScriptKey& key : script.keys) send(terminal, key);
  EXPECT_EQ(waitForPicture(terminal, headless.shown), "");

  std::ifstream in(std::filesystem::path(terminal.directory()) / "drawmate.dat", std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string zeroCounts;
  for (int ball = 1; ball <= 49; ++ball) zeroCounts += " 0 \r\n";
  const std::regex expected(" 49 \r\nohio\r\nYES\r\n\\d\\d-\\d\\d-\\d{4}\r\n"
                            "\\d\\d:\\d\\d:\\d\\d\r\n" + zeroCounts);
  EXPECT_TRUE(std::regex_match(file, expected)) << file;
}

}  // namespace
}  // namespace drawmate::e2e
