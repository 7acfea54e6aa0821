// Tones through the real sound system: ALSA's default device is pointed at
// a file by a private configuration (a file plugin over a null device,
// which does not pace its writes), and the probe program plays the win
// tune. The samples are measured: the three frequencies in order, each for
// its two ticks, nothing between them. Without any device the tones stay
// silent, their timing unchanged, and ALSA says nothing. A device that
// blocks holds neither the program's end nor a signal's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"
#include "probe_program.h"

namespace drawmate::e2e {
namespace {

namespace fs = std::filesystem;

constexpr double kTwoTicksSeconds = 2 / 18.2;

struct Recording {
  int rate = 0;
  std::vector<std::int16_t> samples;  // the first channel
};

template <typename Number>
Number little(const std::string& bytes, std::size_t at) {
  Number value = 0;
  for (std::size_t i = 0; i < sizeof(Number); ++i)
    value = static_cast<Number>(
        value | static_cast<Number>(static_cast<unsigned char>(bytes[at + i]) << (8 * i)));
  return value;
}

// The samples of a 16-bit WAV file; an empty recording for anything else.
Recording readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string bytes = content.str();
  Recording recording;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return recording;
  int channels = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    std::size_t size = little<std::uint32_t>(bytes, at + 4);
    const std::size_t body = at + 8;
    size = std::min(size, bytes.size() - body);
    if (id == "fmt " && size >= 16 && little<std::uint16_t>(bytes, body + 14) == 16) {
      channels = little<std::uint16_t>(bytes, body + 2);
      recording.rate = static_cast<int>(little<std::uint32_t>(bytes, body + 4));
    } else if (id == "data" && channels > 0) {
      for (std::size_t frame = body; frame + 2 * channels <= body + size; frame += 2 * channels)
        recording.samples.push_back(static_cast<std::int16_t>(little<std::uint16_t>(bytes, frame)));
    }
    at = body + size + (size & 1);
  }
  return recording;
}

// The power of one frequency in a stretch of samples (a Goertzel filter).
double powerAt(const std::int16_t* samples, std::size_t count, double frequency, int rate) {
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
  double previous = 0;
  double beforePrevious = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double current = samples[i] + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  return previous * previous + beforePrevious * beforePrevious -
         coefficient * previous * beforePrevious;
}

// The strongest frequency from 100 to 2000 Hz, to the hertz.
int strongestFrequency(const std::int16_t* samples, std::size_t count, int rate) {
  int best = 0;
  double bestPower = -1;
  for (int frequency = 100; frequency <= 2000; ++frequency) {
    const double power = powerAt(samples, count, frequency, rate);
    if (power > bestPower) bestPower = power, best = frequency;
  }
  return best;
}

struct ToneRun {
  int frequency;
  double seconds;
};

// Which of the tune's frequencies sounds in each 5 ms of the recording,
// merged into runs of the same one.
std::vector<ToneRun> toneRuns(const Recording& recording) {
  const std::size_t window = static_cast<std::size_t>(recording.rate / 200);
  std::vector<ToneRun> runs;
  for (std::size_t at = 0; at + window <= recording.samples.size(); at += window) {
    int loudest = 0;
    double loudestPower = -1;
    for (int frequency : kProbeTones) {
      const double power = powerAt(&recording.samples[at], window, frequency, recording.rate);
      if (power > loudestPower) loudestPower = power, loudest = frequency;
    }
    if (runs.empty() || runs.back().frequency != loudest) runs.push_back({loudest, 0});
    runs.back().seconds += static_cast<double>(window) / recording.rate;
  }
  return runs;
}

// How long the probe said its three calls took, in milliseconds.
int tonesTook(const CapturedScreen& screen) {
  std::smatch match;
  const std::string row = screen.rowText(kEchoRow);
  return std::regex_search(row, match, std::regex(R"(\[tones (\d+)ms\])")) ? std::stoi(match[1])
                                                                           : -1;
}

class TonesTest : public TerminalTest {
 protected:
  void SetUp() override {
    TerminalTest::SetUp();
    fs::create_directories(folder_.path() / "config/alsa");
    fs::create_directories(folder_.path() / "home");
  }

