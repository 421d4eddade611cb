#pragma once

#include <string>
#include <vector>

namespace vantrel {

// `words` without those that `unwanted` holds, compared in ASCII lower case;
// the order of the others stays.
std::vector<std::string> WithoutWords(const std::vector<std::string>& words,
                                      const std::vector<std::string>& unwanted);

// The answer words of `answerFile` fit for a classroom: without the words of
// `profaneFile` (one per line, as the bundled profane.txt). Throws FileError.
std::vector<std::string> ReadClassroomAnswers(const std::string& answerFile,
                                              const std::string& profaneFile);

// The answer words that the puzzle maker draws at a level: those of
// `answerFile` and, with `wider`, the further words of the bundled
// kWiderAnswersFile in `programDir`, less the words of the bundled
// kProfaneWordsFile there. Throws FileError.
std::vector<std::string> ReadLevelAnswers(const std::string& answerFile,
                                          const std::string& programDir, bool wider);

// The name of the bundled words kept out of every answer list, beside the program.
inline constexpr const char* kProfaneWordsFile = "profane.txt";

// The name of the bundled further answer words of the hard level, beside the
// program: the words of 3 to 8 letters of SCOWL's size-50 list
// (american-english) that its size-35 list lacks.
inline constexpr const char* kWiderAnswersFile = "answers-scowl50.txt";

}  // namespace vantrel
