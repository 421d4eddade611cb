/*
 * Builds answer lists by reading word files and filtering them: both readers end in WithoutWords,
 * which drops a word when its lower-cased form is in a hash set of the unwanted ones.
 */
#include "answer_list.h"

#include <algorithm>
#include <unordered_set>

#include "ascii.h"
#include "puzzle_maker.h"

namespace vantrel {
namespace {

std::string Lower(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), AsciiLower);
  return word;
}

}  // namespace

std::vector<std::string> WithoutWords(const std::vector<std::string>& words,
                                      const std::vector<std::string>& unwanted) {
  std::unordered_set<std::string> left;
  for (const std::string& word : unwanted) left.insert(Lower(word));
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    // Only the lookup key is lower-cased: a kept word keeps its own spelling, and one listed twice
    // stays twice.
    if (!left.count(Lower(word))) kept.push_back(word);
  }
  return kept;
}

std::vector<std::string> ReadClassroomAnswers(const std::string& answerFile,
                                              const std::string& profaneFile) {
  return WithoutWords(ReadAnswerWords(answerFile), ReadAnswerWords(profaneFile));
}

std::vector<std::string> ReadLevelAnswers(const std::string& answerFile,
                                          const std::string& programDir, bool wider) {
  std::vector<std::string> answers = ReadAnswerWords(answerFile);
  if (wider) {
    // The file name is joined on as it is, so `programDir` must end with a path separator.
    const std::vector<std::string> further = ReadAnswerWords(programDir + kWiderAnswersFile);
    answers.insert(answers.end(), further.begin(), further.end());
  }
  // Filtering comes after the append so that it covers the further words too.
  return WithoutWords(answers, ReadAnswerWords(programDir + kProfaneWordsFile));
}

}  // namespace vantrel
