#include "candidate_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ascii.h"
#include "compiler.h"
#include "greatest_word_key.h"
#include "line_breaks.h"
#include "packed_entry.h"
#include "shared_run_skip.h"
#include "small_copy.h"

namespace vantrel {
namespace {

// For each row, bit c - 'a' for each of its letters c, lower-cased; the
// lookups find no string with a byte that is not a letter.
using RowLetterSets = std::array<uint32_t, kMaxPuzzleSize>;

RowLetterSets RowLetters(const tgrid& rows) {
  RowLetterSets letters{};
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const char c : rows[row]) {
      const char lower = AsciiLower(c);
      if (IsLowerLetter(lower)) letters[row] |= uint32_t{1} << (lower - 'a');
    }
  }
  return letters;
}

// The words of the puzzle's size found, each once, in the order found.
using Found = std::vector<std::array<char, kMaxPuzzleSize>>;

// No position is one whose letter its row lacks.
constexpr size_t kNoneLacking = ~size_t{0};

// The first position from `from` on, below `to`, whose letter its row lacks
// in `word`, or kNoneLacking.
size_t FirstLacking(const char* word, size_t from, size_t to, const RowLetterSets& letters) {
  for (size_t row = from; row < to; ++row) {
    const auto offset = static_cast<unsigned>(static_cast<unsigned char>(word[row]) - 'a');
    if (offset >= 26 || (letters[row] >> offset & 1) == 0) return row;
  }
  return kNoneLacking;
}

// The first `size` bytes at `word` (1 to 8), as one number that orders as
// they do: read as a big-endian number, the bytes after them shifted out.
// `word` must have 8 readable bytes.
uint64_t OrderKey(const char* word, size_t size) {
  uint64_t bytes;
  std::memcpy(&bytes, word, sizeof bytes);
  if constexpr (std::endian::native == std::endian::little) bytes = ByteSwap64(bytes);
  return bytes >> (64 - 8 * size);
}

// The OrderKey of the word that keeps the first `kept` bytes of `word` (2 to
// `size`) and has bytes 0xFF after them: no word that begins with those
// bytes orders after it.
uint64_t KeyBound(const char* word, size_t kept, size_t size) {
  const size_t rest = 8 * (size - kept);
  return OrderKey(word, size) | ((uint64_t{1} << rest) - 1);
}

// The entries of an initial that a scan reads: [begin, end) of the list;
// or, for the lines of a text not scanned yet (`byBytes`), those from byte
// `from` of its bytes on, numbered from `begin`, up to the first that ends
// every lookup or to the text's end, its first byte 0.
struct ScanRange {
  int32_t begin = 0, end = 0;
  // Entry `end`, when there is one, starts an initial after the scan's (see
  // InitialStarts), and so ends every lookup that reaches it.
  bool endStartsInitial = false;
  bool byBytes = false;
  size_t from = 0;
};

// Whether a scan answered, and for a scan of lines, where it stopped: at
// the start of the line that ended it, or at the text's end.
struct ScanEnd {
  bool scanned = true;
  size_t byte = 0;
  bool textEnds = false;
};

