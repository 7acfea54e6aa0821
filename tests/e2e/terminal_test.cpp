// The terminal front end on a real terminal, through the probe program:
// glyphs, colours, blink and the cursor against the headless picture, every
// key's text, the escape delay, a burst of keys, an idle wait, the signals,
// and a window too small for the screen.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "probe_program.h"

namespace drawmate::e2e {
namespace {

// The echo area as one text: rows from the echo row on, trailing blanks
// removed (the echoed key texts hold no blanks).
std::string echoed(const CapturedScreen& screen) {
  std::string text;
  for (int row = kEchoRow; row < kRows; ++row) {
    std::string line = screen.rowText(row);
    text += line;
    // A text that fills the whole width goes on in the next row, so the first shorter row is the
    // last one.
    if (line.size() < static_cast<std::size_t>(kColumns)) break;
  }
  return text;
}

// Compares the whole echo area and not just its end, so a lost, doubled or stray key anywhere in
// the text makes the wait run to its deadline and return false.
bool echoShows(TmuxTerminal& terminal, const std::string& expected,
               std::chrono::milliseconds deadline = 5s) {
  return terminal.waitFor([&](const CapturedScreen& s) { return echoed(s) == expected; }, deadline);
}

struct TerminalKind {
  const char* type;
  bool withoutLocale;
};

// gtest finds this overload by argument lookup and prints the terminal type in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TerminalKind& kind, std::ostream* out) {
  *out << "TERM=" << kind.type;
}

class ProbeTest : public TerminalTest, public ::testing::WithParamInterface<TerminalKind> {
 protected:
  // Returns only after the first picture was waited for, so keys sent by a test meet a program
  // that is already drawing. The check is an EXPECT because gtest's ASSERT macros return without a
  // value, which a function returning a reference does not allow.
  TmuxTerminal& startProbe() {
    TmuxTerminal& terminal = start({kProbeBinary, GetParam().type, GetParam().withoutLocale});
    const std::string left = waitForPicture(terminal, headlessProbe());
    EXPECT_EQ(left, "") << "the first picture differs from the model";
    return terminal;
  }
  // The parameters hold just two types, "tmux-256color" and "screen", so anything other than
  // "screen" counts as having the bright colours.
  bool hasSixteenColors() const { return std::string(GetParam().type) != "screen"; }
};

TEST_P(ProbeTest, ShowsEveryGlyphColourAndBlinkAndTheCursorAsTheModel) {
  TmuxTerminal& terminal = startProbe();
  const TmuxTerminal::CursorState cursor = terminal.cursor();
  // The cursor waits at the start of the empty echo area, since no key has been sent yet.
  EXPECT_EQ(cursor.row, kEchoRow);
  EXPECT_EQ(cursor.column, 1);
  EXPECT_TRUE(cursor.visible);
  // Code 15 on row 1 has foreground 15: bright white is bold only where the
  // terminal lacks the bright colours.
  EXPECT_EQ(terminal.capture().cell(1, 16).bold, !hasSixteenColors());
}

// Some keys exist only in the terminfo entry of one of the two terminals.
enum class Where { Both, SixteenColorsOnly, EightColorsOnly };

// One step of the key test: the keys handed to tmux, the text the probe must echo for them, and
// the terminals the case applies to, both unless stated.
struct KeyCase {
  std::vector<std::string> tmuxKeys;
  std::string echo;
  Where where = Where::Both;
};

TEST_P(ProbeTest, EveryKeyArrivesAsItsKeyText) {
  const KeyCase cases[] = {
      {{"a"}, "a"},
      {{"Z"}, "Z"},
      {{"Enter"}, "<13>"},
      {{"Tab"}, "<9>"},
      {{"BSpace"}, "<8>"},
      {{"C-h"}, "<8>"},
      {{"Escape"}, "<27>"},
      {{"Up"}, "<0,72>"},
      {{"Down"}, "<0,80>"},
      {{"Left"}, "<0,75>"},
      {{"Right"}, "<0,77>"},
      {{"Home"}, "<0,71>"},
      {{"End"}, "<0,79>"},
      {{"IC"}, "<0,82>"},
      {{"DC"}, "<0,83>"},
      {{"F1"}, "<0,59>"},
      {{"F10"}, "<0,68>"},
      {{"F11"}, "<>"},
      {{"PPage"}, "<>"},
      {{"NPage"}, "<>"},
      {{"C-Left"}, "<0,115>"},
      {{"C-Right"}, "<0,116>"},
      {{"C-End"}, "<0,117>"},
      {{"C-NPage"}, "<0,118>"},
      {{"C-Home"}, "<0,119>"},
      {{"M-a"}, "<0,30>"},
      {{"M-Q"}, "<0,16>"},
      {{"C-a"}, "<1>"},
      // A sequence the terminal type does not know is taken whole.
      {{"S-F1"}, "<>", Where::EightColorsOnly},
      {{"S-F1"}, "<0,84>", Where::SixteenColorsOnly},
      {{"C-F1"}, "<0,94>", Where::SixteenColorsOnly},
      {{"M-F1"}, "<0,104>", Where::SixteenColorsOnly},
  };
  TmuxTerminal& terminal = startProbe();
  std::string expected;
  for (const KeyCase& c : cases) {
    // Skips the cases meant for the other terminal: under "tmux-256color" the EightColorsOnly case
    // is left out, so S-F1 is expected once, as <0,84>, and under "screen" once, as <>.
    if (c.where == (hasSixteenColors() ? Where::EightColorsOnly : Where::SixteenColorsOnly))
      continue;
    terminal.sendKeys(c.tmuxKeys);
    // The echo area is never cleared between keys, so the expected text grows: after a, Z and
    // Enter it is "aZ<13>". One wrong key would spoil every later comparison, hence the ASSERT
    // below.
    expected += c.echo;
    ASSERT_TRUE(echoShows(terminal, expected))
        << "after " << c.tmuxKeys[0] << ": " << echoed(terminal.capture());
  }
}

TEST_P(ProbeTest, TypedCharactersBecomeCodePage437OrAreDropped) {
  TmuxTerminal& terminal = startProbe();
  terminal.typeText("é€░x");  // the euro sign has no code page 437 glyph
  // The x typed after the dropped character shows that input goes on behind it, and the exact
  // comparison shows that nothing was echoed in its place.
  EXPECT_TRUE(echoShows(terminal, "<130><176>x")) << echoed(terminal.capture());
}

TEST_P(ProbeTest, ALoneEscIsTakenWithinTheEscapeDelay) {
  TmuxTerminal& terminal = startProbe();
  // A plain key first, for the time that sending and reading back take on
  // this machine.
  const auto timeUntilShown = [&](const std::string& key, const std::string& echo) {
    const auto sent = std::chrono::steady_clock::now();
    terminal.sendKeys({key});
    EXPECT_TRUE(echoShows(terminal, echo)) << key;
    return std::chrono::steady_clock::now() - sent;
  };
  const auto plainKey = timeUntilShown("a", "a");
  // The first key's echo is still on the screen, so the expected text starts with it.
  const auto loneEsc = timeUntilShown("Escape", "a<27>");
  // Without a short escape delay ncursesw holds a lone Esc for a second.
  EXPECT_LT(loneEsc - plainKey, 500ms);
}

TEST_P(ProbeTest, AFastBurstOfKeysIsTakenInOrderWithNoneLost) {
  const std::vector<std::pair<std::string, std::string>> pattern{
      {"a", "a"},        {"Up", "<0,72>"}, {"7", "7"},          {"Left", "<0,75>"},    {"z", "z"},
      {"Enter", "<13>"}, {"Q", "Q"},       {"Right", "<0,77>"}, {"C-Left", "<0,115>"}, {"b", "b"}};
  std::vector<std::string> keys;
  std::string expected;
  // Ten keys repeated 30 times make 300 keys. One round echoes 34 characters, so the whole text
  // has 1020 and spreads over 13 rows of 80 columns, which echoed() joins again.
  for (int i = 0; i < 30; ++i) {
    for (const auto& [key, echo] : pattern) {
      keys.push_back(key);
      expected += echo;
    }
  }
  TmuxTerminal& terminal = startProbe();
  // A single tmux command carries all the keys, so they arrive without the pauses that separate
  // calls would put between them.
  terminal.sendKeys(keys);
  EXPECT_TRUE(echoShows(terminal, expected)) << echoed(terminal.capture());
}

TEST_P(ProbeTest, CtrlCEndsWithStatusZeroAndTheModesAsTheyWere) {
  TmuxTerminal& terminal = startProbe();
  terminal.sendKeys({"C-c"});
  // This wait has to come before the modes are read: the run script puts the status file in place
  // only after it has written modes-after.
  EXPECT_EQ(terminal.exitStatus(), 0);
  EXPECT_EQ(terminal.modesAfter(), terminal.modesBefore());
  EXPECT_EQ(terminal.errorOutput(), "");
}

TEST_P(ProbeTest, AnEscapingErrorIsReportedAfterTheTerminalIsRestored) {
  TmuxTerminal& terminal = startProbe();
  terminal.sendKeys({"C-f"});
  EXPECT_EQ(terminal.exitStatus(), 1);
  EXPECT_EQ(terminal.modesAfter(), terminal.modesBefore());
  // The comparison is exact, so the error text must be the only thing the program wrote to its
  // standard error.
  EXPECT_EQ(terminal.errorOutput(), "drawmate: the probe failed\n");
}

TEST_P(ProbeTest, ACrashStillRestoresTheModes) {
  TmuxTerminal& terminal = startProbe();
  terminal.sendKeys({"C-b"});
  // The shell reports a child killed by a signal as 128 plus its number, for SIGABRT 128 + 6 =
  // 134. The modes must be restored even on this path.
  EXPECT_EQ(terminal.exitStatus(), 128 + SIGABRT);
  EXPECT_EQ(terminal.modesAfter(), terminal.modesBefore());
}

TEST_P(ProbeTest, TheBellRingsTheTerminalBell) {
  TmuxTerminal& terminal = startProbe();
  EXPECT_FALSE(terminal.bellRang());
  terminal.sendKeys({"C-g"});
  // bellRang() asks tmux once and does not poll, so the echo is awaited first as the sign that the
  // key was handled.
  ASSERT_TRUE(echoShows(terminal, "<7>"));
  EXPECT_TRUE(terminal.bellRang());
}

TEST_P(ProbeTest, ASmallWindowShowsTheNoticeAndTheWholeScreenComesBack) {
  TmuxTerminal& terminal = startProbe();
  // Smaller than the 80x25 screen in both directions; the notice is expected on row 20, the last
  // one left.
  terminal.resize(60, 20);
  EXPECT_TRUE(terminal.waitFor([](const CapturedScreen& s) {
    return s.rowText(20) == "Enlarge the window to 80x25" && s.cell(20, 1).background == 7 &&
           s.cell(1, 2).glyph == U'☺';
  })) << terminal.capture().rowText(20);
  // Typed while the notice is showing: the key must still be taken, and the model below includes
  // it once the window is large enough again.
  terminal.typeText("k");
  terminal.resize(100, 30);
  EXPECT_EQ(waitForPicture(terminal, headlessProbe({KeyEvent::character('k')})), "");
  // The screen has 25 rows, so row 26 of the larger window lies just below it and must hold no
  // remains.
  EXPECT_EQ(terminal.capture().rowText(26), "");
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeTest,
                         ::testing::Values(TerminalKind{"tmux-256color", false},
                                           TerminalKind{"screen", true}),
                         [](const auto& testCase) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // the terminal type with its hyphen cannot serve as one.
                           return std::string(testCase.param.withoutLocale ? "EightColorsNoLocale"
                                                                           : "SixteenColors");
                         });

