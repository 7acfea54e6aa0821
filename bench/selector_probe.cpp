// The number selector panel alone on the real terminal, for measuring what
// its steps cost before a menu screen reaches it: the panel of this week's
// winning numbers over 49 balls, where ENTER takes nothing and CANCEL ends.
#include "draws/number_selector.h"
#include "platform/terminal.h"

int main() {
  return drawmate::runOnTerminal([](drawmate::Platform& platform) {
    drawmate::Console console(platform);
    drawmate::NumberSelector selector(console);
    const drawmate::SelectorPanel panel{"This Weeks Winning Numbers",
                                        "USE THE ARROW KEYS TO MAKE YOUR SELECTION",
                                        21,
                                        "Enter Numbers",
                                        49,
                                        true};
    selector.run(panel, [](float) { return drawmate::EnterAnswer::Stay; });
    return 0;
  });
}
