#include "commands/command_list.h"

namespace drawmate {

void addCommands(CLI::App& app, CommandRun& run) {
  addWheelCommand(app, run);
}

}  // namespace drawmate
