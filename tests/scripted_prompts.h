#pragma once

// Prompts for tests: each call is recorded as one line of text, and the
// questions are answered from queues that the test fills beforehand. A
// question with no answer left fails the test and is answered Cancel.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "prompts.h"

namespace vantrel {

class ScriptedPrompts : public Prompts {
 public:
  // Installs itself as the process's prompts for its lifetime.
  ScriptedPrompts() : previous_(InstallPrompts(this)) {}
  ~ScriptedPrompts() override { InstallPrompts(previous_); }
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  // Answers of the two confirmation boxes, in the order they are asked.
  std::deque<int> answers;
  // One per dialog shown: the full path to confirm, or nullopt to cancel.
  std::deque<std::optional<std::string>> choices;
  // The calls so far: "message: TEXT", "yes/no/cancel: TEXT", "yes/no: TEXT",
  // "dialog: TITLE in FOLDER" and "cursor: SHAPE".
  std::vector<std::string> calls;

  // The dialog's state, as OpenDialog1 hands it out.
  TOpenDialog dialog;
  int cursor = crDefault;

  void ShowMessage(const std::string& text) override { calls.push_back("message: " + text); }
  int ConfirmYesNoCancel(const std::string& text) override {
    calls.push_back("yes/no/cancel: " + text);
    return NextAnswer();
  }
  int ConfirmYesNo(const std::string& text) override {
    calls.push_back("yes/no: " + text);
    return NextAnswer();
  }
  TOpenDialog& OpenDialog1() override { return dialog; }
  bool ExecuteOpenDialog(TOpenDialog& shown) override {
    calls.push_back("dialog: " + shown.Title + " in " + shown.InitialDir);
    if (choices.empty()) {
      ADD_FAILURE() << "unscripted dialog " << shown.Title;
      return false;
    }
    std::optional<std::string> choice = choices.front();
    choices.pop_front();
    if (choice) shown.FileName = *choice;
    return choice.has_value();
  }
  int Cursor() const override { return cursor; }
  void SetCursor(int shape) override {
    calls.push_back("cursor: " + std::to_string(shape));
    cursor = shape;
  }

 private:
  int NextAnswer() {
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question " << calls.back();
      return mrCancel;
    }
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  Prompts* previous_;
};

}  // namespace vantrel
