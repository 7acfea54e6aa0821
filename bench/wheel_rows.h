// The wheel rows of make bench: for each published design, the size the
// search reaches within the default ten seconds and how long it takes, beside
// the greedy start's size and the best known size; then, for the pools of 13
// to 22 numbers and 3 if 3 and 4 if 4, the size one search of a ten-second
// budget reaches beside the best known size (with its lower bound) and the
// greedy start's size.
#pragma once

#include <ostream>

namespace drawmate::bench {

// One search per run and design, seeds 1 to runs, each stopping once it
// reaches the best known size; prints a Markdown table.
void printWheelTable(std::ostream& out, int runs);

// One search of the full ten seconds per pool and guarantee, seed 1, beside
// the best known size; prints a Markdown table.
void printWheelBoundTable(std::ostream& out);

}  // namespace drawmate::bench
