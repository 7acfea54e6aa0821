// The line editor of a typed answer, as a model without a screen: the text,
// the editing position and the insert mode, changed one key text at a time.
// It reports what each key did so that a view can bring the screen in line
// (the first character that changed), and leaves the drawing to that view.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drawmate {

inline constexpr std::size_t kLongestAnswer = 255;

enum class AnswerCommand {
  Type,  // a printable character
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  WordLeft,
  WordRight,
  DeleteToEnd,
  ToggleInsert,
  Erase,
  Tab,
  Break,
  Ignore,  // Ctrl+Enter: taken without any effect
  Refuse,  // every other control key: the bell
};

// What a key text asks of the editor.
AnswerCommand answerCommandOf(std::string_view key);

enum class EditStatus { Editing, Refused, Finished, Break };

struct EditResult {
  static constexpr std::size_t kUnchanged = std::string::npos;

  EditStatus status = EditStatus::Editing;
  // The first position whose character changed, or kUnchanged when the key
  // left the text as it was (a move, a refused key).
  std::size_t changedFrom = kUnchanged;
};

class AnswerEditor {
 public:
  EditResult press(std::string_view key);

  const std::string& text() const { return text_; }
  std::size_t cursor() const { return cursor_; }

 private:
  EditResult typeCharacters(char c, std::size_t count);
  EditResult erase(std::size_t from, std::size_t count);
  EditResult moveTo(std::size_t position);
  std::size_t previousWordStart() const;
  std::size_t nextWordStart() const;

  std::string text_;
  std::size_t cursor_ = 0;
  bool inserting_ = false;  // typing overwrites until Insert is pressed
};

}  // namespace drawmate
