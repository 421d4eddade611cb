/*
 * Keeps a process-wide pointer, never null, to the prompts in use; it starts at a built-in object
 * that throws on questions.
 */
#include "prompts.h"

namespace vantrel {
namespace {

// Answers no question: each one ends the operation that asked it.
class RefusingPrompts : public Prompts {
 public:
  void ShowMessage(const std::string& text) override { throw PromptRefused(text); }
  int ConfirmYesNoCancel(const std::string& text) override { throw PromptRefused(text); }
  int ConfirmYesNo(const std::string& text) override { throw PromptRefused(text); }
  // Settings can be stored here; only showing the dialog throws.
  TOpenDialog& OpenDialog1() override { return dialog_; }
  bool ExecuteOpenDialog(TOpenDialog& dialog) override { throw PromptRefused(dialog.Title); }
  int Cursor() const override { return crDefault; }
  void SetCursor(int) override {}

 private:
  TOpenDialog dialog_;
};

RefusingPrompts refusing;
Prompts* current = &refusing;

}  // namespace

Prompts& CurrentPrompts() { return *current; }

Prompts* InstallPrompts(Prompts* prompts) {
  // Reports the built-in object as nullptr, so handing the result back to InstallPrompts restores
  // the earlier state.
  Prompts* previous = current == &refusing ? nullptr : current;
  current = prompts ? prompts : &refusing;
  return previous;
}

}  // namespace vantrel
