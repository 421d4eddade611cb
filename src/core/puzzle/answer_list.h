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

// The name of the bundled words kept out of every answer list, beside the program.
inline constexpr const char* kProfaneWordsFile = "profane.txt";

}  // namespace vantrel
