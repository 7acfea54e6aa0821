// The Program record holds everything that lives for the whole run: the
// console, the lottery data, this week's draw and the tables of the screens,
// and the help viewer's last key. Every screen gets it by reference; there
// are no globals.
#pragma once

#include <string>

#include "console/console.h"
#include "data/ball_table.h"
#include "data/lottery_data.h"
#include "data/text_file.h"

namespace drawmate {

// This week's winning numbers as the entry screen left them; never saved.
struct DrawResults {
  BallTable winningNumbers;
  float bonusNumber = 0;
};

struct Program {
  explicit Program(Console& console) : console(console) {}

  Console& console;
  // The one file channel: at most one file is open at any time.
  TextFile file;
  LotteryData data;
  DrawResults draw;
  // The key that last left a help page; it outlives each visit.
  std::string helpKey;
};

}  // namespace drawmate
