#include "words_by_initial.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <numeric>
#include <utility>

#include "ascii.h"
#include "candidate_scan.h"
#include "check.h"
#include "line_text.h"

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

// A scan reads the dictionary only, but two of the parts it reads are worked
// out on their first read: how long its words get, and where the lines start
// in the chunk of lines where a short run of entries begins. Reading them
// here first leaves the scans of `initials` nothing to write, so that they
// can run side by side.
void ReadWhatScansWorkOut(const TDic& dic, int size, std::string_view initials) {
  if (!dic.AllowAnyForm) static_cast<void>(dic.WordsReach(static_cast<size_t>(size)));
  for (const char initial : initials) {
    const auto [begin, end] = dic.InitialRange(initial);
    if (begin < end && end - begin <= LineText::kShortRun) {
      static_cast<void>(dic.Entries[begin]);
    }
  }
}

}  // namespace

WordsByInitial::WordsByInitial(TDic& dic, int size, std::string_view initials, WorkerPool* pool)
    : size_(size) {
  VANTREL_ASSERT(IsPuzzleSize(size));
  uint32_t seen = 0;
  for (const char initial : initials) {
    VANTREL_ASSERT(IsLowerLetter(initial));
    const uint32_t bit = uint32_t{1} << (initial - 'a');
    VANTREL_ASSERT((seen & bit) == 0);
    seen |= bit;
  }
  // Whether the scan of each initial answered; the lookups answer the others.
  std::vector<char> scanned(initials.size());
  const auto scan = [&](size_t i) {
    std::vector<std::string> words;
    scanned[i] = ScanWordsOfLength(dic, size, initials[i], words);
    if (scanned[i]) Index(initials_[static_cast<size_t>(initials[i] - 'a')], words);
  };
  // A stale index fails every scan, and leaves the work to the lookups.
  if (pool != nullptr && pool->Threads() > 1 && initials.size() > 1 && !dic.IndexStale) {
    ReadWhatScansWorkOut(dic, size, initials);
    // The initials of most entries first, so that no long scan starts last.
    std::vector<size_t> order(initials.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto entries = [&](size_t i) {
      const auto [begin, end] = dic.InitialRange(initials[i]);
      return end - begin;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries(a) > entries(b); });
    std::atomic<size_t> next{0};
    pool->Run(std::min(pool->Threads(), initials.size()), [&](size_t) {
      for (size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < order.size();) {
        scan(order[k]);
      }
    });
  } else {
    for (size_t i = 0; i < initials.size(); ++i) scan(i);
  }
  const char fromLetter = dic.FromLetter, toLetter = dic.ToLetter;
  const uint8_t minLength = dic.MinLength, maxLength = dic.MaxLength;
  bool rangeChanged = false;
  for (size_t i = 0; i < initials.size(); ++i) {
    if (scanned[i]) continue;
    Index(initials_[static_cast<size_t>(initials[i] - 'a')],
          WordsByLookups(dic, size, initials[i]));
    rangeChanged = true;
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
