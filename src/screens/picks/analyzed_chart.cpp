// Four balls to a row from row 5 down, green ball numbers and yellow counts,
// between two tilde rules; any key returns to the menu. The largest game
// (65 balls) ends on row 23, so the chart never scrolls.
#include "picks/analyzed_chart.h"

#include <array>
#include <string>

#include "console/palette.h"

namespace drawmate {
namespace {

constexpr int kFirstGridRow = 5;

struct ChartColumn {
  int ball;
  int count;
};
constexpr std::array<ChartColumn, 4> kColumns{{{2, 10}, {24, 32}, {46, 54}, {67, 75}}};

void drawHeading(Console& console) {
  console.setColor(color::kYellow);
  console.tabTo(35);
  console.printText("ANALYZED CHART");
  console.endLine();
  console.setColor(color::kLightBlue);
  console.printText(std::string(80, '\''));
  console.setColor(color::kBrightWhite);
  console.printText(" BALL   CALLED");
  for (int column : {24, 46, 67}) {
    console.tabTo(column);
    console.printText("BALL   CALLED");
  }
  console.endLine();
  console.setColor(color::kLightBlue);
  console.printText(std::string(80, '~'));
}

// Balls beyond the game, or beyond the 65 a table holds, stay blank.
void drawGridRow(Program& program, int row, int firstBall) {
  Console& console = program.console;
  for (int position = 0; position < 4; ++position) {
    const int ball = firstBall + position;
    if (static_cast<float>(ball) > program.data.ballCount || ball > kMaxBalls) return;
    console.setColor(color::kGreen);
    console.locate(row, kColumns[position].ball);
    console.printNumber(static_cast<float>(ball));
    console.setColor(color::kYellow);
    console.locate(row, kColumns[position].count);
    console.printNumber(program.data.callCounts[ball]);
  }
}

void drawFooter(Console& console) {
  console.endLine();
  console.setColor(color::kLightBlue);
  console.printText(std::string(80, '~'));
  console.setColor(color::kYellow);
  console.tabTo(30);
  console.printText("Hit [");
  console.setColor(color::kBrightWhite);
  console.printText("ENTER");
  console.setColor(color::kYellow);
  console.printText("] to continue..");
  console.endLine();
}

}  // namespace

void analyzedChart(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  drawHeading(console);
  int row = kFirstGridRow;
  for (int ball = 1; ball <= ballsInPlay(program.data); ball += 4)
    drawGridRow(program, row++, ball);
  drawFooter(console);
  console.waitKey();
}

}  // namespace drawmate
