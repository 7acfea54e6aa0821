// The editing keys on the answer model alone: what each key sequence leaves
// as the answer and the editing position, and which keys are refused.
#include "console/answer_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace drawmate {
namespace {

std::string extended(int scanCode) {
  return {'\0', static_cast<char>(scanCode)};
}

const std::string kLeft = extended(75), kRight = extended(77), kHome = extended(71),
                  kEnd = extended(79), kInsert = extended(82), kDelete = extended(83),
                  kWordLeft = extended(115), kWordRight = extended(116),
                  kDeleteToEnd = extended(117);

// Each text is one key: a multi-character text that is no extended key is
// typed character by character.
AnswerEditor edited(std::initializer_list<std::string> keys) {
  AnswerEditor editor;
  for (const std::string& key : keys) {
    if (key.size() == 2 && key[0] == '\0') {
      editor.press(key);
    } else {
      for (char c : key) editor.press(std::string(1, c));
    }
  }
  return editor;
}

TEST(AnswerEditorTest, EditingKeys) {
  struct {
    const char* what;
    AnswerEditor editor;
    std::string text;
    std::size_t cursor;
  } cases[] = {
      {"typing", edited({"abc"}), "abc", 3},
      {"backspace", edited({"abc", kLeft, "\b"}), "ac", 1},
      {"backspace at the start takes the character under the cursor", edited({"abc", kHome, "\b"}),
       "bc", 0},
      {"backspace on an empty answer", edited({"\b"}), "", 0},
      {"overwrite is the first mode", edited({"abcd", kHome, kRight, "XY"}), "aXYd", 3},
      {"overwrite runs on past the end", edited({"abc", kLeft, "XYZ"}), "abXYZ", 5},
      {"insert", edited({"abcd", kHome, kRight, kInsert, "XY"}), "aXYbcd", 3},
      {"insert toggles back", edited({"abcd", kHome, kInsert, kInsert, "X"}), "Xbcd", 1},
      {"delete", edited({"abcd", kLeft, kLeft, kDelete}), "abd", 2},
      {"delete at the end", edited({"abcd", kDelete}), "abcd", 4},
      {"ctrl+end", edited({"abcd", kHome, kRight, kDeleteToEnd}), "a", 1},
      {"esc", edited({"abcd", kLeft, "\x1b"}), "", 0},
      {"home and end", edited({"abcd", kHome, kRight, kEnd, "e"}), "abcde", 5},
      {"left and right stop at the ends", edited({"ab", kRight, kHome, kLeft, "X"}), "Xb", 1},
      {"tab to the next multiple of 8", edited({"ab\t"}), "ab      ", 8},
      {"tab at a multiple of 8", edited({"abcdefgh\t"}), "abcdefgh        ", 16},
      {"tab inserting", edited({"abc", kHome, kInsert, "\t"}), "        abc", 8},
      {"tab overwriting", edited({"abcdefghij", kHome, kRight, "\t"}), "a       ij", 8},
      {"ctrl+enter is ignored", edited({"a\nb"}), "ab", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.editor.text(), c.text) << c.what;
    EXPECT_EQ(c.editor.cursor(), c.cursor) << c.what;
  }
}

TEST(AnswerEditorTest, WordMovesStopAtTheStartsOfRunsOfLettersAndDigits) {
  AnswerEditor editor = edited({"one two,three  4x"});
  std::vector<std::size_t> leftStops;
  for (int i = 0; i < 5; ++i) {
    editor.press(kWordLeft);
    leftStops.push_back(editor.cursor());
  }
  EXPECT_EQ(leftStops, (std::vector<std::size_t>{15, 8, 4, 0, 0}));

  std::vector<std::size_t> rightStops;
  for (int i = 0; i < 5; ++i) {
    editor.press(kWordRight);
    rightStops.push_back(editor.cursor());
  }
  EXPECT_EQ(rightStops, (std::vector<std::size_t>{4, 8, 15, 17, 17}));

  // From inside a word, Ctrl+Left goes to that word's start.
  EXPECT_EQ(edited({"hello world", kLeft, kLeft, kWordLeft}).cursor(), 6u);
}

TEST(AnswerEditorTest, ControlKeysAndOtherExtendedKeysAreRefused) {
  const std::string refused[] = {"\x01",       "\x07",       "\x1f",        extended(72),
                                 extended(80), extended(59), extended(119), extended(73)};
  for (const std::string& key : refused) {
    AnswerEditor editor = edited({"ab", kLeft});
    EXPECT_EQ(editor.press(key).status, EditStatus::Refused) << static_cast<int>(key.back());
    EXPECT_EQ(editor.text(), "ab");
    EXPECT_EQ(editor.cursor(), 1u);
  }
  EXPECT_EQ(AnswerEditor().press("\r").status, EditStatus::Finished);
  EXPECT_EQ(AnswerEditor().press("\x03").status, EditStatus::Break);
  EXPECT_EQ(AnswerEditor().press("\xe9").status, EditStatus::Editing);  // a code page 437 letter
}

TEST(AnswerEditorTest, NoKeyMakesTheAnswerLongerThan255Characters) {
  AnswerEditor full = edited({std::string(255, 'x')});
  EXPECT_EQ(full.press("y").status, EditStatus::Refused);
  EXPECT_EQ(full.press("\t").status, EditStatus::Refused);
  full.press(kHome);
  EXPECT_EQ(full.press("y").status, EditStatus::Editing);  // overwriting keeps the length
  full.press(kInsert);
  EXPECT_EQ(full.press("z").status, EditStatus::Refused);
  EXPECT_EQ(full.text(), "y" + std::string(254, 'x'));

  // A tab that does not fit adds nothing at all.
  AnswerEditor nearlyFull = edited({std::string(250, 'x')});
  EXPECT_EQ(nearlyFull.press("\t").status, EditStatus::Refused);
  EXPECT_EQ(nearlyFull.text().size(), 250u);
  AnswerEditor tabFits = edited({std::string(247, 'x'), "\t"});
  EXPECT_EQ(tabFits.text().size(), 248u);
}

TEST(AnswerEditorTest, AnEditReportsTheFirstPositionItChanged) {
  AnswerEditor editor = edited({"abcdef", kLeft, kLeft});
  EXPECT_EQ(editor.press(kLeft).changedFrom, EditResult::kUnchanged);
  EXPECT_EQ(editor.press(kDelete).changedFrom, 3u);
  EXPECT_EQ(editor.press("\b").changedFrom, 2u);
  EXPECT_EQ(editor.press("Q").changedFrom, 2u);
  EXPECT_EQ(editor.press("\x1b").changedFrom, 0u);
  EXPECT_EQ(editor.press("\x1b").changedFrom, EditResult::kUnchanged);
}

}  // namespace
}  // namespace drawmate
