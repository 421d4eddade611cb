#include "udict.h"

#include "prompts.h"

namespace vantrel {

// Defined in this order in one unit, so MainDic is constructed first.
TDic MainDic{false};
TDic SecondDic{false};

bool DictionariesMayClose(TDic& first, TDic& second) {
  bool canClose = true;
  if (first.Loaded && first.Modified && first.AskToSave() == mrCancel) canClose = false;
  if (canClose && second.Loaded && second.Modified && second.AskToSave() == mrCancel) {
    canClose = false;
  }
  return canClose;
}

}  // namespace vantrel
