#include "new_puzzle.h"

#include <random>

#include "prompts.h"
#include "puzzle_maker.h"

namespace vantrel {

std::optional<tgrid> MakeNewPuzzle(TDic& dic) {
  const std::vector<std::string> answers = ReadAnswerWords(dic.ProgramDir + kAnswerWordsFile);
  std::random_device seed;
  PuzzleMaker maker(dic, answers, (uint64_t{seed()} << 32) | seed());
  CurrentPrompts().SetCursor(crHourGlass);
  std::optional<MadePuzzle> made = maker.Make();
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " +
                                 dic.ProgramDir + kAnswerWordsFile + " and the dictionary");
    return std::nullopt;
  }
  return made->rows;
}

}  // namespace vantrel
