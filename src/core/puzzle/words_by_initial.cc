#include "words_by_initial.h"

#include <algorithm>
#include <bit>

#include "ascii.h"
#include "candidate_scan.h"
#include "check.h"

namespace vantrel {
namespace {

constexpr int kLetters = 26;
constexpr int kBitsPerWord = 64;

bool AllLowerLetters(const std::string& word) {
  return std::all_of(word.begin(), word.end(), IsLowerLetter);
}

// Where the scan leaves an initial to the lookups: each word of the range
// that a lookup finds. A word that a lookup finds is in the entries, so no
// other string can be one.
std::vector<std::string> WordsByLookups(TDic& dic, int size, char initial) {
  const auto length = static_cast<uint8_t>(size);
  std::vector<std::string> inRange;
  dic.SelectRange(initial, length, initial, length);
  std::string word;
  bool flag6, flag5, flag4;
  while (dic.NextInRange(word, flag6, flag5, flag4)) {
    if (AllLowerLetters(word)) inRange.push_back(word);
  }
  std::vector<std::string> found;
  for (const std::string& candidate : inRange) {
    if (dic.IsWord(candidate)) found.push_back(candidate);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace

WordsByInitial::WordsByInitial(TDic& dic, int size, std::string_view initials) : size_(size) {
  VANTREL_ASSERT(IsPuzzleSize(size));
  const char fromLetter = dic.FromLetter, toLetter = dic.ToLetter;
  const uint8_t minLength = dic.MinLength, maxLength = dic.MaxLength;
  bool rangeChanged = false;
  for (const char initial : initials) {
    VANTREL_ASSERT(IsLowerLetter(initial));
    std::vector<std::string> words;
    if (!ScanWordsOfLength(dic, size, initial, words)) {
      words = WordsByLookups(dic, size, initial);
      rangeChanged = true;
    }
    Index(initials_[static_cast<size_t>(initial - 'a')], words);
  }
  if (rangeChanged) dic.SelectRange(fromLetter, minLength, toLetter, maxLength);
}

void WordsByInitial::Index(Initial& initial, const std::vector<std::string>& words) const {
  initial.words.assign(words.size(), {});
  initial.setWords = static_cast<int32_t>((words.size() + kBitsPerWord - 1) / kBitsPerWord);
  initial.byLetter.assign(static_cast<size_t>((size_ - 1) * kLetters * initial.setWords), 0);
  for (size_t i = 0; i < words.size(); ++i) {
    std::copy_n(words[i].begin(), size_, initial.words[i].begin());
    for (int p = 1; p < size_; ++p) {
      const int letter = words[i][static_cast<size_t>(p)] - 'a';
      const size_t set = static_cast<size_t>(((p - 1) * kLetters + letter) * initial.setWords);
      initial.byLetter[set + i / kBitsPerWord] |= uint64_t{1} << (i % kBitsPerWord);
    }
  }
}

int32_t WordsByInitial::Count(char initial) const {
  return static_cast<int32_t>(initials_[static_cast<size_t>(initial - 'a')].words.size());
}

bool WordsByInitial::Holds(std::string_view word) const {
  VANTREL_ASSERT(word.size() == static_cast<size_t>(size_) && IsLowerLetter(word[0]));
  const Initial& held = initials_[static_cast<size_t>(word[0] - 'a')];
  std::array<char, kMaxPuzzleSize> key{};
  std::copy(word.begin(), word.end(), key.begin());
  return std::binary_search(held.words.begin(), held.words.end(), key);
}

std::string_view WordsByInitial::Word(char initial, int32_t index) const {
  const Initial& held = initials_[static_cast<size_t>(initial - 'a')];
  VANTREL_ASSERT(index >= 0 && index < static_cast<int32_t>(held.words.size()));
  return {held.words[static_cast<size_t>(index)].data(), static_cast<size_t>(size_)};
}

void WordsByInitial::Spelled(char initial, const RowLetters& rows,
                             std::vector<uint64_t>& spelled) const {
  const Initial& held = initials_[static_cast<size_t>(initial - 'a')];
  const auto setWords = static_cast<size_t>(held.setWords);
  spelled.assign(setWords, ~uint64_t{0});
  for (int p = 1; p < size_; ++p) {
    const uint32_t letters = rows[static_cast<size_t>(p)];
    const uint64_t* const row = held.byLetter.data() + (p - 1) * kLetters * setWords;
    for (size_t w = 0; w < setWords; ++w) {
      uint64_t inRow = 0;
      for (uint32_t rest = letters; rest != 0; rest &= rest - 1) {
        inRow |= row[static_cast<size_t>(std::countr_zero(rest)) * setWords + w];
      }
      spelled[w] &= inRow;
    }
  }
}

}  // namespace vantrel
