// Screen output, keyboard and clock of the Console.
#include "console/console.h"

#include "console/answer_input.h"
#include "console/control_codes.h"
#include "console/failure.h"
#include "console/number_text.h"
#include "console/print_using.h"
#include "console/program_exit.h"

namespace drawmate {
namespace {

void checkRange(std::optional<int> value, int high) {
  if (value && (*value < 0 || *value > high)) fail(FailureCode::IllegalFunctionCall);
}

}  // namespace

void Console::clearScreen() {
  screen_.clear();
  changed();
}

void Console::setColor(std::optional<int> foreground, std::optional<int> background,
                       std::optional<int> border) {
  checkRange(foreground, 31);
  checkRange(background, 15);
  checkRange(border, 15);
  Colors colors = screen_.colors();
  colors.foreground = foreground.value_or(colors.foreground);
  colors.background = background.value_or(colors.background);
  colors.border = border.value_or(colors.border);
  screen_.setColors(colors);
}

void Console::locate(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    fail(FailureCode::IllegalFunctionCall);
  }
  screen_.moveCursor(row, column);
  changed();
}

void Console::placeCursor(const Cursor& cursor) {
  locate(cursor.row, cursor.column);
  screen_.placeCursor(cursor);
}

void Console::writeCharacter(unsigned char code) {
  if (code == control::kBell) {
    platform_.ringBell();
  } else {
    screen_.write(code);
  }
  changed();
}

void Console::writeRaw(const std::string& text) {
  for (unsigned char code : text) writeCharacter(code);
}

void Console::printItem(const std::string& item) {
  const int length = static_cast<int>(item.size());
  if (length > screen_.cellsLeft() && screen_.cursor().logicalColumn() != 1) endLine();
  writeRaw(item);
}

void Console::printText(const std::string& text) {
  printItem(text);
}

void Console::printNumber(float value) {
  printItem(numberItem(value));
}

void Console::endLine() {
  screen_.lineEnd();
  changed();
}

void Console::tabTo(int column) {
  const int target = (std::max(column, 1) - 1) % kColumns + 1;
  if (screen_.cursor().logicalColumn() > target) endLine();
  while (screen_.cursor().column < target) screen_.put(' ');
  changed();
}

void Console::spaces(int count) {
  for (int i = 0; i < count % kColumns; ++i) screen_.put(' ');
  changed();
}

void Console::printUsing(const std::string& layout, const std::string& text, float number) {
  writeRaw(formatUsing(layout, text, number));
}

std::string Console::takeKeyText(bool breakEndsProgram) {
  const std::optional<KeyEvent> event = platform_.takeKey();
  if (!event) return {};
  if (breakEndsProgram && event->isCharacter && event->code == control::kBreak) exitProgram();
  return keyText(*event);
}

std::string Console::pollKey() {
  return takeKeyText(true);
}

std::string Console::nextKey(bool breakEndsProgram) {
  for (;;) {
    std::string text = takeKeyText(breakEndsProgram);
    if (!text.empty()) return text;
    present();
    platform_.waitForKey();
  }
}

std::string Console::waitKey() {
  return nextKey(true);
}

std::string Console::waitAnswerKey() {
  return nextKey(false);
}

LocalTime Console::now() {
  return platform_.now();
}

float Console::clockSeconds() {
  return secondsSinceMidnight(platform_.now());
}

std::string Console::dateText() {
  return dateTextOf(platform_.now());
}

std::string Console::timeText() {
  return timeTextOf(platform_.now());
}

void Console::printerText(const std::string& text) {
  printer_.item(text);
}

void Console::printerNumber(float value) {
  printer_.item(numberItem(value));
}

void Console::printerEndLine() {
  printer_.endLine();
}

void Console::finishPrintout() {
  if (!printer_.hasBytes()) return;
  present();
  try {
    platform_.print(printer_.bytes());
  } catch (const Failure&) {
    // A refused printout never reached the paper.
    printer_.drop();
    throw;
  }
  printer_.take();
}

void Console::playTone(int frequency, float ticks) {
  present();
  speaker_.playTone(frequency, ticks);
}

void Console::waitForToneEnd() {
  present();
  speaker_.waitUntilQuiet();
}

void Console::exitProgram() {
  present();
  throw ProgramExit{0};
}

void Console::present() {
  if (!changed_) return;
  platform_.show(screen_);
  changed_ = false;
}

float Console::inputNumber(const std::string& prompt, bool addQuestionMark, bool keepCursorOnLine) {
  return askForNumber(*this, prompt, addQuestionMark, keepCursorOnLine);
}

std::string Console::inputText(const std::string& prompt, bool addQuestionMark,
                               bool keepCursorOnLine) {
  return askForText(*this, prompt, addQuestionMark, keepCursorOnLine);
}

}  // namespace drawmate
