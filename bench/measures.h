// The benchmark's measures, each taken once per call on a fresh run of the
// program (or of dialog), so that the caller can repeat them and report the
// median, the minimum and the maximum.
#pragma once

#include <string>

namespace drawmate::bench {

struct BenchSetup {
  std::string drawmate;
  std::string dialog = "dialog";
  // The help file the help screen reads.
  std::string helpFile;
};

inline constexpr int kTypedKeys = 30;

// Instructions (callgrind) per key typed into the setup's first answer:
// a run with kTypedKeys keys less a run with none, over kTypedKeys.
double drawmateInstructionsPerKey(const BenchSetup& setup);
double dialogInstructionsPerKey(const BenchSetup& setup);
// Instructions (callgrind) per Left or Right step of the selector: a run
// with 2 x 30 steps less a run with none, over the steps.
double selectorInstructionsPerStep(const BenchSetup& setup);
// Instructions (callgrind) of a whole run with no key: from the start to
// the title drawn, then Ctrl+C (dialog: its input box, then Esc).
double drawmateInstructionsWithNoKey(const BenchSetup& setup);
double dialogInstructionsWithNoKey(const BenchSetup& setup);
// Bytes written per key typed into the answer, each key waited for.
double drawmateBytesPerKey(const BenchSetup& setup);
double dialogBytesPerKey(const BenchSetup& setup);
// Bytes per Left or Right step of the selector (the winning numbers entry
// of a lottery of 49 balls), over 2 x 30 steps.
double selectorBytesPerStep(const BenchSetup& setup);

struct ChartFigures {
  double bytes = 0;
  double colorShare = 0;  // of the bytes, those of colour changes
};
// From the main menu into the chart of a lottery of 49 balls.
ChartFigures chartOf49Balls(const BenchSetup& setup);

// Bells for a paste of 1,000 characters into an answer that holds 255.
double bellsForAPaste(const BenchSetup& setup);

struct StartFigures {
  double milliseconds = 0;         // from the start to the first screen drawn
  double idleCpuMilliseconds = 0;  // processor time over one idle second
};
StartFigures drawmateStart(const BenchSetup& setup);

// Milliseconds to read, check, plan and summarise an import of 20,000
// published rows, in this process.
double importMillisecondsFor20000Rows();
// Milliseconds for `drawmate import --yes` of the same rows into a fresh
// folder, from the start of the program to its end, both files written.
double importCommandMillisecondsFor20000Rows(const BenchSetup& setup);
StartFigures dialogStart(const BenchSetup& setup);

// The peak resident memory in kB of a run through the chart, the help and
// the setup's first answer (dialog: its input box with one key typed).
double drawmatePeakKilobytes(const BenchSetup& setup);
double dialogPeakKilobytes(const BenchSetup& setup);

}  // namespace drawmate::bench
