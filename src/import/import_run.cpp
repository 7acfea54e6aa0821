#include "import/import_run.h"

#include <algorithm>
#include <exception>

#include "import/import_error.h"
#include "import/import_summary.h"

namespace drawmate {

namespace {

constexpr const char* kProgram = "drawmate: ";

bool readsStandardInput(const ImportOptions& options) {
  return std::find(options.files.begin(), options.files.end(), "-") != options.files.end();
}

// The question can only be answered on a terminal that is not also the
// source of the draws.
bool canAsk(const ImportOptions& options, const ImportStreams& streams) {
  return streams.inputIsTerminal && !readsStandardInput(options);
}

bool confirmed(std::size_t count, ImportStreams& streams) {
  streams.out << "Add " << withThousands(static_cast<long>(count))
              << (count == 1 ? " draw" : " draws") << "? [y/N] " << std::flush;
  std::string answer;
  if (!std::getline(streams.in, answer)) return false;
  return answer == "y" || answer == "Y" || answer == "yes";
}

int refuseBadRows(const DrawReading& reading, ImportStreams& streams) {
  streams.err << badRowList(reading, "");
  streams.err << kProgram << withThousands(reading.badRows)
              << (reading.badRows == 1 ? " bad row" : " bad rows")
              << "; nothing was imported (--skip-bad leaves them out)\n";
  return kExitFailure;
}

int importReading(const ImportOptions& options, const ImportFolder& folder,
                  const ApplyImport& apply, const DrawReading& reading, ImportStreams& streams) {
  const ImportPlan plan = planImport(folder.history, reading.draws, folder.counts);
  streams.out << summaryBefore(reading, plan, folder.counts, folder.game.ballCount);
  if (plan.newDraws.empty()) {
    streams.out << "Nothing new to add.\n";
    return kExitOk;
  }
  if (options.dryRun) {
    streams.out << "Dry run: nothing was changed.\n";
    return kExitOk;
  }
  if (!options.yes && !confirmed(plan.newDraws.size(), streams)) {
    streams.out << "Nothing was changed.\n";
    return kExitOk;
  }
  apply(plan);
  streams.out << summaryAfter(plan);
  return kExitOk;
}

}  // namespace

int runImport(const ImportOptions& options, const ImportFolder& folder, const ApplyImport& apply,
              ImportStreams& streams) {
  if (!options.dryRun && !options.yes && !canAsk(options, streams)) {
    streams.err << kProgram
                << (readsStandardInput(options)
                        ? "import reads the draws from standard input, so it cannot ask; "
                          "add --yes (or --dry-run)\n"
                        : "standard input is not a terminal, so import cannot ask; "
                          "add --yes (or --dry-run)\n");
    return kExitUsage;
  }
  try {
    const DrawReading reading =
        readDrawFiles(options.files, streams.in, folder.game, options.dates);
    if (reading.badRows > 0 && !options.skipBad) return refuseBadRows(reading, streams);
    return importReading(options, folder, apply, reading, streams);
  } catch (const std::exception& failure) {
    streams.err << kProgram << failure.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace drawmate
