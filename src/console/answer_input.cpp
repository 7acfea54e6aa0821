// Typed answers. This first form takes printable characters and Backspace
// only; the full line editor replaces it.
#include "console/console.h"
#include "console/number_reader.h"

namespace drawmate {
namespace {

std::string readAnswer(Console& console) {
  std::string answer;
  for (;;) {
    const std::string key = console.waitAnswerKey();
    if (key == "\r") return answer;
    if (key == "\b" && !answer.empty()) {
      answer.pop_back();
      console.writeCharacter(29);
      console.writeCharacter(' ');
      console.writeCharacter(29);
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
      answer += key;
      console.writeCharacter(static_cast<unsigned char>(key[0]));
    }
  }
}

void showPrompt(Console& console, const std::string& prompt, bool addQuestionMark) {
  for (unsigned char c : prompt) console.writeCharacter(c);
  if (addQuestionMark) {
    console.writeCharacter('?');
    console.writeCharacter(' ');
  }
}

}  // namespace

float Console::inputNumber(const std::string& prompt, bool addQuestionMark,
                           bool keepCursorOnLine) {
  showPrompt(*this, prompt, addQuestionMark);
  const std::string answer = readAnswer(*this);
  if (!keepCursorOnLine) endLine();
  return readNumber(answer).value;
}

std::string Console::inputText(const std::string& prompt, bool addQuestionMark,
                               bool keepCursorOnLine) {
  showPrompt(*this, prompt, addQuestionMark);
  const std::string answer = readAnswer(*this);
  if (!keepCursorOnLine) endLine();
  return answer;
}

}  // namespace drawmate
