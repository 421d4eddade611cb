/*
 * Gives each prompt a fixed outcome that needs no user: messages and questions end in an
 * exception, apart from an overwrite allowed beforehand, and the file dialog reports that nothing
 * was chosen.
 */
#include "cli_prompts.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "file_util.h"

namespace vantrel {

void CliPrompts::ShowMessage(const std::string& text) { throw PromptRefused(text); }

void CliPrompts::ShowDictionaryMissing(const std::string& fileName) {
  struct stat info;
  // stat follows symbolic links, so a link to a folder counts as a folder.
  if (::stat(fileName.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw FileError("Cannot open file " + fileName + ": " + std::strerror(EISDIR));
  }
  Prompts::ShowDictionaryMissing(fileName);
}

int CliPrompts::ConfirmYesNoCancel(const std::string& text) { throw PromptRefused(text); }

int CliPrompts::ConfirmYesNo(const std::string& text) {
  // The dictionary asks Yes/No only before it replaces a file.
  if (mayOverwrite_) return mrYes;
  throw PromptRefused(text);
}

bool CliPrompts::ExecuteOpenDialog(TOpenDialog&) { return false; }

}  // namespace vantrel
