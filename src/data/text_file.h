// Stand-in for the text file channel until the data layer lands: every file
// is missing and every write fails.
#pragma once

#include <string>

#include "console/failure.h"
#include "data/lottery_data.h"

namespace drawmate {

class TextFile {
 public:
  void openInput(const std::string&) { fail(FailureCode::FileNotFound); }
  void openOutput(const std::string&) { fail(FailureCode::PermissionDenied); }
  void writeNumberLine(float) { fail(FailureCode::BadFileNameOrNumber); }
  void writeTextLine(const std::string&) { fail(FailureCode::BadFileNameOrNumber); }
  float readNumberItem() { fail(FailureCode::BadFileNameOrNumber); }
  std::string readTextItem() { fail(FailureCode::BadFileNameOrNumber); }
  std::string readLine() { fail(FailureCode::BadFileNameOrNumber); }
  bool atEndOfFile() { fail(FailureCode::BadFileNameOrNumber); }
  void closeFile() {}
};

inline void loadLotteryData(LotteryData&, TextFile& file, const std::string& name) {
  file.openInput(name);
}
inline void saveLotteryData(const LotteryData&, TextFile& file, Console&, bool) {
  file.openOutput("drawmate.dat");
}

}  // namespace drawmate
