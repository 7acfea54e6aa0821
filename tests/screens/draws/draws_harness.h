// What the tests of the draw screens share: a game set up in memory, and
// keys that take numbers on the selector panel as a player would, stepping
// the shown value with the arrows from wherever it stands.
#pragma once

#include <string>
#include <vector>

#include "program_harness.h"

namespace drawmate::testing {

class DrawsTest : public ProgramTest {
 protected:
  void setGame(float ballCount, const std::string& bonusBall) {
    program.data.stateName = "OHIO";
    program.data.ballCount = ballCount;
    program.data.bonusBall = bonusBall;
  }

  // Leaves the title screen and opens a screen from the menu, whose panel
  // starts at the value 1.
  void open(const std::string& menuKey) {
    platform.type(" " + menuKey);
    panelStarts();
  }
  void panelStarts() { shown_ = 1; }

  // Steps to each number and takes it with ENTER.
  void take(const std::vector<int>& numbers) {
    for (int number : numbers) {
      for (; shown_ < number; ++shown_) platform.press(Key::Right);
      for (; shown_ > number; --shown_) platform.press(Key::Left);
      platform.press(Key::Down);
    }
  }

 private:
  int shown_ = 1;
};

}  // namespace drawmate::testing
