#include "lookup_index.h"

#include <algorithm>
#include <cstring>

#include "packed_entry.h"
#include "small_copy.h"

namespace vantrel {
namespace {

size_t SharedCount(std::string_view entry) { return FlagByte(entry) & kPrefixMask; }

// An entry's own bytes, after its flag byte.
std::string_view Suffix(std::string_view entry) {
  return entry.empty() ? entry : std::string_view(entry.data() + 1, entry.size() - 1);
}

// The length of the word an entry holds in a well-formed initial.
int64_t StoredLength(std::string_view entry) {
  return static_cast<int64_t>(SharedCount(entry) + entry.size() - 1);
}

size_t CommonPrefix(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Byte order, inline: the words compared here are short, and a call to
// memcmp costs more than the loop.
bool OrdersBefore(std::string_view a, std::string_view b) {
  const size_t same = CommonPrefix(a, b);
  if (same == b.size()) return false;
  return same == a.size() ||
         static_cast<unsigned char>(a[same]) < static_cast<unsigned char>(b[same]);
}

// Whether `entry`, decoded against `previous` (the word before it in an
// initial, or "" before the first), gives a word of that initial that does
// not order before `previous`. Entries written by this program take the
// first branches; only files made elsewhere reach the full comparison.
bool FollowsInOrder(std::string_view entry, std::string_view previous, char initial) {
  if (entry.empty()) return false;
  const size_t shared = SharedCount(entry);
  const std::string_view own = Suffix(entry);
  if (shared > previous.size()) return false;
  if (previous.empty()) return !own.empty() && own[0] == initial;
  if (shared == previous.size()) return shared > 0 || own[0] == initial;  // extends `previous`
  if (own.empty()) return false;  // a proper prefix of `previous`
  const auto first = static_cast<unsigned char>(own[0]);
  const auto old = static_cast<unsigned char>(previous[shared]);
  if (first != old) return first > old && (shared > 0 || own[0] == initial);
  return !OrdersBefore(own, previous.substr(shared)) && (shared > 0 || own[0] == initial);
}

}  // namespace

int LookupIndex::SecondByteClass(std::string_view word) {
  if (word.size() < 2) return 0;
  const auto b = static_cast<unsigned char>(word[1]);
  if (b < 'a') return 1;
  if (b > 'z') return kSecondByteClasses - 1;
  return 2 + (b - 'a');
}

void LookupIndex::Build(const EntryList& entries, const std::array<int32_t, 27>& letterStart) {
  initials_ = {};
  checkpointBytes_.clear();
  checkpointOffsets_.assign(1, 0);
  built_ = true;

  std::string word;  // the word of the entry last read is word[0, length)
  const char* const bytesEnd = entries.Bytes().data() + entries.Bytes().size();
  for (int letter = 0; letter < 26; ++letter) {
    Initial& initial = initials_[letter];
    const int32_t start = letterStart[letter], end = letterStart[letter + 1];
    initial.start = start;
    initial.end = end;
    initial.firstCheckpoint = static_cast<int32_t>(checkpointOffsets_.size() - 1);
    const size_t bytesBefore = checkpointBytes_.size();

    bool wellFormed = start <= end && end <= entries.Count();
    size_t length = 0;
    int32_t untilCheckpoint = 1;
    for (int32_t i = start; wellFormed && i < end; ++i) {
      const std::string_view entry = entries[i];
      wellFormed = FollowsInOrder(entry, std::string_view(word.data(), length),
                                  static_cast<char>('a' + letter));
      if (!wellFormed) break;
      const size_t shared = SharedCount(entry);
      length = shared + entry.size() - 1;
      if (length + 16 > word.size()) word.resize(std::max(length + 16, 2 * word.size()));
      CopySmall(word.data() + shared, entry.data() + 1, entry.size() - 1, bytesEnd);
      if (--untilCheckpoint == 0) {
        checkpointBytes_.append(word, 0, length);
        checkpointOffsets_.push_back(static_cast<uint32_t>(checkpointBytes_.size()));
        untilCheckpoint = kStride;
      }
    }
    if (!wellFormed) {
      checkpointBytes_.resize(bytesBefore);
      checkpointOffsets_.resize(static_cast<size_t>(initial.firstCheckpoint) + 1);
    }
    initial.wellFormed = wellFormed;

    const auto count =
        static_cast<int32_t>(checkpointOffsets_.size() - 1) - initial.firstCheckpoint;
    int32_t block = 0;
    for (int cls = 0; cls <= kSecondByteClasses; ++cls) {
      while (block < count && SecondByteClass(Checkpoint(initial, block)) < cls) ++block;
      initial.bySecondByte[cls] = block;
    }
  }
  checkpointBytes_.shrink_to_fit();
  checkpointOffsets_.shrink_to_fit();
}

std::string_view LookupIndex::Checkpoint(const Initial& initial, int32_t block) const {
  const auto index = static_cast<size_t>(initial.firstCheckpoint + block);
  return std::string_view(checkpointBytes_)
      .substr(checkpointOffsets_[index], checkpointOffsets_[index + 1] - checkpointOffsets_[index]);
}

void LookupIndex::Spell(const EntryList& entries, const Initial& initial, int32_t index,
                        std::string_view knownPrefix, std::string& word) const {
  word.resize(static_cast<size_t>(StoredLength(entries[index])));
  size_t missing = word.size();  // word[0, missing) is still to be filled
  const int32_t block = (index - initial.start) / kStride;
  const int32_t checkpoint = initial.start + block * kStride;
  for (int32_t i = index;; --i) {
    if (missing <= knownPrefix.size()) {
      CopyExact(word.data(), knownPrefix.data(), missing);
      return;
    }
    if (i == checkpoint) {
      CopyExact(word.data(), Checkpoint(initial, block).data(), missing);
      return;
    }
    const std::string_view entry = entries[i];
    const size_t shared = SharedCount(entry);
    if (shared < missing) {
      CopyExact(word.data() + shared, entry.data() + 1, missing - shared);
      missing = shared;
    }
  }
}

namespace {

// c(i) for an entry i from c(i - 1), `common`, reading only the entry's own
// bytes: an entry that shares more than `common` bytes with the word before
// it keeps the byte where that word and `word` part. `before` tells whether
// the entry's word orders before `word`, given that the word before it did.
size_t CommonAfter(std::string_view entry, std::string_view word, size_t common, bool& before) {
  const size_t shared = SharedCount(entry);
  if (shared > common) {
    before = true;
    return common;
  }
  const std::string_view own = Suffix(entry), rest = word.substr(shared);
  const size_t same = CommonPrefix(own, rest);
  before = same < rest.size() && (same == own.size() || static_cast<unsigned char>(own[same]) <
                                                            static_cast<unsigned char>(rest[same]));
  return shared + same;
}

}  // namespace

LookupIndex::Place LookupIndex::Locate(const EntryList& entries, std::string_view word) const {
  const Initial& initial = initials_[word[0] - 'a'];
  Place place{initial.start, 0, 0};
  if (initial.start == initial.end) return place;

  // The first checkpoint that does not order before `word`.
  const int cls = SecondByteClass(word);
  int32_t low = initial.bySecondByte[cls], high = initial.bySecondByte[cls + 1];
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (OrdersBefore(Checkpoint(initial, middle), word)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == 0) {
    place.common = CommonPrefix(Checkpoint(initial, 0), word);
    return place;
  }

  // Walk from the checkpoint before it to the first word that does not
  // order before `word`.
  place.at = initial.start + (low - 1) * kStride;
  place.common = CommonPrefix(Checkpoint(initial, low - 1), word);
  const int32_t blockEnd = std::min(place.at + kStride, initial.end);
  for (bool before = true; before;) {
    place.previousCommon = place.common;
    if (++place.at == initial.end) return place;
    if (place.at == blockEnd) {  // the next checkpoint does not order before `word`
      place.common = CommonPrefix(Checkpoint(initial, low), word);
      return place;
    }
    const std::string_view entry = entries[place.at];
    // Most entries share more than `common` bytes: those order before `word`.
    if (SharedCount(entry) > place.common) continue;
    place.common = CommonAfter(entry, word, place.common, before);
  }
  return place;
}

bool LookupIndex::Holds(const EntryList& entries, std::string_view word, const Place& place) const {
  return place.at < initials_[word[0] - 'a'].end && place.common == word.size() &&
         StoredLength(entries[place.at]) == static_cast<int64_t>(word.size());
}

LookupIndex::Stop LookupIndex::Finish(const EntryList& entries, std::string_view word,
                                      int64_t length, Place place, std::string& previousWord,
                                      std::string& currentWord) const {
  const Initial& initial = initials_[word[0] - 'a'];
  Stop stop;
  previousWord.clear();
  currentWord.clear();
  if (initial.start == initial.end) {
    stop.position = initial.start;
    return stop;
  }
  stop.decodedAny = true;

  // Every word from `place` on does not order before `word`: the iteration
  // stops at the first of them that has the sought length.
  bool before;
  while (place.at < initial.end && StoredLength(entries[place.at]) != length) {
    place.previousCommon = place.common;
    if (++place.at < initial.end) {
      place.common = CommonAfter(entries[place.at], word, place.common, before);
    }
  }
  if (place.at > initial.start) {
    Spell(entries, initial, place.at - 1, word.substr(0, place.previousCommon), previousWord);
  }
  if (place.at == initial.end) {
    stop.position = initial.end;
    stop.flagByte = FlagByte(entries[initial.end - 1]);
    return stop;
  }
  const std::string_view entry = entries[place.at];
  const size_t shared = SharedCount(entry);
  const std::string_view own = Suffix(entry);
  currentWord.resize(shared + own.size());
  CopyExact(currentWord.data(), previousWord.data(), shared);
  CopyExact(currentWord.data() + shared, own.data(), own.size());
  stop.position = place.at;
  stop.delivered = true;
  stop.flagByte = FlagByte(entry);
  return stop;
}

size_t LookupIndex::HeapBytes() const {
  return checkpointBytes_.capacity() + checkpointOffsets_.capacity() * sizeof(uint32_t);
}

}  // namespace vantrel
