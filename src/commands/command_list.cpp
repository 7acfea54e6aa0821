#include "commands/command_list.h"

namespace drawmate {

void addCommands(CLI::App& app, CommandRun& run) {
  addImportCommand(app, run);
}

}  // namespace drawmate
