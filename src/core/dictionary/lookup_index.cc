#include "lookup_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "check.h"
#include "packed_entry.h"
#include "small_copy.h"

namespace vantrel {
namespace {

// A run long enough for its blocks to be worth a table by second and third
// byte: a table takes 3.4 KB, at most 1.7 bytes per entry of its run.
constexpr int32_t kBlocksForTwoByteTable = 128;

size_t SharedCount(std::string_view entry) { return FlagByte(entry) & kPrefixMask; }

// An entry's own bytes, after its flag byte.
std::string_view Suffix(std::string_view entry) {
  return entry.empty() ? entry : std::string_view(entry.data() + 1, entry.size() - 1);
}

// The length of the word an entry holds inside a run.
size_t StoredLength(std::string_view entry) { return SharedCount(entry) + entry.size() - 1; }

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

// Whether `entry`, decoded against `previous` (a non-empty word whose first
// byte is `first`), continues its run: it gives a word with the same first
// byte that does not order before `previous`, taking only bytes that
// `previous` has. Entries written by this program take the first branches;
// only files made elsewhere reach the full comparison.
bool FollowsInOrder(std::string_view entry, std::string_view previous, char first) {
  if (entry.empty()) return false;
  const size_t shared = SharedCount(entry);
  const std::string_view own = Suffix(entry);
  if (shared > previous.size()) return false;
  if (shared == previous.size()) return true;  // extends `previous`, or repeats it
  if (own.empty()) return false;               // a proper prefix of `previous`
  const auto next = static_cast<unsigned char>(own[0]);
  const auto old = static_cast<unsigned char>(previous[shared]);
  if (next != old) return next > old && (shared > 0 || own[0] == first);
  return !OrdersBefore(own, previous.substr(shared)) && (shared > 0 || own[0] == first);
}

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

int LookupIndex::TwoByteClass(std::string_view word) {
  const auto byteClass = [&](size_t at) {
    if (word.size() <= at) return 0;
    const auto b = static_cast<unsigned char>(word[at]);
    if (b < 'a') return 1;
    if (b > 'z') return 28;
    return 2 + (b - 'a');
  };
  // Two second bytes of one class but different values order their words
  // whatever the third bytes are: those classes leave the third byte out.
  const int second = byteClass(1);
  const bool letter = second >= 2 && second <= 27;
  return second * 29 + (letter ? byteClass(2) : 0);
}

uint64_t LookupIndex::KeyOf(std::string_view word) {
  uint64_t key = 0;
  const size_t n = std::min<size_t>(word.size(), 8);
  for (size_t i = 0; i < n; ++i)
    key |= uint64_t{static_cast<unsigned char>(word[i])} << (56 - 8 * i);
  return key;
}

void LookupIndex::Reset(const std::array<int32_t, 27>& letterStart) {
  for (int letter = 0; letter < 26; ++letter) {
    initials_[letter] = Initial{};
    initials_[letter].start = letterStart[letter];
    initials_[letter].end = letterStart[letter + 1];
  }
  valid_ = true;
}

void LookupIndex::IndexInitial(const EntryList& entries, Initial& initial) {
  initial.indexed = true;
  // An initial cut into more runs than it has blocks would take more memory
  // for its index than for its entries; it is left to the forward decode.
  const auto maxRuns =
      static_cast<size_t>(std::max(kMinRunLimit, (initial.end - initial.start) / kStride));
  const auto letter = static_cast<unsigned char>('a' + (&initial - initials_.data()));
  std::string word(32, '\0');  // the word of the entry last read is word[0, length)
  // The loop below keeps its state in locals: every byte it writes into the
  // word might otherwise change any object it reads, as far as the compiler
  // knows.
  char* spelled = word.data();
  bool inRun = false;  // a run has begun
  size_t length = 0;
  const char* const bytesEnd = entries.ReadableEnd();
  Kind kind = Kind::kEmpty;  // of the run being read
  int32_t inBlock = 0;       // entries of the run's last block read so far
  uint64_t mask = 0;         // the word lengths of that block
  const auto endBlock = [&] {
    if (!initial.lengthMasks.empty()) initial.lengthMasks.back() = mask;
  };
  // Inlined into both of ForEach's loops, one for each form of the list.
  const auto indexEntry = [&](int32_t i, std::string_view entry) VANTREL_INLINE {
    const bool continues =
        inRun && (kind == Kind::kEmpty
                      ? entry.size() <= 1  // decodes to the empty word again
                      : FollowsInOrder(entry, std::string_view(spelled, length), spelled[0]));

    // The word of entry i, as the forward decode gives it.
    const size_t shared = std::min(SharedCount(entry), length);
    const size_t own = entry.empty() ? 0 : entry.size() - 1;
    length = shared + own;
    if (length + 16 > word.size()) {
      word.resize(std::max(length + 16, 2 * word.size()));
      spelled = word.data();
    }
    if (own > 0) CopySmall(spelled + shared, entry.data() + 1, own, bytesEnd);

    if (!continues) {
      if (initial.runs.size() == maxRuns) {
        initial.tooManyRuns = true;
        return false;
      }
      if (inRun) initial.runs.back().end = i;
      inRun = true;
      Run& run = initial.runs.emplace_back();
      run.start = i;
      run.firstBlock = static_cast<int32_t>(initial.lengthMasks.size());
      if (length == 0) {
        run.kind = Kind::kEmpty;
      } else {
        const auto first = static_cast<unsigned char>(spelled[0]);
        run.kind = first < letter ? Kind::kLower : first > letter ? Kind::kHigher : Kind::kSame;
      }
      kind = run.kind;
      inBlock = 0;
    }
    if (kind == Kind::kEmpty) return true;
    if (inBlock == 0) {  // a checkpoint
      endBlock();
      initial.checkpointBytes.append(spelled, length);
      initial.checkpointOffsets.push_back(static_cast<uint32_t>(initial.checkpointBytes.size()));
      initial.checkpointKeys.push_back(KeyOf(std::string_view(spelled, length)));
      initial.lengthMasks.push_back(0);
      ++initial.runs.back().blocks;
      mask = 0;
    }
    if (++inBlock == kStride) inBlock = 0;
    mask |= LengthBit(length);
    // No lookup passes a word of a later initial: the rest is never read.
    if (kind != Kind::kHigher) return true;
    initial.runs.back().end = i + 1;
    return false;
  };
  entries.ForEach(initial.start, initial.end, indexEntry);
  if (initial.tooManyRuns) {
    // Only its bounds are kept.
    Initial bounds;
    bounds.indexed = bounds.tooManyRuns = true;
    bounds.start = initial.start;
    bounds.end = initial.end;
    initial = std::move(bounds);
    return;
  }
  endBlock();
  if (!initial.runs.empty() && initial.runs.back().kind != Kind::kHigher) {
    initial.runs.back().end = initial.end;
  }

  for (Run& run : initial.runs) {
    for (int32_t block = 0; block < run.blocks; ++block) {
      run.lengths |= initial.lengthMasks[static_cast<size_t>(run.firstBlock + block)];
    }
    if (run.kind != Kind::kSame || run.blocks < kBlocksForTwoByteTable) continue;
    run.twoByteTable = static_cast<int32_t>(initial.twoByteTables.size());
    TwoByteTable& table = initial.twoByteTables.emplace_back();
    int32_t block = 0;
    for (int cls = 0; cls <= kTwoByteClasses; ++cls) {
      while (block < run.blocks &&
             TwoByteClass(Checkpoint(initial, run.firstBlock + block)) < cls) {
        ++block;
      }
      table[cls] = block;
    }
  }
  initial.checkpointBytes.shrink_to_fit();
  initial.checkpointOffsets.shrink_to_fit();
  initial.checkpointKeys.shrink_to_fit();
  initial.lengthMasks.shrink_to_fit();
  initial.runs.shrink_to_fit();
}

std::string_view LookupIndex::Checkpoint(const Initial& initial, int32_t block) const {
  const auto index = static_cast<size_t>(block);
  return std::string_view(initial.checkpointBytes)
      .substr(initial.checkpointOffsets[index],
              initial.checkpointOffsets[index + 1] - initial.checkpointOffsets[index]);
}

size_t LookupIndex::WordLength(const EntryList& entries, const Initial& initial, const Run& run,
                               int32_t index) const {
  const int32_t inRun = index - run.start;
  if (inRun % kStride == 0) return Checkpoint(initial, run.firstBlock + inRun / kStride).size();
  return StoredLength(entries[index]);
}

int32_t LookupIndex::NextOfLength(const EntryList& entries, const Initial& initial, const Run& run,
                                  int32_t from, size_t length) const {
  const uint64_t bit = LengthBit(length);
  const auto lastBlock = static_cast<size_t>(run.firstBlock + run.blocks);
  for (auto block = static_cast<size_t>(run.firstBlock + (from - run.start) / kStride);
       block < lastBlock; ++block) {
    if (initial.lengthMasks[block] & bit) {
      const int32_t blockStart =
          run.start + static_cast<int32_t>(block - static_cast<size_t>(run.firstBlock)) * kStride;
      const int32_t blockEnd = std::min(blockStart + kStride, run.end);
      for (int32_t i = std::max(from, blockStart); i < blockEnd; ++i) {
        if (WordLength(entries, initial, run, i) == length) return i;
      }
    }
  }
  return run.end;
}

void LookupIndex::Spell(const EntryList& entries, const Initial& initial, int32_t index,
                        std::string_view knownPrefix, std::string& word) const {
  const auto run = std::prev(std::upper_bound(initial.runs.begin(), initial.runs.end(), index,
                                              [](int32_t i, const Run& r) { return i < r.start; }));
  if (run->kind == Kind::kEmpty) {
    word.clear();
    return;
  }
  const int32_t block = (index - run->start) / kStride;
  const int32_t checkpoint = run->start + block * kStride;
  const std::string_view checkpointWord = Checkpoint(initial, run->firstBlock + block);
  if (index == checkpoint) {
    word.assign(checkpointWord);
    return;
  }
  word.resize(StoredLength(entries[index]));
  size_t missing = word.size();  // word[0, missing) is still to be filled
  for (int32_t i = index;; --i) {
    if (missing <= knownPrefix.size()) {
      CopyExact(word.data(), knownPrefix.data(), missing);
      return;
    }
    if (i == checkpoint) {
      CopyExact(word.data(), checkpointWord.data(), missing);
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

LookupIndex::Place LookupIndex::LocateInRun(const EntryList& entries, const Initial& initial,
                                            int32_t runIndex, std::string_view word) const {
  const Run& run = initial.runs[static_cast<size_t>(runIndex)];
  Place place{runIndex, run.start, 0, 0};

  // The first checkpoint of the run that does not order before `word`.
  int32_t low = 0, high = run.blocks;
  if (run.twoByteTable >= 0) {
    const TwoByteTable& table = initial.twoByteTables[static_cast<size_t>(run.twoByteTable)];
    const int cls = TwoByteClass(word);
    low = table[cls];
    high = table[cls + 1];
  }
  // The keys decide all but the checkpoints whose key equals the word's,
  // which lie together: the first key not below the word's is found without
  // a branch on the keys (a branch that guesses wrong half the time costs
  // more than the compare), and the checkpoints of an equal key are then
  // compared in full.
  const uint64_t key = KeyOf(word);
  const uint64_t* const keys = initial.checkpointKeys.data() + run.firstBlock;
  if (low < high) {
    const uint64_t* base = keys + low;
    for (int32_t n = high - low; n > 1;) {
      const int32_t half = n / 2;
      base += (base[half] < key) ? half : 0;
      n -= half;
    }
    low = static_cast<int32_t>(base - keys) + (*base < key);
  }
  while (low < high && keys[low] == key &&
         OrdersBefore(Checkpoint(initial, run.firstBlock + low), word)) {
    ++low;
  }
  if (low == 0) {
    place.common = CommonPrefix(Checkpoint(initial, run.firstBlock), word);
    return place;
  }

  // Walk from the checkpoint before it to the first word that does not
  // order before `word`.
  place.at = run.start + (low - 1) * kStride;
  place.common = CommonPrefix(Checkpoint(initial, run.firstBlock + low - 1), word);
  const int32_t blockEnd = std::min(place.at + kStride, run.end);
  bool before = true;
  entries.ForEach(place.at + 1, blockEnd, [&](int32_t i, std::string_view entry) {
    place.previousCommon = place.common;
    place.at = i;
    // Most entries share more than `common` bytes: those order before `word`.
    if (SharedCount(entry) > place.common) return true;
    place.common = CommonAfter(entry, word, place.common, before);
    return before;
  });
  if (!before) return place;
  // Past the block: at the run's end, or at the next checkpoint, which does
  // not order before `word`.
  place.previousCommon = place.common;
  place.at = blockEnd;
  if (blockEnd < run.end) {
    place.common = CommonPrefix(Checkpoint(initial, run.firstBlock + low), word);
  }
  return place;
}

LookupIndex::Place LookupIndex::Locate(const EntryList& entries, std::string_view word) const {
  VANTREL_ASSERT(valid_ && !word.empty() && word[0] >= 'a' && word[0] <= 'z');
  const Initial& initial = InitialOf(word);
  VANTREL_ASSERT(initial.indexed && !initial.tooManyRuns);
  const auto runs = static_cast<int32_t>(initial.runs.size());
  for (int32_t r = 0; r < runs; ++r) {
    const Run& run = initial.runs[static_cast<size_t>(r)];
    if (run.kind == Kind::kHigher) return Place{r, run.start, 0, 0};
    // A run without a word of the sought length cannot stop the iteration:
    // it goes on to the next run, or after the last to the initial's end.
    if (run.kind != Kind::kSame || (run.lengths & LengthBit(word.size())) == 0) continue;
    const Place place = LocateInRun(entries, initial, r, word);
    // The iteration stops in this run when it holds a word of the sought
    // length from `place` on; in the last run it stops there or at the end.
    if (r == runs - 1 || Holds(entries, word, place) ||
        NextOfLength(entries, initial, run, place.at, word.size()) < run.end) {
      return place;
    }
  }
  return Place{runs, initial.end, 0, 0};
}

bool LookupIndex::Holds(const EntryList& entries, std::string_view word, const Place& place) const {
  const Initial& initial = InitialOf(word);
  if (place.run == static_cast<int32_t>(initial.runs.size())) return false;
  const Run& run = initial.runs[static_cast<size_t>(place.run)];
  return run.kind == Kind::kSame && place.at < run.end && place.common == word.size() &&
         WordLength(entries, initial, run, place.at) == word.size();
}

LookupIndex::Stop LookupIndex::Finish(const EntryList& entries, std::string_view word,
                                      const Place& place, std::string& previousWord,
                                      std::string& currentWord) const {
  const Initial& initial = InitialOf(word);
  Stop stop;
  previousWord.clear();
  currentWord.clear();
  if (initial.start == initial.end) {
    stop.position = initial.start;
    return stop;
  }
  stop.decodedAny = true;

  int32_t at = initial.end;
  std::string_view knownPrefix;
  if (place.run < static_cast<int32_t>(initial.runs.size())) {
    const Run& run = initial.runs[static_cast<size_t>(place.run)];
    at = run.kind == Kind::kHigher ? run.start
                                   : NextOfLength(entries, initial, run, place.at, word.size());
    if (at == place.at) knownPrefix = word.substr(0, place.previousCommon);
    if (at == run.end) at = initial.end;  // only the last run can end without a stop
  }
  if (at > initial.start) {
    const bool sameRun =
        at < initial.end && at > initial.runs[static_cast<size_t>(place.run)].start;
    Spell(entries, initial, at - 1, sameRun ? knownPrefix : std::string_view(), previousWord);
  }
  if (at == initial.end) {
    stop.position = initial.end;
    stop.flagByte = FlagByte(entries[initial.end - 1]);
    return stop;
  }
  const Run& run = initial.runs[static_cast<size_t>(place.run)];
  const std::string_view entry = entries[at];
  if ((at - run.start) % kStride == 0) {
    currentWord.assign(Checkpoint(initial, run.firstBlock + (at - run.start) / kStride));
  } else {
    const size_t shared = SharedCount(entry);
    const std::string_view own = Suffix(entry);
    currentWord.resize(shared + own.size());
    CopyExact(currentWord.data(), previousWord.data(), shared);
    CopyExact(currentWord.data() + shared, own.data(), own.size());
  }
  stop.position = at;
  stop.flagByte = FlagByte(entry);
  return stop;
}

bool LookupIndex::BuildInitial(const EntryList& entries, char initial) {
  if (!valid_ || initial < 'a' || initial > 'z') return false;
  Initial& in = initials_[initial - 'a'];
  if (!in.indexed) IndexInitial(entries, in);
  return !in.tooManyRuns;
}

std::vector<int32_t> LookupIndex::RunStarts(const EntryList& entries, char initial) {
  Initial& in = initials_[initial - 'a'];
  if (!in.indexed) IndexInitial(entries, in);
  std::vector<int32_t> starts;
  for (const Run& run : in.runs) starts.push_back(run.start);
  return starts;
}

}  // namespace vantrel
