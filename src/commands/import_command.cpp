// `drawmate import [--dry-run] [--yes] [--skip-bad] [--from DATE] [--to
// DATE] FILE...`: brings the past draws a lottery publishes into the
// folder's history and counts. The command loads the folder (the game, which
// decides what fits, and the draws already recorded), hands them with the
// options to the importer's run, and wires that run's one change to the
// files.
#include <filesystem>

#include "commands/command.h"
#include "console/failure.h"
#include "data/file_names.h"
#include "data/lottery_data.h"
#include "import/draw_reading.h"
#include "import/import_run.h"

namespace drawmate {
namespace {

constexpr const char* kHistoryName = "drawmate-history.csv";

struct ImportArguments {
  ImportOptions options;
  std::string from;
  std::string to;
};

std::optional<std::chrono::year_month_day> dateOption(const std::string& text, const char* option) {
  if (text.empty()) return std::nullopt;
  const auto date = parseIsoDate(text);
  if (!date) failUsage(std::string(option) + " takes a date as YYYY-MM-DD, not \"" + text + "\"");
  return date;
}

GameRules loadGame(Program& program) {
  const std::string name = resolveFileName(kStartupDataFileName);
  if (!std::filesystem::exists(name))
    failCommand(std::string("no ") + kStartupDataFileName + " in " +
                std::filesystem::current_path().string() + "; run drawmate and choose Setup first");
  try {
    loadLotteryData(program.data, program.file, name);
  } catch (const Failure& failure) {
    failCommand(name + ": " + std::string(failureMessage(failure.code())));
  }
  return {ballsInPlay(program.data), program.data.bonusBall == "YES"};
}

// The draws the history holds, which an import must not add twice. A
// history line that is not a draw stops the import, since the merged
// history would carry it on.
std::vector<Draw> recordedDraws(const GameRules& game, std::istream& standardInput) {
  const std::string name = resolveFileName(kHistoryName);
  std::error_code error;
  if (!std::filesystem::exists(name) ||
      (std::filesystem::is_regular_file(name) && std::filesystem::file_size(name, error) == 0))
    return {};
  DrawReading reading = readDrawFiles({name}, standardInput, game, {});
  if (reading.badRows > 0) {
    const BadRow& first = reading.shownBadRows.front();
    failCommand(first.file + ":" + std::to_string(first.line) + ": " + first.reason);
  }
  return std::move(reading.draws);
}

// The history and the counts change as one under the folder's lock, by the
// data layer's paired change, which this build does not have yet: until it
// has, an import shows its plan and writes nothing.
ImportPlan applyPlan(const ImportPlan&) {
  failCommand(
      "this build cannot yet write the history and the counts as one change; nothing was changed");
}

void runImportCommand(ImportArguments& arguments, CommandRun& run) {
  arguments.options.dates = {dateOption(arguments.from, "--from"),
                             dateOption(arguments.to, "--to")};
  const DateRange& dates = arguments.options.dates;
  if (dates.from && dates.to && *dates.from > *dates.to)
    failUsage("--from " + arguments.from + " comes after --to " + arguments.to);
  if (const std::string missing =
          missingConfirmation(arguments.options, run.streams.inputIsTerminal);
      !missing.empty())
    failUsage(missing);
  ImportFolder folder;
  folder.game = loadGame(run.program);
  folder.counts = run.program.data.callCounts;
  folder.history = recordedDraws(folder.game, run.streams.in);
  ImportStreams streams{run.streams.in, run.streams.out, run.streams.err,
                        run.streams.inputIsTerminal};
  run.status = runImport(arguments.options, folder, applyPlan, streams);
}

}  // namespace

void addImportCommand(CLI::App& app, CommandRun& run) {
  auto arguments = std::make_shared<ImportArguments>();
  CLI::App* command = app.add_subcommand(
      "import", "Add the past draws of published files (CSV) to the history and the counts");
  command->add_flag("--dry-run", arguments->options.dryRun,
                    "Show what would be added; change nothing");
  command->add_flag("--yes", arguments->options.yes, "Add without asking");
  command->add_flag("--skip-bad", arguments->options.skipBad,
                    "Leave out the rows that are not draws of the game");
  command->add_option("--from", arguments->from, "Only the draws on or after DATE (YYYY-MM-DD)")
      ->option_text("DATE");
  command->add_option("--to", arguments->to, "Only the draws on or before DATE (YYYY-MM-DD)")
      ->option_text("DATE");
  command->add_option("FILE", arguments->options.files, "A file of draws; - reads standard input")
      ->required();
  command->callback([arguments, &run] { runImportCommand(*arguments, run); });
}

}  // namespace drawmate
