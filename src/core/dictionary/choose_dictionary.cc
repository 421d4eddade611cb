#include "choose_dictionary.h"

#include "prompts.h"

namespace vantrel {

bool AskForLargeDictionary(TDic& dic) {
  Prompts& prompts = CurrentPrompts();
  TOpenDialog& dialog = prompts.OpenDialog1();
  dialog.Title = "Select Large dictionary";
  dialog.InitialDir = dic.ProgramDir;
  if (!prompts.ExecuteOpenDialog(dialog)) return false;
  dic.LargeDicPath = dialog.FileName;
  dic.StoreLargeDictionary(dic.LargeDicPath);
  return true;
}

bool ChooseDictionary(TDic& dic) {
  if (!AskForLargeDictionary(dic)) return false;
  dic.OpenDictionary(dic.LargeDicPath);
  return true;
}

}  // namespace vantrel
