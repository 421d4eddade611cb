#include "lookup_index.h"

#include <algorithm>

#include "packed_entry.h"

namespace vantrel {
namespace {

// The length of the word an entry holds, given that its shared prefix is
// really there in the word before it.
int64_t StoredLength(std::string_view entry) {
  return static_cast<int64_t>(FlagByte(entry) & kPrefixMask) + static_cast<int64_t>(entry.size()) -
         1;
}

}  // namespace

void LookupIndex::Clear() {
  initials_ = {};
  checkpointBytes_.clear();
  checkpointOffsets_.assign(1, 0);
  stamp_ = 0;
  count_ = -1;
}

void LookupIndex::Build(const EntryList& entries, const std::array<int32_t, 27>& letterStart) {
  Clear();
  stamp_ = entries.Stamp();
  count_ = entries.Count();

  std::string word;
  for (int letter = 0; letter < 26; ++letter) {
    Initial& initial = initials_[letter];
    initial.start = letterStart[letter];
    initial.end = letterStart[letter + 1];
    initial.firstCheckpoint = static_cast<int32_t>(checkpointOffsets_.size() - 1);
    const size_t bytesBefore = checkpointBytes_.size();

    bool wellFormed = initial.start <= initial.end && initial.end <= count_;
    word.clear();
    for (int32_t i = initial.start; wellFormed && i < initial.end; ++i) {
      const std::string_view entry = entries[i];
      const size_t shared = FlagByte(entry) & kPrefixMask;
      const std::string_view suffix = entry.substr(std::min<size_t>(1, entry.size()));
      // The new word orders before the old one when its letters after the
      // shared prefix order before the old word's, or when it has none left
      // and the old word has.
      const std::string_view oldTail = std::string_view(word).substr(std::min(shared, word.size()));
      wellFormed = !entry.empty() && shared <= word.size() && !(suffix < oldTail) &&
                   (shared > 0 || (!suffix.empty() && suffix[0] == 'a' + letter));
      if (!wellFormed) break;
      word.resize(shared);
      word.append(suffix);
      if ((i - initial.start) % kStride == 0) {
        checkpointBytes_.append(word);
        checkpointOffsets_.push_back(static_cast<uint32_t>(checkpointBytes_.size()));
      }
    }
    if (!wellFormed) {
      checkpointBytes_.resize(bytesBefore);
      checkpointOffsets_.resize(static_cast<size_t>(initial.firstCheckpoint) + 1);
    }
    initial.wellFormed = wellFormed;
    initial.checkpointCount =
        static_cast<int32_t>(checkpointOffsets_.size() - 1) - initial.firstCheckpoint;
  }
}

bool LookupIndex::Covers(const EntryList& entries, char initial) const {
  if (initial < 'a' || initial > 'z') return false;
  return entries.Stamp() == stamp_ && entries.Count() == count_ &&
         initials_[initial - 'a'].wellFormed;
}

std::string_view LookupIndex::Checkpoint(const Initial& initial, int32_t block) const {
  const auto index = static_cast<size_t>(initial.firstCheckpoint + block);
  return std::string_view(checkpointBytes_)
      .substr(checkpointOffsets_[index], checkpointOffsets_[index + 1] - checkpointOffsets_[index]);
}

void LookupIndex::AdvanceTo(const EntryList& entries, Walk& walk, int32_t target) const {
  if (target == walk.at) return;
  // Decoding from the checkpoint of target - 1 gives both words that a stop
  // at `target` reports.
  const int32_t block = (target - 1 - walk.initial.start) / kStride;
  const int32_t checkpoint = walk.initial.start + block * kStride;
  if (checkpoint > walk.at) {
    walk.at = checkpoint;
    walk.current.assign(Checkpoint(walk.initial, block));
  }
  while (walk.at < target) {
    ++walk.at;
    walk.previous.swap(walk.current);
    UnpackEntryInto(walk.previous, entries[walk.at], walk.current);
  }
}

LookupIndex::Stop LookupIndex::Seek(const EntryList& entries, std::string_view word, int32_t length,
                                    std::string& previousWord, std::string& currentWord) const {
  const Initial& initial = initials_[word[0] - 'a'];
  Stop stop;
  previousWord.clear();
  currentWord.clear();
  if (initial.start == initial.end) {
    stop.position = initial.start;
    return stop;
  }
  stop.decodedAny = true;

  // The first checkpoint that does not order before `word`; decoding starts
  // at the one before it.
  int32_t low = 0, high = initial.checkpointCount;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (Checkpoint(initial, middle) < word) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  Walk walk{initial, initial.start, previousWord, currentWord};
  int32_t firstNotBefore = initial.start;  // the first entry whose word is not before `word`
  if (low == 0) {
    currentWord.assign(Checkpoint(initial, 0));
  } else {
    walk.at = initial.start + (low - 1) * kStride;
    currentWord.assign(Checkpoint(initial, low - 1));
    const int32_t blockEnd = std::min(walk.at + kStride, initial.end);
    firstNotBefore = blockEnd;
    while (walk.at + 1 < blockEnd) {
      AdvanceTo(entries, walk, walk.at + 1);
      if (!(currentWord < word)) {
        firstNotBefore = walk.at;
        break;
      }
    }
  }

  // Every word from there on is not before `word`: the iteration stops at
  // the first of them that has the sought length.
  int32_t stopAt = firstNotBefore;
  while (stopAt < initial.end && StoredLength(entries[stopAt]) != length) ++stopAt;

  if (stopAt < initial.end) {
    AdvanceTo(entries, walk, stopAt);
    stop.position = stopAt;
    stop.delivered = true;
    stop.flagByte = FlagByte(entries[stopAt]);
  } else {
    AdvanceTo(entries, walk, initial.end - 1);
    previousWord.swap(currentWord);
    currentWord.clear();
    stop.position = initial.end;
    stop.flagByte = FlagByte(entries[initial.end - 1]);
  }
  return stop;
}

size_t LookupIndex::HeapBytes() const {
  return checkpointBytes_.capacity() + checkpointOffsets_.capacity() * sizeof(uint32_t);
}

}  // namespace vantrel
