#include "new_puzzle.h"

#include "answer_list.h"
#include "level_maker.h"
#include "prompts.h"
#include "puzzle_maker.h"
#include "word_counts.h"

namespace vantrel {

std::optional<PuzzleRecord> MakeNewPuzzle(TDic& dic, int size, std::optional<PuzzleLevel> level) {
  const MakerSource source = ChooseMakerSource(dic.ProgramDir, size);
  const std::vector<std::string> answers =
      ReadLevelAnswers(source.answerFile, dic.ProgramDir, level == PuzzleLevel::kHard);
  const WordCounts counts = WordCounts::Read(dic.ProgramDir + kWordCountsFile);
  PuzzleMaker maker(dic, answers, source.seed, size);
  CurrentPrompts().SetCursor(crHourGlass);
  std::optional<GradedPuzzle> made =
      level ? MakeAtLevel(maker, counts, *level) : MakeGraded(maker, counts);
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " +
                                 source.answerFile + " and the dictionary");
    return std::nullopt;
  }
  PuzzleRecord record;
  record.rows.assign(made->puzzle.rows.begin(), made->puzzle.rows.end());
  record.words.assign(made->puzzle.answer.begin(), made->puzzle.answer.end());
  record.candidates = made->puzzle.candidates;
  record.solutions = 1;
  record.level = made->level;
  record.seed = source.seed;
  return record;
}

}  // namespace vantrel