// Decodes the entries of `range` forward from the empty word, as the
// lookups do, into `found` the words of `size` letters spelled by the rows,
// and where a lookup of `stop`'s word (lower-cased, `size` bytes) stops into
// `stop` when it is given, numbered as the range's entries are. Not scanned
// when a word is too long for the scan's buffer.
ScanEnd ScanEntries(const EntryList& entries, const ScanRange& range, char letter, size_t size,
                    const RowLetterSets& letters, Found& found, const std::string& stopWord,
                    LookupStop* stop) {
  const int32_t begin = range.begin, end = range.end;
  // Longer words are left to the lookups.
  constexpr size_t kMaxLength = 480;
  char spelled[kMaxLength + 16] = {};  // the word of the entry last read is spelled[0, length)
  size_t length = 0;
  ScanEnd result;
  bool& scanned = result.scanned;
  int32_t reached = end;  // where a lookup that meets no word to stop at stops
  const LineText* const lines = entries.Lines();
  const std::string_view text = lines != nullptr ? lines->Bytes() : std::string_view();
  // The greatest word of `size` letters met so far; a lookup of a string
  // finds it only above that.
  GreatestWordKey greatest(text, size);
  // The lookup of stopWord has not stopped before the entry being read.
  bool stopAhead = stop != nullptr;
  char stopBytes[8] = {};
  std::copy_n(stopWord.data(), std::min(stopWord.size(), sizeof stopBytes), stopBytes);
  const uint64_t stopKey = OrderKey(stopBytes, size);
  const char* const bytesEnd = entries.ReadableEnd();
  // The first position of the word last decoded whose letter its row lacks,
  // below `size` and its length, or kNoneLacking. A word that shares more
  // bytes with it keeps that letter: it is no candidate, and unless a
  // lookup's stop is still ahead, it is passed over without being decoded.
  // Every word of `size` letters passed over begins with the bytes kept,
  // and orders before KeyBound of them; any word decoded afterwards differs
  // from those bytes or keeps the lacking letter too, so against that bound
  // it compares as against the greatest word passed over. The bound thus
  // stands for them in `greatest`.
  size_t lacking = kNoneLacking;
  bool passedWord = false;  // a word of `size` letters passed over one by one since the last decode
  // Inlined into each loop that reads entries.
  const auto scanEntry = [&](int32_t i, std::string_view entry) VANTREL_INLINE {
    const size_t shared = std::min<size_t>(FlagByte(entry) & kPrefixMask, length);
    const size_t own = entry.empty() ? 0 : entry.size() - 1;
    const char* const ownBytes = entry.data() + 1;
    // A word past the initial ends every lookup that reaches it. A range
    // read by bytes runs on to where the next initial starts (see
    // InitialStarts), which ends a lookup before it decodes that entry.
    if (shared == 0 && own > 0 &&
        static_cast<unsigned char>(ownBytes[0]) > static_cast<unsigned char>(letter)) {
      if (stopAhead) {
        const bool rangeEnds = range.byBytes && (FlagByte(entry) & kPrefixMask) == 0 &&
                               static_cast<unsigned char>(ownBytes[0]) <= 'z';
        *stop = {stop->word, i, std::string(spelled, length),
                 rangeEnds ? std::string() : std::string(entry.substr(1))};
      }
      stopAhead = false;
      return false;
    }
    if (shared + own > kMaxLength) [[unlikely]] {
      scanned = false;
      return false;
    }
    if (shared > lacking && !stopAhead) {
      length = shared + own;
      passedWord |= length == size;
      return true;
    }
    if (passedWord) {
      greatest.Raise(KeyBound(spelled, lacking + 1, size));
      passedWord = false;
    }
    // The bytes of the word before that this entry's may overwrite, for the
    // lookup's stop.
    char before[16];
    if (stopAhead) std::memcpy(before, spelled + shared, sizeof before);
    const size_t lengthBefore = length;
    CopySmall(spelled + shared, ownBytes, own, bytesEnd);
    length = shared + own;
    // The positions below `shared` kept their letters, which their rows
    // have unless `lacking` is among them.
    if (shared <= lacking) {
      lacking = FirstLacking(spelled, std::max<size_t>(shared, 1), std::min(length, size), letters);
    }
    if (length != size) return true;
    // A lookup of a string of `size` letters stops at the first word of that
    // length that does not order before it, and finds the string when that
    // word is the string: the word is found when every word of its length
    // before it orders before it.
    const uint64_t key = OrderKey(spelled, size);
    if (stopAhead && key >= stopKey) {
      // A word of at most 8 letters writes at most the 16 bytes kept, so the
      // word before is whole again from them.
      std::string previous(spelled, lengthBefore);
      const size_t restored = std::min(sizeof before, lengthBefore - shared);
      previous.replace(shared, restored, before, restored);
      *stop = {stop->word, i, std::move(previous), std::string(spelled, size)};
      stopAhead = false;
    }
    if (greatest.Above(key) && spelled[0] == letter && lacking == kNoneLacking) {
      std::copy_n(spelled, size, found.emplace_back().begin());
    }
    return true;
  };
  if (lines == nullptr) {
    entries.ForEach(begin, end, scanEntry);
  } else {
    // A file's lines, read one by one where a word is decoded, and passed
    // over by bytes where a run keeps a letter its row lacks: such a run's
    // words need no decoding, nor its lines counting, unless a lookup's stop
    // is ahead. The range's end is then a byte: the text's end where the
    // entry after the range ends every lookup anyway, which the lines of a
    // run cannot pass (its count is 0).
    //
    // The bytes of a text not scanned yet end at their first 0, which the
    // scan meets as it reads them: textSize is cut there then. A scanned
    // text holds no 0.
    const char* const data = text.data();
    size_t textSize = text.size();
    // Where the line that starts at `start` ends, at a break or a 0: most
    // lines end in their first 16 bytes.
    const auto lineEndFrom = [&](size_t start) VANTREL_INLINE {
      size_t lineEnd = start;
#if defined(__SSE2__)
      for (; textSize - lineEnd >= 16; lineEnd += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + lineEnd));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        const auto ends = static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_or_si128(breaks, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()))));
        if (ends != 0) return lineEnd + static_cast<size_t>(std::countr_zero(ends));
      }
