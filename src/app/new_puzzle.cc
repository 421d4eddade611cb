#include "new_puzzle.h"

#include "prompts.h"
#include "puzzle_maker.h"

namespace vantrel {

std::optional<tgrid> MakeNewPuzzle(TDic& dic, int size) {
  const MakerSource source = ChooseMakerSource(dic.ProgramDir, size);
  PuzzleMaker maker(dic, ReadAnswerWords(source.answerFile), source.seed, size);
  CurrentPrompts().SetCursor(crHourGlass);
  std::optional<MadePuzzle> made = maker.Make();
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " +
                                 source.answerFile + " and the dictionary");
    return std::nullopt;
  }
  return made->rows;
}

}  // namespace vantrel
