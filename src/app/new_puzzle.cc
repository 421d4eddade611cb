#include "new_puzzle.h"

#include <random>

#include "answer_list.h"
#include "level_maker.h"
#include "prompts.h"
#include "puzzle_maker.h"
#include "word_counts.h"

namespace vantrel {

std::optional<PuzzleRecord> MakeNewPuzzle(TDic& dic, std::optional<PuzzleLevel> level) {
  const std::vector<std::string> answers =
      ReadClassroomAnswers(dic.ProgramDir + kAnswerWordsFile, dic.ProgramDir + kProfaneWordsFile);
  const WordCounts counts = WordCounts::Read(dic.ProgramDir + kWordCountsFile);
  std::random_device random;
  const uint64_t seed = (uint64_t{random()} << 32) | random();
  PuzzleMaker maker(dic, answers, seed);
  CurrentPrompts().SetCursor(crHourGlass);
  std::optional<GradedPuzzle> made =
      level ? MakeAtLevel(maker, counts, *level) : MakeGraded(maker, counts);
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " +
                                 dic.ProgramDir + kAnswerWordsFile + " and the dictionary");
    return std::nullopt;
  }
  PuzzleRecord record;
  record.rows.assign(made->puzzle.rows.begin(), made->puzzle.rows.end());
  record.words.assign(made->puzzle.answer.begin(), made->puzzle.answer.end());
  record.candidates = made->puzzle.candidates;
  record.solutions = 1;
  record.level = made->level;
  record.seed = seed;
  return record;
}

}  // namespace vantrel
