// Printouts through the real print service: the probe program prints to a
// private print server, whose device stores what each job held. A printout
// is one job with exactly the printer stream's bytes; a destination that
// cannot take it gives the failure code of its condition, and nothing of it
// is queued or printed later.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "print_server.h"
#include "probe_program.h"

namespace drawmate::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// A socket that takes connections into its backlog and never reads them:
// a print service that has stopped answering.
class SilentService {
 public:
  explicit SilentService(const std::string& path) : path_(path) {
    descriptor_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(descriptor_, 16);
  }
  ~SilentService() {
    close(descriptor_);
    unlink(path_.c_str());
  }

 private:
  std::string path_;
  int descriptor_ = -1;
};

std::string echoRow(const CapturedScreen& screen) {
  std::string row = screen.rowText(kEchoRow);
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

class PrintingTest : public PrintServerTest {
 protected:
  TmuxTerminal& startProbe(std::vector<std::string> environment) {
    TmuxTerminal& terminal = start({kProbeBinary, "tmux-256color", false, {}, environment});
    EXPECT_EQ(waitForPicture(terminal, headlessProbe()), "");
    return terminal;
  }
  TmuxTerminal& startProbe() { return startProbe(server().clientEnvironment()); }

  // Presses Ctrl+P and waits for the probe's echo of the result.
  bool print(TmuxTerminal& terminal, const std::string& echoAfter,
             std::chrono::milliseconds deadline = 15s) {
    terminal.sendKeys({"C-p"});
    return terminal.waitFor([&](const CapturedScreen& s) { return echoRow(s) == echoAfter; },
                            deadline);
  }
};

TEST_F(PrintingTest, EachPrintoutArrivesAsOneJobWithExactlyThePrinterStreamsBytes) {
  TmuxTerminal& terminal = startProbe();
  ASSERT_TRUE(print(terminal, "[printed]")) << echoRow(terminal.capture());
  ASSERT_TRUE(server().waitForJobs(1));
  ASSERT_TRUE(print(terminal, "[printed][printed]")) << echoRow(terminal.capture());
  ASSERT_TRUE(server().waitForJobs(2));
  EXPECT_EQ(server().printedJobs(), (std::vector<std::string>{kProbePrintout, kProbePrintout}));
  EXPECT_EQ(terminal.errorOutput(), "");
}

struct RefusalCase {
  const char* condition;
  // Brings the condition about; false when it could not be.
  std::function<bool(PrintServer&)> arrange;
  int code;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
  *out << refusal.condition;
}

class RefusedPrintoutTest : public PrintingTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPrintoutTest, FailsWithTheConditionsCodeAndNothingIsQueuedOrPrintedLater) {
  ASSERT_TRUE(GetParam().arrange(server())) << "the queue did not take the condition";
  TmuxTerminal& terminal = startProbe();
  const std::string failed = "[failed " + std::to_string(GetParam().code) + "]";
  EXPECT_TRUE(print(terminal, failed)) << echoRow(terminal.capture());
  EXPECT_EQ(server().queuedJobs(), "");
  server().restore();
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(server().printedJobs().empty());
  // The program goes on, and the next printout goes through.
  EXPECT_TRUE(print(terminal, failed + "[printed]"));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RefusedPrintoutTest,
    ::testing::Values(
        RefusalCase{"a rejecting queue", [](PrintServer& s) { return s.reject(); }, 68},
        RefusalCase{"a disabled queue", [](PrintServer& s) { return s.disable(); }, 25}));

TEST_F(PrintingTest, AQueueOutOfPaperRefusesTheNextPrintout) {
  server().runOutOfPaper();
  TmuxTerminal& terminal = startProbe();
  // The device takes this job, reports the paper gone and stops the queue.
  ASSERT_TRUE(print(terminal, "[printed]"));
  ASSERT_TRUE(terminal.waitFor([&](const CapturedScreen&) { return server().stopped(); }, 10s));
  EXPECT_TRUE(print(terminal, "[printed][failed 27]")) << echoRow(terminal.capture());
  const std::string queued = server().queuedJobs();
  EXPECT_EQ(std::count(queued.begin(), queued.end(), '\n'), 1)
      << "only the job that met the empty tray waits:\n"
      << queued;
}

TEST_F(PrintingTest, WithoutAPrintServerThePrintoutFindsNoDevice) {
  std::vector<std::string> environment = server().clientEnvironment();
  environment.front() = "CUPS_SERVER=" + server().socketPath() + ".none";
  TmuxTerminal& terminal = startProbe(environment);
  EXPECT_TRUE(print(terminal, "[failed 68]", 5s)) << echoRow(terminal.capture());
}

TEST_F(PrintingTest, AnUnknownDefaultDestinationFindsNoDevice) {
  std::vector<std::string> environment = server().clientEnvironment();
  environment.push_back("PRINTER=nowhere");
  TmuxTerminal& terminal = startProbe(environment);
  EXPECT_TRUE(print(terminal, "[failed 68]", 5s)) << echoRow(terminal.capture());
  EXPECT_EQ(server().queuedJobs(), "");
}

TEST_F(PrintingTest, AServiceThatNeverAnswersTimesOutWithin15Seconds) {
  const std::string silent = server().socketPath() + ".silent";
  SilentService service(silent);
  std::vector<std::string> environment = server().clientEnvironment();
  environment.front() = "CUPS_SERVER=" + silent;
  TmuxTerminal& terminal = startProbe(environment);
  const Clock::time_point pressed = Clock::now();
  EXPECT_TRUE(print(terminal, "[failed 24]", 15s)) << echoRow(terminal.capture());
  EXPECT_LT(Clock::now() - pressed, 15s);
  // The program goes on at once.
  terminal.typeText("k");
  EXPECT_TRUE(
      terminal.waitFor([](const CapturedScreen& s) { return echoRow(s) == "[failed 24]k"; }));
}

}  // namespace
}  // namespace drawmate::e2e