  // Runs the probe with this default device, plays the tune, and ends the
  // probe once the tune is over (with Ctrl+C, or with SIGTERM); returns how
  // long the calls took.
  int playTheTune(const std::string& defaultDevice, bool endBySignal = false) {
    std::ofstream(folder_.path() / "config/alsa/asoundrc") << "pcm.!default {\n"
                                                           << defaultDevice << "}\n";
    TmuxTerminal& terminal =
        start({kProbeBinary,
               "tmux-256color",
               false,
               {},
               {"XDG_CONFIG_HOME=" + (folder_.path() / "config").string(),
                "HOME=" + (folder_.path() / "home").string(), "ALSA_CONFIG_PATH"}});
    EXPECT_EQ(waitForPicture(terminal, headlessProbe()), "");
    terminal.sendKeys({"C-t"});
    int took = -1;
    EXPECT_TRUE(terminal.waitFor([&](const CapturedScreen& s) {
      return (took = tonesTook(s)) >= 0;
    })) << terminal.capture().rowText(kEchoRow);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto asked = std::chrono::steady_clock::now();
    if (endBySignal) {
      // A pid of 0 would signal the test's own process group.
      const int pid = terminal.programPid();
      EXPECT_NE(pid, 0) << "the program is not running";
      if (pid != 0) kill(pid, SIGTERM);
      EXPECT_EQ(terminal.exitStatus(), 128 + SIGTERM);
    } else {
      terminal.sendKeys({"C-c"});
      EXPECT_EQ(terminal.exitStatus(), 0);
    }
    endTook_ = std::chrono::steady_clock::now() - asked;
    EXPECT_EQ(terminal.errorOutput(), "") << "ALSA's messages reach the terminal";
    return took;
  }

  std::string fileDevice() const {
    return "  type file\n  slave.pcm \"null\"\n  file \"" + recordingPath() +
           "\"\n  format \"wav\"\n";
  }
  std::string recordingPath() const { return (folder_.path() / "tones.wav").string(); }

  testing::ScratchFolder folder_{"drawmate-alsa"};
  // From the ending key or signal to the program's end.
  std::chrono::steady_clock::duration endTook_{};
};

TEST_F(TonesTest, TheTuneReachesTheDeviceAsThreeTonesOfTwoTicksInOrder) {
  const std::string file = recordingPath();
  const int took = playTheTune(fileDevice());
  EXPECT_GE(took, 219);
  EXPECT_LT(took, 300);

  const Recording recording = readWav(file);
  if (recording.rate == 0 && !fs::exists(file))
    GTEST_SKIP() << "ALSA's file plugin wrote nothing here";
  ASSERT_GT(recording.rate, 0) << "not a 16-bit WAV file";
  const double seconds = static_cast<double>(recording.samples.size()) / recording.rate;
  EXPECT_NEAR(seconds, 3 * kTwoTicksSeconds, 0.002) << "samples only while the tones sound";

  const std::vector<ToneRun> runs = toneRuns(recording);
  ASSERT_EQ(runs.size(), 3u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].frequency, kProbeTones[i]);
    EXPECT_NEAR(runs[i].seconds, kTwoTicksSeconds, 0.0075) << "tone " << i;
  }
  // The middle 80 ms of each tone, measured to the hertz.
  const std::size_t toneLength = recording.samples.size() / 3;
  const std::size_t middle = static_cast<std::size_t>(0.08 * recording.rate);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::int16_t* start = &recording.samples[i * toneLength + (toneLength - middle) / 2];
    EXPECT_NEAR(strongestFrequency(start, middle, recording.rate), kProbeTones[i], 2);
  }
}

TEST_F(TonesTest, AnEndingSignalStillPlaysOutWhatTheDeviceHolds) {
  playTheTune(fileDevice(), true);
  const Recording recording = readWav(recordingPath());
  ASSERT_GT(recording.rate, 0) << "not a 16-bit WAV file";
  EXPECT_NEAR(static_cast<double>(recording.samples.size()) / recording.rate, 3 * kTwoTicksSeconds,
              0.002);
}

TEST_F(TonesTest, WithoutADeviceTheTonesAreSilentAndKeepTheirTiming) {
  const int took = playTheTune("  type hw\n  card 7\n");
  EXPECT_GE(took, 219);
  EXPECT_LT(took, 300);
}

// ALSA's file plugin writing into a pipe that is open but never read, and
// holds a page: the writer thread blocks in its write once the page is full.
class BlockingDeviceTest : public TonesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlockingDeviceTest, HoldsNeitherTheEndOfTheProgramNorASignal) {
  const std::string pipe = (folder_.path() / "device.pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fcntl(reader, F_SETPIPE_SZ, 4096);
  const int took = playTheTune(
      "  type file\n  slave.pcm \"null\"\n  file \"" + pipe + "\"\n  format \"raw\"\n", GetParam());
  EXPECT_GE(took, 219);
  EXPECT_LT(took, 300);
  EXPECT_LT(endTook_, std::chrono::milliseconds(1500));
  close(reader);
}

INSTANTIATE_TEST_SUITE_P(Endings, BlockingDeviceTest, ::testing::Values(false, true),
                         [](const auto& ending) { return ending.param ? "BySignal" : "ByKey"; });

}  // namespace
}  // namespace drawmate::e2e
