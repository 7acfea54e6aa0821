#include "commands/lottery_inputs.h"

#include <string>

#include "commands/command_error.h"
#include "console/failure.h"
#include "stats/game_shape.h"

namespace drawmate {

void loadGame(Program& program) {
  try {
    loadLotteryData(program.data, program.file, kDataFileName);
  } catch (const Failure& failure) {
    if (failure.code() == FailureCode::FileNotFound)
      failCommand(std::string("there is no lottery here: ") + kDataFileName +
                  " is missing (set the game up in drawmate first, or name its folder with -C)");
    failCommand(std::string("cannot read ") + kDataFileName + ": " +
                std::string(failureMessage(failure.code())));
  }
  const GameShape game = gameShapeOf(program.data);
  if (game.ballCount <= game.ballsPerDraw)
    failCommand(std::string(kDataFileName) + " describes a game of " +
                std::to_string(game.ballCount) +
                " balls, too few to draw from: set the game up first");
}

std::vector<Draw> loadHistory(Program& program) {
  (void)program;
  return {};
}

}  // namespace drawmate
