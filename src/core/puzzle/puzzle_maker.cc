#include "puzzle_maker.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <random>

#include "ascii.h"
#include "input_file.h"
#include "packed_entry.h"
#include "plain_text_import.h"
#include "solver.h"

namespace vantrel {
namespace {

// `word` in lower case when it is `length` ASCII letters, else nullopt.
std::optional<std::string> LowerWordOfLength(const std::string& word, size_t length) {
  if (word.size() != length || !std::all_of(word.begin(), word.end(), IsAsciiLetter)) {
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

PuzzleMaker::PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed,
                         int size)
    : dic_(dic), size_(size), random_(seed) {
  assert(IsPuzzleSize(size));
  for (const std::string& word : answerWords) {
    std::optional<std::string> lower = LowerWordOfLength(word, static_cast<size_t>(size_));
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
  enoughInitials_ = initials >= static_cast<size_t>(size_);
}

std::optional<MadePuzzle> PuzzleMaker::Make() {
  if (!enoughInitials_) return std::nullopt;
  const char fromLetter = dic_.FromLetter, toLetter = dic_.ToLetter;
  const uint8_t minLength = dic_.MinLength, maxLength = dic_.MaxLength;
  SilentSolverView silent;
  std::optional<MadePuzzle> made;
  for (int draw = 0; draw < kMaxDraws && !made; ++draw) {
    TPuzzleSolver solver(RowsOf(DrawWords()));
    SelectPuzzleWords(dic_, size_);
    solver.FindPossibleWords(dic_, silent);

    int blocks = 0;
    TSolutionWords first(size_);
    solver.ForEachSolution([&](const TSolutionWords& words) {
      if (++blocks == 1) first = words;
      return blocks < 2;
    });
    if (blocks == 1) made = MadePuzzle{solver.Puzzle(), first, solver.Candidates.Count()};
  }
  dic_.SelectRange(fromLetter, minLength, toLetter, maxLength);
  return made;
}

std::vector<std::string> PuzzleMaker::DrawWords() {
  // A partial Fisher-Yates shuffle of order_: each step draws one of the
  // words not drawn yet, kept when its initial is new. The constructor made
  // sure that N initials turn up before the words run out.
  std::array<bool, 26> initialUsed{};
  std::vector<std::string> words;
  for (size_t k = 0; words.size() < static_cast<size_t>(size_); ++k) {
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
  tgrid rows(size_);
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const std::string& word : words) rows[row].push_back(word[row]);
    if (row > 0) random_.Shuffle(rows[row]);
    rows[row] = Upper(rows[row]);
  }
  return rows;
}

std::string AnswerWordsFile(int size) {
  return size == kDefaultPuzzleSize ? kAnswerWordsFile : "answers-" + std::to_string(size) + ".txt";
}

MakerSource ChooseMakerSource(const std::string& programDir, int size,
                              const std::optional<std::string>& answerFile,
                              const std::optional<uint64_t>& seed) {
  MakerSource source;
  source.answerFile = answerFile.value_or(programDir + AnswerWordsFile(size));
  source.randomSeed = !seed;
  if (seed) {
    source.seed = *seed;
  } else {
    std::random_device device;
    source.seed = (uint64_t{device()} << 32) ^ device();
  }
  return source;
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
