// The title screen: light red title, a green double rule, the welcome text
// in light blue and the prompt in bright white, on black with a cyan border.
#include "shell/title_screen.h"

#include <string>

#include "console/palette.h"
#include "console/version.h"

namespace drawmate {
namespace {

void line(Console& console, int row, int column, int color, const std::string& text) {
  console.setColor(color);
  console.locate(row, column);
  console.printText(text);
  console.endLine();
}

}  // namespace

void titleScreen(Program& program) {
  Console& console = program.console;
  if (program.data.stateName.empty()) program.data.stateName = "ANYSTATE";
  console.seedRandom(console.clockSeconds());

  using namespace color;
  console.setColor(kLightRed, kBlack, kCyan);
  console.clearScreen();
  line(console, 1, 32, kLightRed, "DRAWMATE LOTTERY");
  line(console, 3, 38, kLightRed, "V" + std::string(kVersion));
  line(console, 6, 1, kGreen, std::string(80, glyph::kDoubleRule));
  line(console, 8, 10, kLightBlue, "Welcome to Drawmate Lottery!  This is a Lottery Program with");
  line(console, 9, 10, kLightBlue, "with a different twist.  There is a built in help file on all");
  line(console, 10, 10, kLightBlue, "available functions to help you through the program. ");
  line(console, 23, 27, kBrightWhite, "Hit any key to continue..");
  console.waitKey();
}

}  // namespace drawmate
