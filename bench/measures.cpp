// How each measure drives its run.
#include "measures.h"

#include <fstream>
#include <regex>
#include <thread>

#include "dialog_steps.h"
#include "drawmate_steps.h"

namespace drawmate::bench {
namespace {

constexpr auto kUnderValgrind = 60s;
constexpr int kPasteLength = 1000;
constexpr std::size_t kAnswerLimit = 255;
constexpr int kSelectorSteps = 30;
constexpr int kChartBalls = 49;

const std::string kTypedText = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";

// Every instruction from the first of the dynamic loader's on.
std::vector<std::string> callgrind(const testing::ScratchFolder& directory) {
  return {"valgrind",
          "--tool=callgrind",
          "--dump-instr=no",
          "--collect-atstart=yes",
          "--callgrind-out-file=" + (directory.path() / "callgrind.out").string(),
          "--log-file=" + (directory.path() / "valgrind.log").string()};
}

double instructionsIn(const testing::ScratchFolder& directory) {
  std::ifstream in(directory.path() / "callgrind.out");
  const std::regex totals(R"(^(totals|summary): (\d+))");
  std::smatch match;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, match, totals)) return std::stod(match[2]);
  }
  throw StepFailed("callgrind wrote no totals");
}

double drawmateInstructions(const BenchSetup& setup, int keys) {
  const testing::ScratchFolder output("drawmate-callgrind");
  DrawmateRun run({.binary = setup.drawmate,
                   .wrapper = callgrind(output),
                   .stepDeadline = kUnderValgrind,
                   .settleAfterEachStep = false});
  run.toTitle();
  run.toMainMenu();
  run.toSetupAnswer();
  for (int key = 0; key < keys; ++key) run.typeIntoAnswer(kTypedText[key]);
  run.breakOff();
  return instructionsIn(output);
}

double dialogInstructions(const BenchSetup& setup, int keys) {
  const testing::ScratchFolder output("drawmate-callgrind");
  DialogRun run(setup.dialog, callgrind(output), kUnderValgrind);
  run.toInputBox();
  for (int key = 0; key < keys; ++key) run.typeIntoAnswer(kTypedText[key]);
  run.finish();
  return instructionsIn(output);
}

double selectorInstructions(const BenchSetup& setup, int steps) {
  const testing::ScratchFolder output("drawmate-callgrind");
  DrawmateRun run({.binary = setup.drawmate,
                   .wrapper = callgrind(output),
                   .dataFile = dataFileOf(kChartBalls),
                   .stepDeadline = kUnderValgrind,
                   .settleAfterEachStep = false});
  run.toTitle();
  run.toMainMenu();
  run.toSelectorFromMenu();
  for (int value = 2; value <= steps + 1; ++value) run.stepSelector(true, value);
  for (int value = steps; value >= 1 && steps > 0; --value) run.stepSelector(false, value);
  run.interrupt();
  return instructionsIn(output);
}

double millisecondsBetween(std::chrono::steady_clock::time_point start,
                           std::chrono::steady_clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double idleCpuMilliseconds(PtyTerminal& terminal) {
  const double before = terminal.cpuSeconds();
  std::this_thread::sleep_for(1s);
  return (terminal.cpuSeconds() - before) * 1000;
}

template <typename Run>
double bytesPerTypedKey(Run& run) {
  std::size_t bytes = 0;
  for (char key : kTypedText) bytes += run.typeIntoAnswer(key);
  return static_cast<double>(bytes) / kTypedKeys;
}

}  // namespace

double drawmateInstructionsPerKey(const BenchSetup& setup) {
  return (drawmateInstructions(setup, kTypedKeys) - drawmateInstructions(setup, 0)) / kTypedKeys;
}

double dialogInstructionsPerKey(const BenchSetup& setup) {
  return (dialogInstructions(setup, kTypedKeys) - dialogInstructions(setup, 0)) / kTypedKeys;
}

double selectorInstructionsPerStep(const BenchSetup& setup) {
  return (selectorInstructions(setup, kSelectorSteps) - selectorInstructions(setup, 0)) /
         (2 * kSelectorSteps);
}

double drawmateInstructionsWithNoKey(const BenchSetup& setup) {
  const testing::ScratchFolder output("drawmate-callgrind");
  DrawmateRun run({.binary = setup.drawmate,
                   .wrapper = callgrind(output),
                   .stepDeadline = kUnderValgrind,
                   .settleAfterEachStep = false});
  run.toTitle();
  const PtyEnding ending = run.interrupt();
  if (ending.status != 0)
    throw StepFailed("drawmate ended with status " + std::to_string(ending.status));
  return instructionsIn(output);
}

