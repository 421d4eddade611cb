#include "choose_dictionary.h"

#include "prompts.h"

namespace vantrel {

bool ChooseDictionary(TDic& dic) {
  Prompts& prompts = CurrentPrompts();
  TOpenDialog& dialog = prompts.OpenDialog1();
  dialog.Title = "Select Large dictionary";
  dialog.InitialDir = dic.ProgramDir;
  if (!prompts.ExecuteOpenDialog(dialog)) return false;
  dic.LargeDicPath = dialog.FileName;
  dic.StoreLargeDictionary(dic.LargeDicPath);
  dic.OpenDictionary(dic.LargeDicPath);
  return true;
}

}  // namespace vantrel
