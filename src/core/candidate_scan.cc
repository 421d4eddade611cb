#include "candidate_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ascii.h"
#include "packed_entry.h"
#include "small_copy.h"

namespace vantrel {
namespace {

constexpr size_t kWordLength = 5;

// For each row, bit c - 'a' for each of its letters, lower-cased.
std::array<uint32_t, kWordLength> RowLetters(const tgrid& rows) {
  std::array<uint32_t, kWordLength> letters{};
  for (size_t row = 0; row < kWordLength; ++row) {
    for (const char c : rows[row]) letters[row] |= uint32_t{1} << (AsciiLower(c) - 'a');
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

// Whether `own` orders before `old`, byte by byte.
bool OrdersBefore(std::string_view own, std::string_view old) {
  const size_t n = std::min(own.size(), old.size());
  for (size_t i = 0; i < n; ++i) {
    if (own[i] != old[i]) {
      return static_cast<unsigned char>(own[i]) < static_cast<unsigned char>(old[i]);
    }
  }
  return own.size() < old.size();
}

// Decodes the entries [begin, end) forward from the empty word into `found`.
// False when a word does not start with `letter`, orders before the one
// before it, or is too long for the scan's buffer.
bool ScanEntries(const EntryList& entries, int32_t begin, int32_t end, char letter,
                 const std::array<uint32_t, kWordLength>& letters, Found& found) {
  // Longer words are left to the lookups.
  constexpr size_t kMaxLength = 480;
  char spelled[kMaxLength + 16] = {};  // the word of the entry last read is spelled[0, length)
  size_t length = 0;
  bool ordered = true;
  const char* const bytesEnd = entries.Bytes().data() + entries.Bytes().size();
  static constexpr char kNone = 0;
  entries.ForEach(begin, end, [&](int32_t, std::string_view entry) {
    const size_t shared = std::min<size_t>(FlagByte(entry) & kPrefixMask, length);
    const size_t own = entry.empty() ? 0 : entry.size() - 1;
    const char* const ownBytes = entry.data() + 1;
    // The new word is spelled[0, shared) and the entry's own bytes. It
    // orders before the last one only when it stops short of it or parts
    // from it with a lower byte. Most entries settle this by their first own
    // byte, which is tested without a branch: which case holds varies from
    // one entry to the next. An entry without own bytes reads as byte 0.
    const auto first = static_cast<unsigned char>(*(own > 0 ? ownBytes : &kNone));
    const auto old = static_cast<unsigned char>(spelled[shared]);
    const bool extends = shared == length;
    ordered = extends | (first > old);
    if (!extends && own > 0 && first == old) [[unlikely]] {
      ordered = !OrdersBefore(std::string_view(ownBytes, own),
                              std::string_view(spelled + shared, length - shared));
    }
    // Where the word shares nothing, it must still start with the initial.
    ordered &= (shared > 0) | (first == static_cast<unsigned char>(letter));
    if (!ordered || shared + own > kMaxLength) [[unlikely]] {
      ordered = false;
      return false;
    }
    CopySmall(spelled + shared, ownBytes, own, bytesEnd);
    length = shared + own;
    if (length == kWordLength && SpelledByRows(spelled, letters)) [[unlikely]] {
      // Equal words lie side by side among words that never descend.
      auto& last = found.words[found.count == 0 ? 0 : found.count - 1];
      if (found.count == 0 || !std::equal(last.begin(), last.end(), spelled)) {
        std::copy_n(spelled, kWordLength, found.words[found.count++].begin());
      }
    }
    return true;
  });
  return ordered;
}

}  // namespace

bool ScanForCandidates(const TDic& dic, const tgrid& rows, char initial,
                       SortedStringList& candidates) {
  if (dic.IndexStale || (!dic.AllowAnyForm && dic.MaxWordLength < static_cast<int>(kWordLength))) {
    return false;
  }
  // The lookups decode forward from the initial's first entry to the first
  // word of five letters that does not order before the one sought. Over
  // words that never descend and all start with the initial, that word is
  // the one sought exactly when the decode passes it.
  const char letter = AsciiLower(initial);
  const int slot = TDic::LetterSlot(letter);
  // The initial's range as the lookups bound it, also when the entries have
  // changed since the letter index was built.
  const int32_t count = dic.Entries.Count();
  const int32_t begin = dic.LetterStart[slot];
  const int32_t end = std::min(letter == 'z' ? count : dic.LetterStart[slot + 1], count);
  Found found;
  if (begin < end && !ScanEntries(dic.Entries, begin, end, letter, RowLetters(rows), found)) {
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
