// The answer stands right after the question, at column 53, as the key text
// itself: an arrow shows its two characters there.
#include "panels/everything_correct.h"

#include <string>

#include "console/palette.h"
#include "console/text.h"

namespace drawmate {

bool everythingCorrect(Console& console) {
  console.setColor(color::kBrightWhite, color::kBlack);
  console.locate(20, 30);
  console.printText("Is everything correct? ");
  const std::string answer = upperCase(console.waitKey());
  console.printText(answer);
  console.endLine();
  return answer == "Y";
}

}  // namespace drawmate
