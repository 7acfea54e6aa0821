// The editing keys of a typed answer. Each key either changes the answer
// completely or not at all: a key that would pass the longest answer is
// refused whole, so the bell never comes with half an edit.
#include "console/answer_editor.h"

#include <algorithm>

#include "console/control_codes.h"
#include "console/keys.h"

namespace drawmate {
namespace {

constexpr std::size_t kTabWidth = 8;

struct ExtendedKeyCommand {
  Key key;
  Modifier modifier;
  AnswerCommand command;
};

constexpr ExtendedKeyCommand kExtendedKeyCommands[] = {
    {Key::Home, Modifier::None, AnswerCommand::Home},
    {Key::Left, Modifier::None, AnswerCommand::Left},
    {Key::Right, Modifier::None, AnswerCommand::Right},
    {Key::End, Modifier::None, AnswerCommand::End},
    {Key::Insert, Modifier::None, AnswerCommand::ToggleInsert},
    {Key::Delete, Modifier::None, AnswerCommand::Delete},
    {Key::Left, Modifier::Ctrl, AnswerCommand::WordLeft},
    {Key::Right, Modifier::Ctrl, AnswerCommand::WordRight},
    {Key::End, Modifier::Ctrl, AnswerCommand::DeleteToEnd},
};

// The key texts of extended keys carry their scan codes, which the key
// table knows; every extended key not listed here is refused.
AnswerCommand extendedCommand(unsigned char code) {
  for (const ExtendedKeyCommand& entry : kExtendedKeyCommands) {
    if (scanCode(entry.key, entry.modifier) == code) return entry.command;
  }
  return AnswerCommand::Refuse;
}

AnswerCommand characterCommand(unsigned char code) {
  switch (code) {
    case control::kBreak:
      return AnswerCommand::Break;
    case control::kBackspace:
      return AnswerCommand::Backspace;
    case control::kTab:
      return AnswerCommand::Tab;
    case control::kLineFeed:
      return AnswerCommand::Ignore;
    case control::kEnter:
      return AnswerCommand::Enter;
    case control::kEscape:
      return AnswerCommand::Erase;
    default:
      return code < control::kFirstPrintable ? AnswerCommand::Refuse : AnswerCommand::Type;
  }
}

// A word, for Ctrl+Left and Ctrl+Right, is a run of letters and digits
// (a-z, A-Z, 0-9); blanks and every other sign stand between words.
bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

AnswerCommand answerCommandOf(std::string_view key) {
  if (key.size() == 2 && key[0] == '\0') return extendedCommand(static_cast<unsigned char>(key[1]));
  if (key.size() == 1) return characterCommand(static_cast<unsigned char>(key[0]));
  return AnswerCommand::Refuse;
}

EditResult AnswerEditor::press(std::string_view key) {
  switch (answerCommandOf(key)) {
    case AnswerCommand::Type:
      return typeCharacters(key[0], 1);
    case AnswerCommand::Tab:
      return typeCharacters(' ', kTabWidth - cursor_ % kTabWidth);
    case AnswerCommand::Enter:
      return {EditStatus::Finished};
    case AnswerCommand::Break:
      return {EditStatus::Break};
    // At the start of the answer there is nothing to the left, so Backspace
    // takes the character under the cursor instead, as Delete would.
    case AnswerCommand::Backspace:
      return cursor_ > 0 ? erase(cursor_ - 1, 1) : erase(0, 1);
    case AnswerCommand::Delete:
      return erase(cursor_, 1);
    case AnswerCommand::DeleteToEnd:
      return erase(cursor_, text_.size() - cursor_);
    case AnswerCommand::Erase:
      return erase(0, text_.size());
    case AnswerCommand::Left:
      return moveTo(cursor_ > 0 ? cursor_ - 1 : 0);
    case AnswerCommand::Right:
      return moveTo(std::min(cursor_ + 1, text_.size()));
    case AnswerCommand::Home:
      return moveTo(0);
    case AnswerCommand::End:
      return moveTo(text_.size());
    case AnswerCommand::WordLeft:
      return moveTo(previousWordStart());
    case AnswerCommand::WordRight:
      return moveTo(nextWordStart());
    case AnswerCommand::ToggleInsert:
      inserting_ = !inserting_;
      return {};
    case AnswerCommand::Ignore:
      return {};
    case AnswerCommand::Refuse:
      return {EditStatus::Refused};
  }
  return {EditStatus::Refused};
}

// Types `count` copies of `c` at the cursor: inserted before the text that
// follows, or over it in overwrite mode (appended past its end).
EditResult AnswerEditor::typeCharacters(char c, std::size_t count) {
  const std::size_t length =
      inserting_ ? text_.size() + count : std::max(text_.size(), cursor_ + count);
  if (length > kLongestAnswer) return {EditStatus::Refused};
  const std::size_t from = cursor_;
  if (inserting_) {
    text_.insert(cursor_, count, c);
  } else {
    text_.resize(length, ' ');
    std::fill_n(text_.begin() + static_cast<std::ptrdiff_t>(cursor_), count, c);
  }
  cursor_ += count;
  return {EditStatus::Editing, from};
}

EditResult AnswerEditor::erase(std::size_t from, std::size_t count) {
  if (from >= text_.size() || count == 0) return {};
  text_.erase(from, count);
  cursor_ = from;
  return {EditStatus::Editing, from};
}

EditResult AnswerEditor::moveTo(std::size_t position) {
  cursor_ = position;
  return {};
}

// The start of the word the cursor is in, or of the word before it.
std::size_t AnswerEditor::previousWordStart() const {
  std::size_t position = cursor_;
  while (position > 0 && !isWordCharacter(text_[position - 1])) --position;
  while (position > 0 && isWordCharacter(text_[position - 1])) --position;
  return position;
}

// The start of the next word, or the end of the answer when none follows.
std::size_t AnswerEditor::nextWordStart() const {
  std::size_t position = cursor_;
  while (position < text_.size() && isWordCharacter(text_[position])) ++position;
  while (position < text_.size() && !isWordCharacter(text_[position])) ++position;
  return position;
}

}  // namespace drawmate
