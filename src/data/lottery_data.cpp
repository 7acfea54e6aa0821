// The data file holds the ball count, the state's name, the bonus-ball
// answer, the date and time of the save, then one count per ball. A load
// reads straight into the record, so a file that ends early leaves the
// fields read so far with their new values. A save writes nothing in place:
// the channel replaces the file whole when it is closed, and a save that
// fails on the way is discarded.
#include "data/lottery_data.h"

#include "console/console.h"
#include "data/saved_text.h"
#include "data/text_file.h"

namespace drawmate {
namespace {

void readFields(LotteryData& data, TextFile& file) {
  data.ballCount = file.readNumberItem();
  data.stateName = file.readTextItem();
  data.bonusBall = file.readTextItem();
  data.savedDate = file.readTextItem();
  data.savedTime = file.readTextItem();
  const int lines = ballsInPlay(data);
  for (int ball = 1; ball <= lines; ++ball) data.callCounts[ball] = file.readNumberItem();
}

void writeFields(const LotteryData& data, TextFile& file, Console& console, bool zeroCounts) {
  file.writeNumberLine(data.ballCount);
  file.writeTextLine(savedTextForm(data.stateName));
  file.writeTextLine(savedTextForm(data.bonusBall));
  file.writeTextLine(console.dateText());
  file.writeTextLine(console.timeText());
  const int lines = ballsInPlay(data);
  for (int ball = 1; ball <= lines; ++ball) {
    file.writeNumberLine(zeroCounts ? 0.0f : data.callCounts[ball]);
  }
}

}  // namespace

void loadLotteryData(LotteryData& data, TextFile& file, const std::string& fileName) {
  file.openInput(fileName);
  try {
    readFields(data, file);
  } catch (...) {
    file.closeFile();
    throw;
  }
  file.closeFile();
}

void saveLotteryData(const LotteryData& data, TextFile& file, Console& console, bool zeroCounts) {
  file.openOutput(kDataFileName);
  try {
    writeFields(data, file, console, zeroCounts);
  } catch (...) {
    file.discardOutput();
    throw;
  }
  file.closeFile();
}

}  // namespace drawmate
