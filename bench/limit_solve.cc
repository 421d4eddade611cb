// limit_solve: prints what `vantrel-cli solve --dict FILE [--rows ...]` prints
// for a well-formed packed dictionary, written only to be fast, for puzzles
// of N rows of N letters, N from 3 to 8. It exists to measure how far the
// real program is from what the machine can do; it checks nothing that the
// real program checks.
//
// - It maps the file and walks it from the start only as far as the top
//   row's initials reach. The entries of an initial it does not need are
//   passed over 64 bytes at a time, looking only for the next entry that
//   shares no letter with the one before (where the next initial starts).
// - Within an initial, once a word's letter for row r + 1 has no cell in
//   that row, every entry after it that shares more than r letters is passed
//   over the same way; so are the longer words that share a fitting word's
//   N letters.
// - A level tests its candidates 64 at a time, as bit sets by cell.
// - Each state of the search, a level and the cells used, is searched once;
//   a later visit replays the branches that led to blocks.
// - It uses no C++ library and is linked statically, so its start maps and
//   relocates no shared library.
//
// usage: limit_solve --dict FILE [--rows R1,R2,...,RN]

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "limit_output.h"

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Out = LimitOutput<(1 << 20)>;

// A growable array of plain values.
template <typename T>
class Array {
 public:
  Array() = default;
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;
  ~Array() { std::free(data_); }

  void Push(const T& value) {
    if (size_ == capacity_) Reserve(capacity_ == 0 ? 256 : 2 * capacity_);
    data_[size_++] = value;
  }
  // Makes room for `count` more values and returns where they go.
  T* Extend(size_t count) {
    if (size_ + count > capacity_) Reserve(2 * (size_ + count));
    T* at = data_ + size_;
    size_ += count;
    return at;
  }
  void Zeroed(size_t count) {
    std::free(data_);
    data_ = static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)));
    if (data_ == nullptr) std::abort();
    size_ = capacity_ = count;
  }
  void Shrink(size_t size) { size_ = size; }
  void SwapWith(Array& other) {
    T* const data = data_;
    const size_t size = size_;
    const size_t capacity = capacity_;
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = data;
    other.size_ = size;
    other.capacity_ = capacity;
  }
  size_t Size() const { return size_; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

 private:
  void Reserve(size_t capacity) {
    data_ = static_cast<T*>(std::realloc(data_, capacity * sizeof(T)));
    if (data_ == nullptr) std::abort();
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// The first flag byte at or after `from` whose shared-prefix count is at most
// `most`, or `end`. Every byte of 128 and above is a flag byte; letters and
// line breaks lie below. Masked with 0x8F and read as signed, a flag byte is
// -128 plus its count and any other byte 0 to 15, so one signed comparison
// finds the counts of at most `most`.
const uint8_t* NextSharingAtMost(const uint8_t* from, const uint8_t* end, int most) {
#if defined(__AVX2__)
  const __m256i keep = _mm256_set1_epi8(static_cast<char>(0x8F));
  const __m256i above = _mm256_set1_epi8(static_cast<char>(0x80 + most + 1));
  for (; end - from >= 64; from += 64) {
    const __m256i low =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), keep);
    const __m256i high =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32)), keep);
    const uint64_t hits =
        static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(above, low))) |
        uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(above, high)))} << 32;
    if (hits != 0) return from + __builtin_ctzll(hits);
  }
#elif defined(__SSE2__)
  const __m128i keep = _mm_set1_epi8(static_cast<char>(0x8F));
  const __m128i above = _mm_set1_epi8(static_cast<char>(0x80 + most + 1));
  for (; end - from >= 64; from += 64) {
    uint64_t hits = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes =
          _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * part)), keep);
      hits |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(above, bytes)))}
              << (16 * part);
    }
    if (hits != 0) return from + __builtin_ctzll(hits);
  }
#endif
  for (; from < end; ++from) {
    if (*from >= 0x80 && (*from & 0x0F) <= most) return from;
  }
  return end;
}

