#include "choose_dictionary.h"

#include <string_view>
#include <utility>

#include "file_error.h"
#include "file_util.h"
#include "input_file.h"
#include "prompts.h"
#include "word_list_sniff.h"

namespace vantrel {
namespace {

constexpr const char* kLargeDictionaryTitle = "Select Large dictionary";

// What LooksLikeWordList reads of a file.
constexpr size_t kSniffBytes = 64 * 1024;

bool ReadsAsWordList(const std::string& name) {
  try {
    InputFile file(name, true);
    return LooksLikeWordList(file.Peek(kSniffBytes));
  } catch (const FileError&) {
    return true;  // the load reports why it cannot read it
  }
}

}  // namespace

bool AskForLargeDictionary(TDic& dic) {
  Prompts& prompts = CurrentPrompts();
  TOpenDialog& dialog = prompts.OpenDialog1();
  dialog.Title = kLargeDictionaryTitle;
  dialog.InitialDir = dic.ProgramDir;
  if (!prompts.ExecuteOpenDialog(dialog)) return false;
  dic.LargeDicPath = dialog.FileName;
  dic.StoreLargeDictionary(dic.LargeDicPath);
  return true;
}

bool ChooseDictionary(TDic& dic) {
  Prompts& prompts = CurrentPrompts();
  // A dialog of its own, so that the start-up dialog's last choice stays.
  TOpenDialog dialog;
  dialog.Title = kLargeDictionaryTitle;
  dialog.InitialDir = dic.ProgramDir;
  dialog.DefaultExt.clear();
  dialog.FileMustExist = true;
  if (!prompts.ExecuteOpenDialog(dialog)) return false;
  const std::string name = dialog.FileName;
  // Gone since the dialog, or a dialog that does not check.
  if (!FileExists(name)) {
    prompts.ShowDictionaryMissing(name);
    return false;
  }
  if (!ReadsAsWordList(name) &&
      prompts.ConfirmYesNo(name + " does not look like a word list. Load it all the same?") !=
          mrYes) {
    return false;
  }
  if (dic.Loaded && dic.Modified && dic.AskToSave() == mrCancel) return false;

  TDic loaded(dic.AllowAnyForm, dic.ProgramDir);
  loaded.OpenDictionary(name);
  if (!loaded.Loaded) return false;  // gone since the check, as the load reported
  dic.StoreLargeDictionary(name);
  dic.LargeDicPath = name;
  dic.Entries = std::move(loaded.Entries);
  dic.RebuildLetterIndex();
  dic.FileName = loaded.FileName;
  dic.Loaded = true;
  dic.Modified = false;
  return true;
}

}  // namespace vantrel
