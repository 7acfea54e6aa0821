// The real program on a real terminal: it refuses to run without one, it
// shows for a key script exactly the picture that the headless run shows,
// and it hands the terminal back as it found it.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/program_exit.h"
#include "e2e_support.h"
#include "headless_platform.h"
#include "run_command.h"
#include "shell/run_program.h"

namespace drawmate::e2e {
namespace {

namespace fs = std::filesystem;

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

ScriptKey named(const std::string& tmuxName, KeyEvent event) { return {tmuxName, "", {event}}; }

struct KeyScript {
  const char* name;
  std::vector<ScriptKey> keys;
};

void PrintTo(const KeyScript& script, std::ostream* out) { *out << script.name; }

// The headless run happens in an empty directory, as the real one does:
// the data file and the help file are looked for in the current directory.
class InDirectory {
 public:
  explicit InDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
  }
  ~InDirectory() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

struct HeadlessRun {
  Screen shown;
  bool waitedAfterTheScript = false;  // false when the program ended first
  int showCount = 0;
};

HeadlessRun runHeadless(const KeyScript& script) {
  const fs::path directory = fs::temp_directory_path() / ("drawmate-headless-" + std::to_string(getpid()));
  fs::create_directories(directory);
  testing::HeadlessPlatform platform;
  for (const ScriptKey& key : script.keys) {
    for (const KeyEvent& event : key.events) platform.press(event);
  }
  HeadlessRun run;
  {
    InDirectory inside(directory);
    Console console(platform);
    try {
      runProgram(console);
    } catch (const testing::ScriptExhausted&) {
      run.waitedAfterTheScript = true;
    } catch (const ProgramExit&) {
    }
  }
  fs::remove_all(directory);
  run.shown = platform.shown();
  run.showCount = platform.showCount();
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
  if (!headless.waitedAfterTheScript || headless.showCount == 0) {
    GTEST_SKIP() << "the program ends before this key script is used up";
  }
  TmuxTerminal& terminal = start({kDrawmateBinary});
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
                      KeyScript{"SetupScreenMidAnswer", {typed(" "), typed("S"), typed("oh")}}),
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

}  // namespace
}  // namespace drawmate::e2e