#endif
      while (lineEnd < textSize && data[lineEnd] != '\n' && data[lineEnd] != '\r' &&
             data[lineEnd] != '\0') {
        ++lineEnd;
      }
      return lineEnd;
    };
    const auto nextStart = [&](size_t lineEnd) {
      return lineEnd < textSize ? StartAfterBreak(data, textSize, lineEnd) : lineEnd;
    };
    // A run passed over while the lookup's stop is ahead, lines [from, to)
    // after a word of `length` bytes, none of whose words is where the
    // lookup stops; the stop may need its last word, the word before the
    // entry it stops at. `to` is 0 for none.
    struct Run {
      size_t from = 0, to = 0, length = 0;
    } unread;
    // Decodes the unread run's words, leaving its last one spelled.
    const auto readRun = [&] {
      length = unread.length;
      for (size_t start = unread.from; start < unread.to;) {
        const size_t lineEnd = lineEndFrom(start);
        const size_t shared =
            std::min<size_t>(static_cast<uint8_t>(data[start]) & kPrefixMask, length);
        const size_t own = lineEnd - start - 1;
        CopySmall(spelled + shared, data + start + 1, own, bytesEnd);
        length = shared + own;
        start = nextStart(lineEnd);
      }
      unread.to = 0;
    };
    // Whether the lookup stops at `entry`, the first after an unread run: it
    // is a word past the initial, or of `size` letters and not below the
    // stop's word. Its count is at most the run's kept bytes, so it keeps
    // only bytes that every word of the run has.
    const auto stopsAt = [&](std::string_view entry) {
      const size_t shared = FlagByte(entry) & kPrefixMask;
      const size_t own = entry.empty() ? 0 : entry.size() - 1;
      if (shared == 0 && own > 0 &&
          static_cast<unsigned char>(entry[1]) > static_cast<unsigned char>(letter)) {
        return true;
      }
      if (shared + own != size) return false;
      char word[8] = {};
      std::copy_n(spelled, shared, word);
      std::copy_n(entry.data() + 1, own, word + shared);
      return OrderKey(word, size) >= stopKey;
    };
    size_t at = range.byBytes ? range.from : lines->StartOf(begin);  // where line i starts
    size_t bound = range.byBytes || range.endStartsInitial || end == lines->Count()
                       ? textSize
                       : lines->StartOf(end);
    int32_t i = begin;
    bool counted = true;   // i is the index of the line at `at`
    size_t readUntil = 0;  // lines that start before this byte are read one by one
    while (at < bound && (!counted || i < end)) {
      // The lines that keep more than `kept` bytes hold no candidate: those
      // that keep the letter a row lacks, or, after a word whose first
      // `size` letters fit and order at or below a word of `size` letters
      // already met, those that keep all of them, whose only word of that
      // size would be those letters again. While the lookup's stop is ahead,
      // only runs whose words all order below its word are passed over, and
      // counted.
      size_t kept = lacking;
      if (kept == kNoneLacking && length >= size && greatest.Covers(OrderKey(spelled, size))) {
        kept = size - 1;
      }
      if (kept != kNoneLacking && at >= readUntil &&
          (!stopAhead || KeyBound(spelled, kept + 1, size) < stopKey)) {
        const SharedRunEnd run = SkipSharedRun(text, at, bound, kept, stopAhead);
        if (!run.whole) {
          readUntil = run.next;
        } else if (run.next != at) {
          // A run to the range's end, or to the text's, bounds no word
          // after it.
          if (run.next < bound && data[run.next] != '\0') {
            greatest.AddRun(KeyBound(spelled, kept + 1, size), at, run.next, length, kept);
          }
          if (stopAhead) {
            i += run.lines;
            unread = {at, run.next, length};
          } else {
            counted = false;
          }
          at = run.next;
          if (at >= bound || (counted && i >= end)) break;
        }
      }
      const size_t lineEnd = lineEndFrom(at);
      if (lineEnd < textSize && data[lineEnd] == '\0') {
        // The text ends here: no line starts at the 0, and the one before it
        // ends there.
        bound = textSize = lineEnd;
        if (lineEnd == at) break;
      }
      const std::string_view entry = text.substr(at, lineEnd - at);
      if (unread.to != 0 && stopAhead && stopsAt(entry)) readRun();
      unread.to = 0;
      if (!scanEntry(i, entry)) break;
      ++i;
      at = nextStart(lineEnd);
    }
    if (unread.to != 0 && stopAhead) readRun();
    reached = i;
    result.byte = at;
    result.textEnds = at >= textSize;
  }
  // A lookup that meets no word to stop at ends at the range's end.
  if (stopAhead) *stop = {stop->word, reached, std::string(spelled, length), std::string()};
  return result;
}