constexpr int Binomial(int n, int k) {
  int value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

template <int kSize>
class Solver {
 public:
  // The used cells of rows 2 to N: bit N * (row - 2) + (column - 1).
  static constexpr int kCells = (kSize - 1) * kSize;
  using Mask = std::conditional_t<kCells <= 32, uint32_t, uint64_t>;
  static constexpr int kLine = kSize + 1;  // a word and its line feed
  // The lines lie kStride bytes apart, so that a line is copied as one move
  // of kStride bytes, which may run into the next slot of a block.
  static constexpr int kStride = kLine <= 8 ? 8 : 16;
  static constexpr int kHeading = 11;  // "\nSolution!\n"
  static constexpr int kBlock = kHeading + kSize * kLine;

  Solver(const char (*rows)[8], Out& out) : out_(out) {
    for (int row = 1; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        const auto letter = static_cast<uint8_t>(rows[row][column] - 'A' + 'a');
        fits_[row][letter] = true;
        cellsOf_[row][letter] |= Mask{1} << ((row - 1) * kSize + column);
      }
    }
    for (int level = 0; level < kSize; ++level) initialOf_[level] = rows[0][level] - 'A';
    std::memcpy(block_, "\nSolution!\n", kHeading);
    if constexpr (kDenseStates) {
      states_.Zeroed(kFirstKey[kSize]);
    } else {
      Rehash();
    }
  }

  // Reads the entries of the top row's initials from the mapped file.
  void Read(const uint8_t* data, size_t size) {
    uint32_t needed = 0;
    for (int level = 0; level < kSize; ++level) needed |= 1u << initialOf_[level];
    const uint8_t* const end = data + size;
    const uint8_t* entry = NextSharingAtMost(data, end, 0);
    while (needed != 0 && end - entry >= 2) {
      const int initial = entry[1] - 'a';
      if (initial < 0 || initial >= 26 || (needed & (1u << initial)) == 0) {
        // The file's initials ascend: past the last one needed, none follows.
        if (initial >= 0 && initial < 26 && (needed >> initial) == 0) break;
        entry = NextSharingAtMost(entry + 1, end, 0);
        continue;
      }
      needed &= ~(1u << initial);
      const auto first = static_cast<uint32_t>(cells_.Size());
      entry = ReadInitial(entry, end);
      runFirst_[initial] = first;
      runSize_[initial] = static_cast<uint32_t>(cells_.Size()) - first;
    }
  }

  void PrintCandidates() {
    size_t count = 0;
    for (int initial = 0; initial < 26; ++initial) {
      for (uint32_t k = 0; k < runSize_[initial]; ++k) {
        out_.Put(lines_.Data() + size_t{runFirst_[initial] + k} * kStride, kLine);
      }
      count += runSize_[initial];
    }
    char message[64] = "The \"Possible words\" list has ";
    size_t length = std::strlen(message);
    char digits[24];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + count % 10);
      count /= 10;
    } while (count != 0);
    while (n > 0) message[length++] = digits[--n];
    std::memcpy(message + length, " words\n", 7);
    out_.Put(message, length + 7);
  }

  void Search() {
    // A run's tables serve every level of its initial.
    Run* runOfInitial[26] = {};
    for (int level = 0; level < kSize; ++level) {
      const int initial = initialOf_[level];
      if (runOfInitial[initial] == nullptr) {
        runOfInitial[initial] = &runs_[level];
        MakeRun(runs_[level], runFirst_[initial], runSize_[initial]);
      }
      runOf_[level] = runOfInitial[initial];
      accepted_[level].Zeroed(runOf_[level]->words);
    }
    Visit<0>(0);
  }

 private:
  // Up to N = 5 the states have dense keys: on entry to level n every row
  // has n used cells, one of C(N, n) masks, and the ranks of the rows' masks
  // are the digits of the key. Above, a hash table of the used cells.
  static constexpr bool kDenseStates = kSize <= 5;
  static constexpr int kMaxLevels = 8;

  static constexpr auto FirstKeys() {
    struct Keys {
      int at[kMaxLevels + 1] = {};
    } keys;
    for (int level = 1; level < kSize && kDenseStates; ++level) {
      int states = 1;
      for (int row = 0; row < kSize - 1; ++row) states *= Binomial(kSize, level);
      keys.at[level + 1] = keys.at[level] + states;
    }
    return keys;
  }
  static constexpr auto kFirstKeys = FirstKeys();
  static constexpr const int* kFirstKey = kFirstKeys.at;

  static constexpr auto Ranks() {
    struct Table {
      uint8_t rank[256] = {};
    } table;
    uint8_t seen[9] = {};
    for (int mask = 0; mask < 256; ++mask) table.rank[mask] = seen[__builtin_popcount(mask)]++;
    return table;
  }
  static constexpr auto kRanks = Ranks();

  static constexpr Mask FirstOfEachRow() {
    Mask mask = 0;
    for (int row = 0; row < kSize - 1; ++row) mask |= Mask{1} << (row * kSize);
    return mask;
  }
  static constexpr Mask kFirstOfEachRow = FirstOfEachRow();

  // One initial's candidates, for each cell the set of them whose letter for
  // the cell's row is the cell's, `words` 64-bit words a set.
  // Up to N = 6 also, for each row and each set of its columns, the union
  // of the sets of those cells.
  static constexpr bool kBySubset = kSize <= 6;
  struct Run {
    uint32_t first = 0;
    uint32_t words = 0;
    Array<uint64_t> byCell;
    Array<uint64_t> bySubset;  // at ((row << N) + columns) * words
  };

  // A branch of a solved state that led to blocks: the candidate and the
  // value of the state it led to.
  struct Branch {
    uint32_t candidate;
    uint32_t below;
  };
  // A solved state's branches that led to blocks: branches_[first, first + count).
  struct Record {
    uint32_t first;
    uint32_t count;
  };
  // A state's value: 0 while it is not solved, 1 when no block lies below,
  // else its record's place plus 2 (at the last level, see Visit).
  static constexpr uint32_t kNoBlock = 1;

  // Keeps the candidates of the initial whose first entry is `entry`, and
  // returns the first entry of the next initial, or end.
  const uint8_t* ReadInitial(const uint8_t* entry, const uint8_t* end) {
    uint8_t word[kSize] = {entry[1]};
    for (;;) {
      const int shared = *entry & 0x0F;
      // The word's letter j is at[j] for every j from `shared` on.
      const uint8_t* const at = entry + 1 - shared;
      // The letters before `shared` fit: an entry is read only when it keeps
      // no more letters than the word before it had fitting ones.
      int fit = shared == 0 ? 1 : shared;
      while (fit < kSize && at + fit < end && fits_[fit][at[fit]]) {
        word[fit] = at[fit];
        ++fit;
      }
      if (fit == kSize && (at + kSize == end || at[kSize] == '\r')) Keep(word);
      entry = NextSharingAtMost(entry + 1, end, fit < kSize ? fit : kSize - 1);
      if (entry == end || (*entry & 0x0F) == 0) return entry;
    }
  }

  void Keep(const uint8_t* word) {
    Mask cells = 0;
    for (int row = 1; row < kSize; ++row) cells |= cellsOf_[row][word[row]];
    cells_.Push(cells);
    char* line = lines_.Extend(kStride);
    std::memset(line, '\n', kStride);
    for (int k = 0; k < kSize; ++k) line[k] = static_cast<char>(word[k] - 'a' + 'A');
  }

  void MakeRun(Run& run, uint32_t first, uint32_t size) {
    run.first = first;
    run.words = (size + 63) / 64;
    run.byCell.Zeroed(size_t{kCells} * run.words);
    for (uint32_t k = 0; k < size; ++k) {
      for (Mask cells = cells_[first + k]; cells != 0; cells &= cells - 1) {
        run.byCell[__builtin_ctzll(cells) * run.words + k / 64] |= uint64_t{1} << (k % 64);
      }
    }
    if constexpr (kBySubset) {
      run.bySubset.Zeroed((size_t{kSize - 1} << kSize) * run.words);
      for (int row = 0; row < kSize - 1; ++row) {
        for (uint32_t columns = 1; columns < (1u << kSize); ++columns) {
          // The union of a smaller set and one more cell.
          const uint32_t lowest = __builtin_ctz(columns);
          const uint64_t* smaller =
              &run.bySubset[((row << kSize) + (columns & (columns - 1))) * run.words];
          const uint64_t* cell = &run.byCell[(row * kSize + lowest) * run.words];
          uint64_t* set = &run.bySubset[((row << kSize) + columns) * run.words];
          for (uint32_t w = 0; w < run.words; ++w) set[w] = smaller[w] | cell[w];
        }
      }
    }
  }

  // A dense key is the sum of two table entries, one for the cells used in
  // the first kLowRows rows and one for the others.
  static constexpr int kLowRows = (kSize - 1) / 2;
  static constexpr int kLowBits = kDenseStates ? kLowRows * kSize : 0;
  static constexpr int kHighBits = kDenseStates ? kCells - kLowBits : 0;
  static constexpr auto KeyParts() {
    struct Tables {
      uint16_t low[kSize][1 << kLowBits] = {};
      uint16_t high[kSize][1 << kHighBits] = {};
    } tables;
    for (int level = 1; level < kSize && kDenseStates; ++level) {
      const int masks = Binomial(kSize, level);
      for (int part = 0; part < 2; ++part) {
        const int rows = part == 0 ? kLowRows : kSize - 1 - kLowRows;
        int scale = 1;
        for (int row = 0; row < (part == 0 ? 0 : kLowRows); ++row) scale *= masks;
        for (int cells = 0; cells < (1 << (rows * kSize)); ++cells) {
          int key = 0;
          for (int row = rows - 1; row >= 0; --row) {
            key = key * masks + kRanks.rank[(cells >> (row * kSize)) & ((1 << kSize) - 1)];
          }
          if (part == 0) {
            tables.low[level][cells] = static_cast<uint16_t>(kFirstKey[level] + key);
          } else {
            tables.high[level][cells] = static_cast<uint16_t>(key * scale);
          }
        }
      }
    }
    return tables;
  }
  static constexpr auto kKeyParts = KeyParts();

  template <int kLevel>
  static uint32_t DenseKey(Mask used) {
    return uint32_t{kKeyParts.low[kLevel][used & ((Mask{1} << kLowBits) - 1)]} +
           kKeyParts.high[kLevel][used >> kLowBits];
  }

  template <int kLevel>
  uint32_t FindState(Mask used) const {
    if constexpr (kDenseStates) {
      return states_[DenseKey<kLevel>(used)];
    } else {
      for (size_t i = Hash(used);; i = (i + 1) & hashMask_) {
        if (keys_[i] == used) return values_[i];
        if (keys_[i] == 0) return 0;
      }
    }
  }

  template <int kLevel>
  void SetState(Mask used, uint32_t value) {
    if constexpr (kDenseStates) {
      states_[DenseKey<kLevel>(used)] = value;
    } else {
      if (2 * (stored_ + 1) > hashMask_ + 1) Rehash();
      size_t i = Hash(used);
      while (keys_[i] != 0) i = (i + 1) & hashMask_;
      keys_[i] = used;
      values_[i] = value;
      ++stored_;
    }
  }

  size_t Hash(Mask used) const {
    return static_cast<size_t>((uint64_t{used} * 0x9E3779B97F4A7C15ull) >> hashShift_);
  }

  void Rehash() {
    Array<Mask> oldKeys;
    Array<uint32_t> oldValues;
    const size_t oldSize = keys_.Size();
    oldKeys.SwapWith(keys_);
    oldValues.SwapWith(values_);
    const size_t size = oldSize == 0 ? 4096 : 2 * oldSize;
    keys_.Zeroed(size);
    values_.Zeroed(size);
    hashMask_ = size - 1;
    hashShift_ = 64 - __builtin_ctzll(size);
    for (size_t k = 0; k < oldSize; ++k) {
      if (oldKeys[k] == 0) continue;
      size_t i = Hash(oldKeys[k]);
      while (keys_[i] != 0) i = (i + 1) & hashMask_;
      keys_[i] = oldKeys[k];
      values_[i] = oldValues[k];
    }
  }

  void Emit() { out_.Put(block_, kBlock); }

  template <int kLevel>
  void Choose(uint32_t candidate) {
    std::memcpy(block_ + kHeading + kLevel * kLine, lines_.Data() + size_t{candidate} * kStride,
                kStride);
  }

  // Searches level kLevel (0-based) with `used` cells taken. Returns 0 when
  // no block lies below, else the state's value. At the last level a row
  // has one free cell, so one candidate at most fits: there the value is
  // that candidate plus 2.
  template <int kLevel>
  uint32_t Visit(Mask used) {
    if constexpr (kLevel == kSize) {
      Emit();
      return kNoBlock;
    } else {
      if constexpr (kLevel > 0) {
        const uint32_t value = FindState<kLevel>(used);
        if (value == kNoBlock) return 0;
        if (value != 0) {
          Replay<kLevel>(value);
          return value;
        }
      }
      const Run& run = *runOf_[kLevel];
      uint64_t* const accepted = accepted_[kLevel].Data();
      // Per row the union of the sets of its free cells, across rows the
      // intersection.
      for (uint32_t w = 0; w < run.words; ++w) accepted[w] = ~uint64_t{0};
      for (int row = 0; row < kSize - 1; ++row) {
        const uint32_t free = ~static_cast<uint32_t>(used >> (row * kSize)) & ((1u << kSize) - 1);
        if constexpr (kBySubset) {
          const uint64_t* set = &run.bySubset[((row << kSize) + free) * run.words];
          for (uint32_t w = 0; w < run.words; ++w) accepted[w] &= set[w];
        } else {
          for (uint32_t w = 0; w < run.words; ++w) {
            uint64_t inRow = 0;
            for (uint32_t columns = free; columns != 0; columns &= columns - 1) {
              inRow |= run.byCell[(row * kSize + __builtin_ctz(columns)) * run.words + w];
            }
            accepted[w] &= inRow;
          }
        }
      }
      const size_t base = live_.Size();
      for (uint32_t w = 0; w < run.words; ++w) {
        for (uint64_t bits = accepted[w]; bits != 0; bits &= bits - 1) {
          const uint32_t k = run.first + w * 64 + __builtin_ctzll(bits);
          // Each row's group of free cells is non-zero, so subtracting one
          // from every group borrows within it: this keeps each row's lowest
          // column.
          const Mask open = cells_[k] & ~used;
          Choose<kLevel>(k);
          if (const uint32_t below = Visit<kLevel + 1>(used | (open & ~(open - kFirstOfEachRow)))) {
            live_.Push({k, below});
          }
        }
      }
      if constexpr (kLevel == 0) {
        return 0;
      } else {
        uint32_t value = kNoBlock;
        if (live_.Size() > base) {
          if constexpr (kLevel == kSize - 1) {
            value = live_[base].candidate + 2;
          } else {
            const auto count = static_cast<uint32_t>(live_.Size() - base);
            records_.Push({static_cast<uint32_t>(branches_.Size()), count});
            std::memcpy(branches_.Extend(count), live_.Data() + base, count * sizeof(Branch));
            value = static_cast<uint32_t>(records_.Size()) + 1;
          }
          live_.Shrink(base);
        }
        SetState<kLevel>(used, value);
        return value == kNoBlock ? 0 : value;
      }
    }
  }

  // Prints the blocks below a solved state again, from its value.
  template <int kLevel>
  void Replay(uint32_t value) {
    if constexpr (kLevel == kSize - 1) {
      Choose<kLevel>(value - 2);
      Emit();
    } else {
      const Record record = records_[value - 2];
      for (uint32_t b = record.first; b < record.first + record.count; ++b) {
        const Branch branch = branches_[b];
        Choose<kLevel>(branch.candidate);
        Replay<kLevel + 1>(branch.below);
      }
    }
  }

  Out& out_;
  bool fits_[kSize][256] = {};
  Mask cellsOf_[kSize][256] = {};
  int initialOf_[kSize];
  // The candidates in list order: the cells of their letters and their lines.
  Array<Mask> cells_;
  Array<char> lines_;
  uint32_t runFirst_[26] = {};
  uint32_t runSize_[26] = {};
  Run runs_[kSize];
  Run* runOf_[kSize] = {};
  Array<uint64_t> accepted_[kSize];
  char block_[kBlock + kStride];
  Array<Branch> live_;
  Array<Record> records_;
  Array<Branch> branches_;
  Array<uint32_t> states_;
  Array<Mask> keys_;
  Array<uint32_t> values_;
  size_t hashMask_ = 0;
  int hashShift_ = 64;
  size_t stored_ = 0;
};

