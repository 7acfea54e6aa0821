// The NumberSelector is the arrow-key panel with which the player chooses
// one number at a time from 1 to a top value, wrapping at both ends. It
// draws the screen (a banded strip of six number slots, a keypad with the
// value, the hint), then acts on the keys: Left and Right step the value,
// Down (ENTER) hands it to the calling screen, Up (CANCEL) leaves. The
// calling screen decides what ENTER does and prints what it takes into the
// slots through nextSlot.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"

namespace drawmate {

enum class SelectorOutcome { Cancelled, Finished };
enum class EnterAnswer { Stay, Finish };

// What one screen shows on the panel and the range it offers.
struct SelectorPanel {
  std::string title;
  std::string hint;
  int hintColumn = 21;
  std::string label;  // at most 14 characters
  float topValue = 0;
  bool bonusMarker = false;
};

class NumberSelector {
 public:
  using OnEnter = std::function<EnterAnswer(float value)>;

  explicit NumberSelector(Console& console) : console_(console) {}

  // Draws the panel with the value 1 and runs the key loop until CANCEL or
  // until onEnter answers finish.
  SelectorOutcome run(const SelectorPanel& panel, const OnEnter& onEnter);

  float selectorValue() const { return value_; }
  // Places the cursor in the next slot of the strip (row 6) and moves on
  // by one slot. A slot beyond the screen's last column gets no cursor, but
  // is counted all the same.
  void nextSlot();

 private:
  void draw(const SelectorPanel& panel);
  void showValue();
  void stepLeft(float topValue);
  void stepRight(float topValue);

  Console& console_;
  float value_ = 1;
  int slotColumn_ = 17;
};

}  // namespace drawmate