// The scan of `initial`'s entries for the words of `size` letters that
// `letters` spell, with the stop of `lookup` when it is given; false where
// the lookups must answer instead.
bool ScanInitial(const TDic& dic, size_t size, char initial, const RowLetterSets& letters,
                 Found& found, LookupStop* lookup) {
  // A lookup that rejects the strings by their form answers false and
  // leaves the dictionary as it was: there is nothing to find, and no need
  // to look up N^(N-1) strings to find that out.
  if (!dic.AllowAnyForm && !dic.WordsReach(size)) return true;
  if (dic.IndexStale) return false;
  const char letter = AsciiLower(initial);
  std::string stopWord(lookup != nullptr ? lookup->word : std::string_view());
  for (char& c : stopWord) c = AsciiLower(c);
  LookupStop* const stop = stopWord.size() == size && stopWord[0] == letter ? lookup : nullptr;
  const LineText* const lines = dic.Entries.Lines();
  ScanRange range;
  bool present;
  if (dic.LetterStartWaits() && !lines->Scanned()) {
    // Lines not scanned yet, whose letter index is the load's: the initial's
    // entries from its first line on, found by bytes and numbered from it.
    const InitialWalk::Place place = lines->PlaceOfInitial(letter);
    present = place.present;
    range = {0, std::numeric_limits<int32_t>::max(), true, true, place.byte};
  } else {
    // The initial's range as the lookups bound it, also when the entries
    // have changed since the letter index was built.
    std::tie(range.begin, range.end) = dic.InitialRange(letter);
    range.endStartsInitial =
        lines != nullptr && lines->Initials().LetterStarts() == dic.LetterStart();
    present = range.begin < range.end;
  }
  if (!present) {
    if (stop != nullptr) *stop = {stop->word, 0, std::string(), std::string()};
    return true;
  }
  const ScanEnd scan =
      ScanEntries(dic.Entries, range, letter, size, letters, found, stopWord, stop);
  if (!scan.scanned) return false;
  // The stop counts from the initial's first entry.
  if (stop != nullptr) stop->position -= range.begin;
  if (range.byBytes) lines->PassInitialTo(letter, scan.byte, scan.textEnds);
  return true;
}

}  // namespace

bool ScanForCandidates(const TDic& dic, const tgrid& rows, char initial,
                       SortedStringList& candidates, LookupStop* lookup) {
  const size_t size = rows.size();
  Found found;
  if (!ScanInitial(dic, size, initial, RowLetters(rows), found, lookup)) return false;
  // The words ascend, each once, and all have the same initial.
  std::vector<std::string> capitals;
  capitals.reserve(found.size());
  for (const auto& word : found) {
    std::string& spelled = capitals.emplace_back(word.begin(), word.begin() + size);
    for (char& c : spelled) c = static_cast<char>(c - ('a' - 'A'));
  }
  candidates.AddAscending(std::move(capitals));
  return true;
}

bool ScanWordsOfLength(const TDic& dic, int size, char initial, std::vector<std::string>& words) {
  RowLetterSets anyLetter;
  anyLetter.fill((uint32_t{1} << 26) - 1);
  Found found;
  if (!ScanInitial(dic, static_cast<size_t>(size), initial, anyLetter, found, nullptr)) {
    return false;
  }
  for (const auto& word : found) words.emplace_back(word.begin(), word.begin() + size);
  return true;
}

}  // namespace vantrel
