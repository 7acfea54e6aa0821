#include "commands/lottery_inputs.h"

#include <string>

#include "commands/command_error.h"
#include "commands/lottery_folder.h"
#include "stats/game_shape.h"

namespace drawmate {

LotteryInputs readLotteryInputs() {
  const LotteryFiles files = readFolder();
  LotteryInputs inputs{files.data, {}};
  const GameShape game = gameShapeOf(inputs.data);
  if (game.ballCount <= game.ballsPerDraw)
    failCommand("the game has " + std::to_string(game.ballCount) +
                " balls, too few to draw from; run drawmate and choose Setup first");
  for (HistoryEntry& entry : checkedDraws(files)) inputs.history.push_back(std::move(entry.draw));
  return inputs;
}

}  // namespace drawmate