double dialogInstructionsWithNoKey(const BenchSetup& setup) {
  const testing::ScratchFolder output("drawmate-callgrind");
  DialogRun run(setup.dialog, callgrind(output), kUnderValgrind);
  run.toInputBox();
  run.escape();
  return instructionsIn(output);
}

double drawmateBytesPerKey(const BenchSetup& setup) {
  DrawmateRun run({.binary = setup.drawmate});
  run.toTitle();
  run.toMainMenu();
  run.toSetupAnswer();
  const double bytes = bytesPerTypedKey(run);
  run.breakOff();
  return bytes;
}

double dialogBytesPerKey(const BenchSetup& setup) {
  DialogRun run(setup.dialog, {});
  run.toInputBox();
  const double bytes = bytesPerTypedKey(run);
  run.finish();
  return bytes;
}

double selectorBytesPerStep(const BenchSetup& setup) {
  DrawmateRun run({.binary = setup.drawmate, .dataFile = dataFileOf(kChartBalls)});
  run.toTitle();
  run.toMainMenu();
  run.toSelectorFromMenu();
  std::size_t bytes = 0;
  for (int value = 2; value <= kSelectorSteps + 1; ++value) bytes += run.stepSelector(true, value);
  for (int value = kSelectorSteps; value >= 1; --value) bytes += run.stepSelector(false, value);
  return static_cast<double>(bytes) / (2 * kSelectorSteps);
}

ChartFigures chartOf49Balls(const BenchSetup& setup) {
  DrawmateRun run({.binary = setup.drawmate, .dataFile = dataFileOf(kChartBalls)});
  run.toTitle();
  run.toMainMenu();
  const std::size_t mark = run.terminal().output().size();
  const double bytes = static_cast<double>(run.toChart(chartEntryOf(kChartBalls)));
  const std::string_view chart = std::string_view(run.terminal().output()).substr(mark);
  return {bytes, static_cast<double>(colorSequenceBytes(chart)) / bytes};
}

double bellsForAPaste(const BenchSetup& setup) {
  DrawmateRun run({.binary = setup.drawmate});
  run.toTitle();
  run.toMainMenu();
  run.toSetupAnswer();
  std::string paste;
  for (int i = 0; i < kPasteLength; ++i) paste += static_cast<char>('a' + i % 26);
  const std::size_t mark = run.terminal().output().size();
  run.pasteIntoAnswer(paste, kAnswerLimit);
  return static_cast<double>(bellCount(std::string_view(run.terminal().output()).substr(mark)));
}

StartFigures drawmateStart(const BenchSetup& setup) {
  const auto start = std::chrono::steady_clock::now();
  DrawmateRun run({.binary = setup.drawmate});
  run.toTitle();
  StartFigures figures;
  figures.milliseconds = millisecondsBetween(start, run.shownAt());
  figures.idleCpuMilliseconds = idleCpuMilliseconds(run.terminal());
  const PtyEnding ending = run.interrupt();
  if (ending.status != 0)
    throw StepFailed("drawmate ended with status " + std::to_string(ending.status));
  return figures;
}

StartFigures dialogStart(const BenchSetup& setup) {
  const auto start = std::chrono::steady_clock::now();
  DialogRun run(setup.dialog, {});
  run.toInputBox();
  StartFigures figures;
  figures.milliseconds = millisecondsBetween(start, run.shownAt());
  figures.idleCpuMilliseconds = idleCpuMilliseconds(run.terminal());
  const PtyEnding ending = run.finish();
  if (ending.status != 0)
    throw StepFailed("dialog ended with status " + std::to_string(ending.status));
  return figures;
}

double drawmatePeakKilobytes(const BenchSetup& setup) {
  DrawmateRun run(
      {.binary = setup.drawmate, .dataFile = dataFileOf(kChartBalls), .helpFile = setup.helpFile});
  run.toTitle();
  run.toMainMenu();
  run.toChart(chartEntryOf(kChartBalls));
  run.chartToMainMenu();
  run.throughHelp();
  run.toSetupAnswer();
  run.typeIntoAnswer(kTypedText[0]);
  const long peak = run.terminal().peakKilobytes();
  run.breakOff();
  return static_cast<double>(peak);
}

double dialogPeakKilobytes(const BenchSetup& setup) {
  DialogRun run(setup.dialog, {});
  run.toInputBox();
  run.typeIntoAnswer(kTypedText[0]);
  const long peak = run.terminal().peakKilobytes();
  const PtyEnding ending = run.finish();
  if (ending.status != 0)
    throw StepFailed("dialog ended with status " + std::to_string(ending.status));
  return static_cast<double>(peak);
}

}  // namespace drawmate::bench
