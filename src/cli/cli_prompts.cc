#include "cli_prompts.h"

#include "file_util.h"

namespace vantrel {

void CliPrompts::ShowMessage(const std::string& text) { throw PromptRefused(text); }

int CliPrompts::ConfirmYesNoCancel(const std::string& text) { throw PromptRefused(text); }

int CliPrompts::ConfirmYesNo(const std::string& text) {
  // The dictionary asks Yes/No only before it replaces a file.
  if (mayOverwrite_) return mrYes;
  throw PromptRefused(text);
}

bool CliPrompts::ExecuteOpenDialog(TOpenDialog&) { return false; }

}  // namespace vantrel
