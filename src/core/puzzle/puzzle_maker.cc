#include "puzzle_maker.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "ascii.h"
#include "input_file.h"
#include "packed_entry.h"
#include "plain_text_import.h"
#include "solver.h"

namespace vantrel {
namespace {

constexpr size_t kWordLength = 5;
constexpr size_t kWordsPerPuzzle = 5;

// `word` in lower case when it is five ASCII letters, else nullopt.
std::optional<std::string> LowerFiveLetterWord(const std::string& word) {
  if (word.size() != kWordLength || !std::all_of(word.begin(), word.end(), IsAsciiLetter)) {
    return std::nullopt;
  }
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
  return lower;
}

std::string Upper(std::string word) {
  for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
  return word;
}

}  // namespace

PuzzleMaker::PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed)
    : dic_(dic), random_(seed) {
  for (const std::string& word : answerWords) {
    std::optional<std::string> lower = LowerFiveLetterWord(word);
    if (lower && dic_.IsWord(*lower)) answers_.push_back(*lower);
  }
  std::sort(answers_.begin(), answers_.end());
  answers_.erase(std::unique(answers_.begin(), answers_.end()), answers_.end());
  order_.resize(answers_.size());
  std::iota(order_.begin(), order_.end(), size_t{0});

  size_t initials = 0;
  for (size_t i = 0; i < answers_.size(); ++i) {
    if (i == 0 || answers_[i][0] != answers_[i - 1][0]) ++initials;
  }
  enoughInitials_ = initials >= kWordsPerPuzzle;
}

std::optional<MadePuzzle> PuzzleMaker::Make() {
  if (!enoughInitials_) return std::nullopt;
  SilentSolverView silent;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    TPuzzleSolver solver(RowsOf(DrawWords()));
    dic_.SelectRange('a', kWordLength, 'z', kWordLength);
    solver.FindPossibleWords(dic_, silent);

    int blocks = 0;
    TSolutionWords first;
    solver.ForEachSolution([&](const TSolutionWords& words) {
      if (++blocks == 1) first = words;
      return blocks < 2;
    });
    if (blocks == 1) return MadePuzzle{solver.Puzzle(), first, solver.Candidates.Count()};
  }
  return std::nullopt;
}

std::vector<std::string> PuzzleMaker::DrawWords() {
  // A partial Fisher-Yates shuffle of order_: each step draws one of the
  // words not drawn yet, kept when its initial is new. The constructor made
  // sure that five initials turn up before the words run out.
  std::array<bool, 26> initialUsed{};
  std::vector<std::string> words;
  for (size_t k = 0; words.size() < kWordsPerPuzzle; ++k) {
    std::swap(order_[k], order_[k + random_.Below(order_.size() - k)]);
    const std::string& word = answers_[order_[k]];
    bool& used = initialUsed[static_cast<size_t>(word[0] - 'a')];
    if (!used) words.push_back(word);
    used = true;
  }
  std::sort(words.begin(), words.end());
  return words;
}

tgrid PuzzleMaker::RowsOf(const std::vector<std::string>& words) {
  tgrid rows;
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const std::string& word : words) rows[row].push_back(word[row]);
    if (row > 0) random_.Shuffle(rows[row]);
    rows[row] = Upper(rows[row]);
  }
  return rows;
}

std::vector<std::string> ReadAnswerWords(const std::string& fileName) {
  InputFile file(fileName, false);
  const EntryList entries = ImportPlainTextEntries(file);
  std::vector<std::string> words(static_cast<size_t>(entries.Count()));
  for (size_t i = 0; i < words.size(); ++i) {
    UnpackEntryInto(i > 0 ? words[i - 1] : std::string_view(), entries[static_cast<int32_t>(i)],
                    words[i]);
  }
  return words;
}

}  // namespace vantrel