TEST_F(TerminalTest, AnIdleKeyWaitUsesNoProcessor) {
  TmuxTerminal& terminal = start({kProbeBinary});
  ASSERT_EQ(waitForPicture(terminal, headlessProbe()), "");
  const int pid = terminal.programPid();
  // Zero is what programPid() gives when it finds no process, and there would be no processor time
  // to measure.
  ASSERT_NE(pid, 0);
  const double before = cpuSeconds(pid);
  std::this_thread::sleep_for(5s);
  // 0.05 of 5 seconds is one percent of a processor; a loop that polls for keys without sleeping
  // would use far more.
  EXPECT_LT(cpuSeconds(pid) - before, 0.05);
}

struct SignalCase {
  int signal;
  const char* name;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.name;
}

class SignalTest : public TerminalTest, public ::testing::WithParamInterface<SignalCase> {};

// Every signal that would end the program by default, sent while the main
// menu waits for a key.
TEST_P(SignalTest, EndsWith128PlusTheSignalAndTheModesAsTheyWere) {
  TmuxTerminal& terminal = start({kDrawmateBinary});
  // The signal must arrive while the program holds the terminal in its own modes, otherwise the
  // comparison of the modes would prove nothing.
  waitForMainMenu(terminal);
  const int pid = terminal.programPid();
  // Stops here because kill with a pid of 0 would signal the test's own process group.
  ASSERT_NE(pid, 0);
  kill(pid, GetParam().signal);
  // SIGTERM, number 15, gives 143. The shell reports the same value whether the program exits with
  // it or dies of the signal.
  EXPECT_EQ(terminal.exitStatus(), 128 + GetParam().signal);
  EXPECT_EQ(terminal.modesAfter(), terminal.modesBefore());
  EXPECT_EQ(terminal.errorOutput(), "");
}

// The real-time signals are covered by the two ends of their range. The names double as test
// names, so they must be unique and plain.
INSTANTIATE_TEST_SUITE_P(
    EndingSignals, SignalTest,
    ::testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"},
                      SignalCase{SIGINT, "SIGINT"}, SignalCase{SIGQUIT, "SIGQUIT"},
                      SignalCase{SIGUSR1, "SIGUSR1"}, SignalCase{SIGUSR2, "SIGUSR2"},
                      SignalCase{SIGALRM, "SIGALRM"}, SignalCase{SIGPIPE, "SIGPIPE"},
                      SignalCase{SIGXCPU, "SIGXCPU"}, SignalCase{SIGVTALRM, "SIGVTALRM"},
                      SignalCase{SIGPROF, "SIGPROF"}, SignalCase{SIGIO, "SIGIO"},
                      SignalCase{SIGPWR, "SIGPWR"}, SignalCase{SIGRTMIN, "SIGRTMIN"},
                      SignalCase{SIGRTMAX, "SIGRTMAX"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace drawmate::e2e
