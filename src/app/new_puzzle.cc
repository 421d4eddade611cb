#include "new_puzzle.h"

#include <string>
#include <vector>

#include "prompts.h"

namespace vantrel {

std::optional<tgrid> NewPuzzleMaker::Make(TDic& dic, int size) {
  if (!maker_ || size_ != size) {
    maker_.reset();
    const MakerSource source = ChooseMakerSource(dic.ProgramDir, size);
    const std::vector<std::string> answers = ReadAnswerWords(source.answerFile);
    CurrentPrompts().SetCursor(crHourGlass);
    maker_.emplace(dic, answers, source.seed, size);
    size_ = size;
    answerFile_ = source.answerFile;
  } else {
    CurrentPrompts().SetCursor(crHourGlass);
  }
  std::optional<MadePuzzle> made = maker_->Make();
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    maker_.reset();
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " + answerFile_ +
                                 " and the dictionary");
    return std::nullopt;
  }
  return made->rows;
}

}  // namespace vantrel
