#include "candidate_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ascii.h"
#include "packed_entry.h"
#include "small_copy.h"

namespace vantrel {
namespace {

constexpr size_t kWordLength = 5;

// For each row, bit c - 'a' for each of its letters c, lower-cased; the
// lookups find no string with a byte that is not a letter.
std::array<uint32_t, kWordLength> RowLetters(const tgrid& rows) {
  std::array<uint32_t, kWordLength> letters{};
  for (size_t row = 0; row < kWordLength; ++row) {
    for (const char c : rows[row]) {
      const char lower = AsciiLower(c);
      if (IsLowerLetter(lower)) letters[row] |= uint32_t{1} << (lower - 'a');
    }
  }
  return letters;
}

// The five-letter words found, each once; the rows spell at most 5^4 words
// of one initial.
struct Found {
  std::array<std::array<char, kWordLength>, 625> words;
  size_t count = 0;
};

bool SpelledByRows(const char* word, const std::array<uint32_t, kWordLength>& letters) {
  for (size_t row = 1; row < kWordLength; ++row) {
    const auto offset = static_cast<unsigned>(static_cast<unsigned char>(word[row]) - 'a');
    if (offset >= 26 || (letters[row] >> offset & 1) == 0) return false;
  }
  return true;
}

// The five bytes at `word` as one number that orders as they do.
uint64_t OrderKey(const char* word) {
  uint64_t key = 0;
  for (size_t i = 0; i < kWordLength; ++i) key = key << 8 | static_cast<unsigned char>(word[i]);
  return key;
}

// Decodes the entries [begin, end) forward from the empty word, as the
// lookups do, into `found`, and where a lookup of `stop`'s word (lower-cased,
// five bytes) stops into `stop` when it is given. False when a word is too
// long for the scan's buffer.
bool ScanEntries(const EntryList& entries, int32_t begin, int32_t end, char letter,
                 const std::array<uint32_t, kWordLength>& letters, Found& found,
                 const std::string& stopWord, LookupStop* stop) {
  // Longer words are left to the lookups.
  constexpr size_t kMaxLength = 480;
  char spelled[kMaxLength + 16] = {};  // the word of the entry last read is spelled[0, length)
  size_t length = 0;
  bool scanned = true;
  // The greatest five-letter word decoded so far, as its OrderKey plus one;
  // 0 before the first.
  uint64_t greatest = 0;
  // The lookup of stopWord has not stopped before the entry being read.
  bool stopAhead = stop != nullptr;
  const uint64_t stopKey = stopAhead ? OrderKey(stopWord.data()) : 0;
  const char* const bytesEnd = entries.ReadableEnd();
  // Inlined into both of ForEach's loops, one for each form of the list.
  const auto scanEntry = [&](int32_t i, std::string_view entry) VANTREL_INLINE {
    const size_t shared = std::min<size_t>(FlagByte(entry) & kPrefixMask, length);
    const size_t own = entry.empty() ? 0 : entry.size() - 1;
    const char* const ownBytes = entry.data() + 1;
    // A word past the initial ends every lookup that reaches it.
    if (shared == 0 && own > 0 &&
        static_cast<unsigned char>(ownBytes[0]) > static_cast<unsigned char>(letter)) {
      if (stopAhead)
        *stop = {stop->word, i, std::string(spelled, length), std::string(entry.substr(1))};
      stopAhead = false;
      return false;
    }
    if (shared + own > kMaxLength) [[unlikely]] {
      scanned = false;
      return false;
    }
    // The bytes of the word before that this entry's may overwrite, for the
    // lookup's stop.
    char before[16];
    if (stopAhead) std::memcpy(before, spelled + shared, sizeof before);
    const size_t lengthBefore = length;
    CopySmall(spelled + shared, ownBytes, own, bytesEnd);
    length = shared + own;
    if (length != kWordLength) return true;
    // A lookup of a five-letter string stops at the first five-letter word
    // that does not order before it, and finds the string when that word is
    // the string: the word is found when every five-letter word before it
    // orders before it.
    const uint64_t key = OrderKey(spelled) + 1;
    if (stopAhead && key > stopKey) {
      // A five-letter word writes at most the 16 bytes kept, so the word
      // before is whole again from them.
      std::string previous(spelled, lengthBefore);
      const size_t restored = std::min(sizeof before, lengthBefore - shared);
      previous.replace(shared, restored, before, restored);
      *stop = {stop->word, i, std::move(previous), std::string(spelled, kWordLength)};
      stopAhead = false;
    }
    if (key > greatest) {
      greatest = key;
      if (spelled[0] == letter && SpelledByRows(spelled, letters)) {
        std::copy_n(spelled, kWordLength, found.words[found.count++].begin());
      }
    }
    return true;
  };
  entries.ForEach(begin, end, scanEntry);
  // A lookup that meets no word to stop at ends at the range's end.
  if (stopAhead) *stop = {stop->word, end, std::string(spelled, length), std::string()};
  return scanned;
}

}  // namespace

bool ScanForCandidates(const TDic& dic, const tgrid& rows, char initial,
                       SortedStringList& candidates, LookupStop* lookup) {
  if (dic.IndexStale || (!dic.AllowAnyForm && dic.MaxWordLength < static_cast<int>(kWordLength))) {
    return false;
  }
  const char letter = AsciiLower(initial);
  const int slot = TDic::LetterSlot(letter);
  // The initial's range as the lookups bound it, also when the entries have
  // changed since the letter index was built.
  const int32_t count = dic.Entries.Count();
  const int32_t begin = dic.LetterStart[slot];
  const int32_t end = std::min(letter == 'z' ? count : dic.LetterStart[slot + 1], count);
  std::string stopWord(lookup != nullptr ? lookup->word : std::string_view());
  for (char& c : stopWord) c = AsciiLower(c);
  LookupStop* const stop =
      stopWord.size() == kWordLength && stopWord[0] == letter ? lookup : nullptr;
  Found found;
  if (begin >= end) {
    if (stop != nullptr) *stop = {stop->word, begin, std::string(), std::string()};
  } else if (!ScanEntries(dic.Entries, begin, end, letter, RowLetters(rows), found, stopWord,
                          stop)) {
    return false;
  }
  for (size_t i = 0; i < found.count; ++i) {
    std::string capitals(found.words[i].begin(), found.words[i].end());
    for (char& c : capitals) c = static_cast<char>(c - ('a' - 'A'));
    candidates.Add(capitals);
  }
  return true;
}

}  // namespace vantrel
