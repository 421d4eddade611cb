#include "solution_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vantrel {
namespace {

// For a puzzle of size N, the cells used in rows 2 to N form one mask of
// (N - 1) * N bits, N bits a row: bit N * (row - 2) + (column - 1). Row 1 is
// never used up: level n owns its n-th cell. The mask is 32 bits wide up to
// N = 6 (30 bits) and 64 bits above (42 and 56).
template <int N>
using CellMask = std::conditional_t<(N - 1) * N <= 32, uint32_t, uint64_t>;

using Bits = uint64_t;
constexpr int kBitsPerWord = 64;

// The mask with the lowest bit of each row's group set: 0x8421 at N = 5.
template <int N>
constexpr CellMask<N> FirstColumnOfEachRow() {
  CellMask<N> mask = 0;
  for (int row = 0; row < N - 1; ++row) mask |= CellMask<N>{1} << (row * N);
  return mask;
}

constexpr int Binomial(int n, int k) {
  int value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// For each N-bit mask (N at most 8), its rank in numeric order among the
// masks with as many bits set. A mask below 2^N has the same rank among the
// N-bit masks as among the 8-bit ones, since all of them order first.
constexpr std::array<uint8_t, 256> RanksAmongEqualCounts() {
  std::array<uint8_t, 256> rank{};
  std::array<uint8_t, 9> seen{};
  for (uint32_t mask = 0; mask < 256; ++mask) rank[mask] = seen[std::popcount(mask)]++;
  return rank;
}
constexpr std::array<uint8_t, 256> kRank = RanksAmongEqualCounts();

// Where the dense keys of each level begin, kFirstKey<N>[N] being their
// count (held at 2^30 where it would be larger).
template <int N>
constexpr std::array<int, N + 1> FirstKeys() {
  std::array<int64_t, N + 1> first{};
  for (int level = 1; level < N; ++level) {
    int64_t states = 1;
    for (int row = 0; row < N - 1; ++row) states *= Binomial(N, level);
    first[level + 1] = std::min<int64_t>(first[level] + states, int64_t{1} << 30);
  }
  std::array<int, N + 1> keys{};
  for (int level = 0; level <= N; ++level) keys[level] = static_cast<int>(first[level]);
  return keys;
}
template <int N>
constexpr std::array<int, N + 1> kFirstKey = FirstKeys<N>();
// The dense table serves where a record number fits 16 bits.
template <int N>
constexpr bool kDenseStates = kFirstKey<N>[N] < 65536;

// The states found dead, each with the place of its record, by the level and
// the used cells. On entry to level n (0-based) every row has exactly n used
// cells, so a row's mask is one of C(N, n) masks with that many bits, and its
// rank among them a digit of base C(N, n): N - 1 digits make a dense key for
// the state. The keys of levels 1 to N - 1 follow one another: 625 + 10^4 +
// 10^4 + 625 at N = 5. Where they would pass 65,536 (N = 6 has 4.7 million)
// the states are kept in a hash map of the mask instead, which holds only
// the states that a search meets.
template <int N>
class DeadStates {
 public:
  using Mask = CellMask<N>;

  // The state's key: its dense key, or the mask itself.
  using Key = std::conditional_t<kDenseStates<N>, int, Mask>;

  DeadStates() {
    if constexpr (kDenseStates<N>) recordOfState_.assign(kFirstKey<N>[N], 0);
  }

  // The key of the state `used` on entry to `level`, 1 to N - 1.
  static Key KeyOf(int level, Mask used) {
    if constexpr (kDenseStates<N>) {
      return StateKey(level, used);
    } else {
      return used;
    }
  }

  // The place plus one of the state's record, 0 while it is not known dead.
  uint32_t Find(Key key) const {
    if constexpr (kDenseStates<N>) {
      return recordOfState_[key];
    } else {
      const auto found = recordOfState_.find(key);
      return found == recordOfState_.end() ? 0 : found->second;
    }
  }

  void Remember(Key key, uint32_t record) {
    if constexpr (kDenseStates<N>) {
      recordOfState_[key] = static_cast<uint16_t>(record);
    } else {
      recordOfState_.emplace(key, record);
    }
  }

 private:
  // The key of the state `used` on entry to `level`, 1 to N - 1.
  static int StateKey(int level, Mask used) {
    const int masks = Binomial(N, level);
    constexpr Mask kRowBits = (Mask{1} << N) - 1;
    int key = 0;
    for (int row = N - 2; row >= 0; --row) {
      key = key * masks + kRank[(used >> (row * N)) & kRowBits];
    }
    return kFirstKey<N>[level] + key;
  }

  // The records lie in the order found, so that a search touches memory for
  // the states it meets.
  std::conditional_t<kDenseStates<N>, std::vector<uint16_t>, std::unordered_map<Mask, uint32_t>>
      recordOfState_;
};

// One level's run of candidates and the tables the search reads for it.
template <int N>
struct Run {
  int32_t first = 0;  // index in the candidate list of the run's first word
  int32_t size = 0;
  int32_t words = 0;  // 64-bit words in a set of the run's candidates
  // For row r (0 to N - 2 for rows 2 to N) and column c, the set of
  // candidates whose letter for that row is the cell's: words at
  // (r * N + c) * words.
  std::vector<Bits> byCell;
  // For each candidate, the columns holding its letters, in the layout of the
  // used-cells mask.
  std::vector<CellMask<N>> columns;
  // The candidates acceptable in the state being searched at this level.
  std::vector<Bits> accepted;
};

template <int N>
Run<N> MakeRun(const tgrid& grid, const SortedStringList& candidates, char initial) {
  Run<N> run;
  const int32_t count = candidates.Count();
  int32_t i = 0;
  while (i < count && candidates[i][0] != initial) ++i;
  run.first = i;
  while (i < count && candidates[i][0] == initial) ++i;
  run.size = i - run.first;
  run.words = (run.size + kBitsPerWord - 1) / kBitsPerWord;
  run.byCell.assign(static_cast<size_t>((N - 1) * N * run.words), 0);
  run.columns.assign(static_cast<size_t>(run.size), 0);
  run.accepted.assign(static_cast<size_t>(run.words), 0);
  for (int32_t k = 0; k < run.size; ++k) {
    const std::string& word = candidates[run.first + k];
    // A shorter word has no letter for the last row and is never accepted.
    if (word.size() < N) continue;
    for (int row = 0; row < N - 1; ++row) {
      for (int column = 0; column < N; ++column) {
        if (word[row + 1] != grid[row + 1][column]) continue;
        const int cell = row * N + column;
        run.byCell[cell * run.words + k / kBitsPerWord] |= Bits{1} << (k % kBitsPerWord);
        run.columns[k] |= CellMask<N>{1} << cell;
      }
    }
  }
  return run;
}

// The search of a puzzle of size N: N levels, one for each letter of the top
// row.
template <int N>
class Search {
 public:
  Search(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
         const std::function<bool(const TSolutionWords&)>& found)
      : candidates_(candidates), words_(words), found_(found) {
    for (int level = 0; level < N; ++level) {
      runs_[level] = MakeRun<N>(grid, candidates, grid[0][level]);
    }
  }

  void Start() {
    Visit(0, 0);
    ShowLastAccepted();
  }

 private:
  // For each level, the index of the candidate it accepted last, -1 for none.
  using LastAccepted = std::array<int32_t, N>;
  using Mask = CellMask<N>;
  static constexpr Mask kFirstColumnOfEachRow = FirstColumnOfEachRow<N>();

  // Tries every acceptable candidate of `level` (0-based) with `used` cells
  // taken; true when a block was found below. A state without one is
  // remembered as dead, since what can follow depends only on the level and
  // the used cells; so are the candidates its levels accepted last, which a
  // later visit of the state replays instead of searching it again.
  bool Visit(int level, Mask used) {
    if (level == N) {
      ShowLastAccepted();
      stopped_ = !found_(words_);
      return true;
    }
    const typename DeadStates<N>::Key key = level > 0 ? dead_.KeyOf(level, used) : 0;
    const uint32_t record = level > 0 ? dead_.Find(key) : 0;
    if (record != 0) {
      const LastAccepted& replay = deadRecords_[record - 1];
      for (int n = level; n < N; ++n) {
        if (replay[n] >= 0) Accept(n, replay[n]);
      }
      return false;
    }
    const int64_t entered = acceptances_;

    Run<N>& run = runs_[level];
    FindAccepted(run, used);
    bool foundBelow = false;
    for (int32_t w = 0; w < run.words; ++w) {
      for (Bits bits = run.accepted[w]; bits != 0; bits &= bits - 1) {
        const int32_t k = w * kBitsPerWord + std::countr_zero(bits);
        // Each row's group of `free` is non-zero, so subtracting 1 from every
        // group borrows within the group only; this keeps its lowest column.
        const Mask free = run.columns[k] & ~used;
        const Mask taken = free & ~(free - kFirstColumnOfEachRow);
        Accept(level, run.first + k);
        foundBelow |= Visit(level + 1, used | taken);
        if (stopped_) return true;
      }
    }
    if (!foundBelow && level > 0) {
      LastAccepted& dead = deadRecords_.emplace_back();
      for (int n = 0; n < N; ++n) dead[n] = n >= level && when_[n] > entered ? last_[n] : -1;
      dead_.Remember(key, static_cast<uint32_t>(deadRecords_.size()));
    }
    return foundBelow;
  }

  static LastAccepted Unset() {
    LastAccepted none;
    none.fill(-1);
    return none;
  }

  void Accept(int level, int32_t index) {
    last_[level] = index;
    when_[level] = ++acceptances_;
  }

  // Makes each entry of `words_` the candidate its level accepted last; an
  // entry is copied only when that candidate changed.
  void ShowLastAccepted() {
    for (int n = 0; n < N; ++n) {
      if (last_[n] >= 0 && last_[n] != shown_[n]) {
        words_[n] = candidates_[last_[n]];
        shown_[n] = last_[n];
      }
    }
  }

  // The run's candidates that find an unused cell for their letter in each of
  // rows 2 to N.
  static void FindAccepted(Run<N>& run, Mask used) {
    constexpr uint32_t kRowBits = (uint32_t{1} << N) - 1;
    std::array<uint32_t, N - 1> freeColumns;
    for (int row = 0; row < N - 1; ++row) {
      freeColumns[row] = ~static_cast<uint32_t>(used >> (row * N)) & kRowBits;
    }
    for (int32_t w = 0; w < run.words; ++w) {
      Bits accepted = ~Bits{0};
      for (int row = 0; row < N - 1 && accepted != 0; ++row) {
        Bits inRow = 0;
        for (uint32_t columns = freeColumns[row]; columns != 0; columns &= columns - 1) {
          const int cell = row * N + std::countr_zero(columns);
          inRow |= run.byCell[cell * run.words + w];
        }
        accepted &= inRow;
      }
      run.accepted[w] = accepted;
    }
  }

  const SortedStringList& candidates_;
  TSolutionWords& words_;
  const std::function<bool(const TSolutionWords&)>& found_;
  std::array<Run<N>, N> runs_;
  LastAccepted last_ = Unset();
  // When each entry of `last_` was set, counted in acceptances.
  std::array<int64_t, N> when_{};
  std::array<int32_t, N> shown_ = Unset();
  int64_t acceptances_ = 0;
  DeadStates<N> dead_;
  std::vector<LastAccepted> deadRecords_;
  bool stopped_ = false;
};

}  // namespace

void ListSolutions(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
                   const std::function<bool(const TSolutionWords&)>& found) {
  assert(IsPuzzleSize(grid.Size()) && words.Size() == grid.Size());
  switch (grid.Size()) {
    case 3:
      return Search<3>(grid, candidates, words, found).Start();
    case 4:
      return Search<4>(grid, candidates, words, found).Start();
    case 5:
      return Search<5>(grid, candidates, words, found).Start();
    case 6:
      return Search<6>(grid, candidates, words, found).Start();
    case 7:
      return Search<7>(grid, candidates, words, found).Start();
    case 8:
      return Search<8>(grid, candidates, words, found).Start();
  }
}

}  // namespace vantrel
