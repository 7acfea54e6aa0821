// Lists the help file as it stands, stopping after every 21 lines until a
// key is pressed; Esc ends the listing. The key that last left a prompt is
// kept for the whole run, so an Esc that closes one visit makes the next
// visit list nothing at all.
//
// The help file in the current directory is the player's own and comes
// first; without one, the copy installed beside the program is listed, so
// that the program can be started from any folder. Only when neither is
// there does the missing file fail as it always has.
#include "help/help_viewer.h"

#include "console/control_codes.h"
#include "console/failure.h"
#include "console/palette.h"
#include "console/text.h"

namespace drawmate {
namespace {

constexpr int kLinesPerPage = 21;
// Where an install puts the help file, seen from the executable's folder.
constexpr const char* kInstalledHelpFolder = "/../share/drawmate/";

bool isMissing(const Failure& failure) {
  return failure.code() == FailureCode::FileNotFound || failure.code() == FailureCode::PathNotFound;
}

// A missing installed copy reports the help file in the current directory
// as missing, since that is the one the player would put there.
void openInstalledHelpFile(Program& program, const Failure& missingHere) {
  try {
    program.file.openInput(program.programDirectory + kInstalledHelpFolder + kHelpFileName);
  } catch (const Failure& failure) {
    if (isMissing(failure)) throw missingHere;
    throw;
  }
}

void openHelpFile(Program& program) {
  try {
    program.file.openInput(kHelpFileName);
  } catch (const Failure& failure) {
    if (!isMissing(failure) || program.programDirectory.empty()) throw;
    openInstalledHelpFile(program, failure);
  }
}

void printParts(Console& console, std::initializer_list<std::pair<int, const char*>> parts) {
  for (const auto& [color, text] : parts) {
    console.setColor(color, color::kBlack);
    console.printText(text);
  }
  console.endLine();
}

void pagePrompt(Program& program) {
  Console& console = program.console;
  console.setColor(color::kBrightWhite, color::kBlack);
  console.printText("");
  console.endLine();
  printParts(console, {{color::kBrightWhite, "Hit ["},
                       {color::kYellow, "ANY KEY"},
                       {color::kBrightWhite, "] or ["},
                       {color::kYellow, "ESC"},
                       {color::kBrightWhite, "] to abort!"}});
  console.setColor(color::kWhite, color::kBlack);
  program.helpKey = console.waitKey();
}

bool listingGoesOn(Program& program) {
  return !program.file.atEndOfFile() &&
         lastChar(program.helpKey) != std::string(1, static_cast<char>(control::kEscape));
}

}  // namespace

void helpViewer(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  int linesOnPage = 0;
  console.setColor(color::kWhite, color::kBlack);
  openHelpFile(program);
  while (listingGoesOn(program)) {
    ++linesOnPage;
    console.printText(program.file.readLine());
    console.endLine();
    if (linesOnPage == kLinesPerPage) {
      pagePrompt(program);
      linesOnPage = 0;
    }
  }
  program.file.closeFile();
  printParts(console, {{color::kBrightWhite, "                     Hit [ANY KEY] to continue..."}});
  program.helpKey = console.waitKey();
}

}  // namespace drawmate
