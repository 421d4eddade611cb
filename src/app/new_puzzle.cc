/*
 * Draws a puzzle from a kept maker when that fits the request, or from a newly built one, and
 * copies the result into a record.
 */
#include "new_puzzle.h"

#include <vector>

#include "answer_list.h"
#include "level_maker.h"
#include "prompts.h"

namespace vantrel {

std::optional<PuzzleRecord> NewPuzzleMaker::Make(TDic& dic, int size,
                                                 std::optional<PuzzleLevel> level) {
  const MakerSource source = ChooseMakerSource(dic.ProgramDir, size);
  const bool widerAnswers = level == PuzzleLevel::kHard;
  if (!counts_) counts_ = WordCounts::Read(dic.ProgramDir + kWordCountsFile);
  // The size and the width of the answer list decide whether the maker fits. A request without a
  // level and one at any level but hard share a maker.
  if (maker_ && size_ == size && widerAnswers_ == widerAnswers) {
    maker_->Reseed(source.seed);
    CurrentPrompts().SetCursor(crHourGlass);
  } else {
    maker_.reset();
    const std::vector<std::string> answers =
        ReadLevelAnswers(source.answerFile, dic.ProgramDir, widerAnswers);
    // Set only once the files are read, so that an exception from the reading does not leave the
    // hourglass up.
    CurrentPrompts().SetCursor(crHourGlass);
    maker_.emplace(dic, answers, source.seed, size);
    size_ = size;
    widerAnswers_ = widerAnswers;
    answerFile_ = source.answerFile;
  }
  std::optional<GradedPuzzle> made =
      level ? MakeAtLevel(*maker_, *counts_, *level) : MakeGraded(*maker_, *counts_);
  // Put back before the failure message, which waits for the user.
  CurrentPrompts().SetCursor(crDefault);
  if (!made) {
    maker_.reset();
    CurrentPrompts().ShowMessage("No puzzle with one solution could be made from " + answerFile_ +
                                 " and the dictionary");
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
