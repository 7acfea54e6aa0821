// What the statistics commands read from the folder: the data file (the game
// and its counts) and the draw history, oldest first. A folder without a
// data file holds no lottery, and the command says so rather than work on
// an empty game.
#pragma once

#include <vector>

#include "data/draw.h"
#include "data/program.h"

namespace drawmate {

// Loads the data file into program.data; fails the command when there is
// none, when it cannot be read, or when its game has no more balls than a
// draw takes.
void loadGame(Program& program);
// The recorded draws of the folder. The history file is not read yet, so
// this is empty and the commands show what the counts alone give.
std::vector<Draw> loadHistory(Program& program);

}  // namespace drawmate