// N comma-separated rows of N capitals, N from 3 to 8; returns N, or 0.
int ParseRows(const char* text, char (*rows)[8]) {
  int count = 0;
  int length = 0;
  int width = 0;
  for (const char* c = text;; ++c) {
    if (*c == ',' || *c == '\0') {
      if (length == 0 || (count > 0 && length != width) || count == 8) return 0;
      width = length;
      length = 0;
      ++count;
      if (*c == '\0') break;
    } else if (*c >= 'A' && *c <= 'Z' && length < 8 && count < 8) {
      rows[count][length++] = *c;
    } else {
      return 0;
    }
  }
  return count >= 3 && count == width ? count : 0;
}

template <int kSize>
void Solve(const char (*rows)[8], const uint8_t* data, size_t size) {
  Out out;
  Solver<kSize> solver(rows, out);
  solver.Read(data, size);
  solver.PrintCandidates();
  solver.Search();
  out.Flush();
}

}  // namespace

int main(int argc, char** argv) {
  char rows[8][8] = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  int size = 5;
  const char* path = nullptr;
  bool usage = argc % 2 == 0;
  for (int i = 1; i + 1 < argc && !usage; i += 2) {
    if (std::strcmp(argv[i], "--dict") == 0) {
      path = argv[i + 1];
    } else if (std::strcmp(argv[i], "--rows") != 0 || (size = ParseRows(argv[i + 1], rows)) == 0) {
      usage = true;
    }
  }
  if (usage || path == nullptr) {
    constexpr char kUsage[] = "usage: limit_solve --dict FILE [--rows R1,R2,...,RN]\n";
    (void)!write(2, kUsage, sizeof kUsage - 1);
    return 2;
  }
  const int fd = open(path, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    constexpr char kCannot[] = "limit_solve: cannot open the dictionary\n";
    (void)!write(2, kCannot, sizeof kCannot - 1);
    return 1;
  }
  const auto bytes = static_cast<size_t>(st.st_size);
  const uint8_t* data = nullptr;
  if (bytes > 0) {
    void* mapped = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) return 1;
    data = static_cast<const uint8_t*>(mapped);
  }
  switch (size) {
    case 3:
      Solve<3>(rows, data, bytes);
      break;
    case 4:
      Solve<4>(rows, data, bytes);
      break;
    case 5:
      Solve<5>(rows, data, bytes);
      break;
    case 6:
      Solve<6>(rows, data, bytes);
      break;
    case 7:
      Solve<7>(rows, data, bytes);
      break;
    case 8:
      Solve<8>(rows, data, bytes);
      break;
  }
  return 0;
}
