// The wheel rows of make bench: for each published design, the size the
// search reaches within the default ten seconds and how long it takes, beside
// the greedy start's size and the best known size.
#pragma once

#include <ostream>

namespace drawmate::bench {

// One search per run and design, seeds 1 to runs, each stopping once it
// reaches the best known size; prints a Markdown table.
void printWheelTable(std::ostream& out, int runs);

}  // namespace drawmate::bench
