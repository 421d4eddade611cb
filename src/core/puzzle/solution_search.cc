#include "solution_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "compiler.h"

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
// The dense table serves where a state's value fit 16 bits: there are
// fewer records than states, and the values of records start above N.
template <int N>
constexpr bool kDenseStates = kFirstKey<N>[N] + N < 65536;

// The states solved, each with the place of its record, by the level and
// the used cells. On entry to level n (0-based) every row has exactly n used
// cells, so a row's mask is one of C(N, n) masks with that many bits, and its
// rank among them a digit of base C(N, n): N - 1 digits make a dense key for
// the state. The keys of levels 1 to N - 1 follow one another: 625 + 10^4 +
// 10^4 + 625 at N = 5. Where they would pass 65,536 (N = 6 has 4.7 million)
// the states are kept in an open-addressed hash table of the mask instead,
// which holds only the states that a search meets.
template <int N>
class SolvedStates {
 public:
  using Mask = CellMask<N>;

  // The state's key: its dense key, or the mask itself.
  using Key = std::conditional_t<kDenseStates<N>, int, Mask>;

  SolvedStates() {
    if constexpr (kDenseStates<N>) {
      valueOfState_.assign(kFirstKey<N>[N], 0);
    } else {
      Grow();
    }
  }

  // The key of the state `used` on entry to `level`, 1 to N - 1.
  VANTREL_INLINE static Key KeyOf(int level, Mask used) {
    if constexpr (kDenseStates<N>) {
      return StateKey(level, used);
    } else {
      return used;
    }
  }

  // The state's value, 0 while it is not solved.
  uint32_t Find(Key key) const {
    if constexpr (kDenseStates<N>) {
      return valueOfState_[key];
    } else {
      for (size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
        if (keys_[i] == key) return values_[i];
        if (keys_[i] == 0) return 0;
      }
    }
  }

  // Remembers the value, not 0, of a state that Find does not know.
  void Remember(Key key, uint32_t value) {
    if constexpr (kDenseStates<N>) {
      valueOfState_[key] = static_cast<uint16_t>(value);
    } else {
      if (2 * (stored_ + 1) > keys_.size()) Grow();
      Insert(key, value);
      ++stored_;
    }
  }

 private:
  // The key of the state `used` on entry to `level`, 1 to N - 1: the sum of
  // two table entries, one for the cells used in the first kLowRows rows and
  // one for the others.
  VANTREL_INLINE static int StateKey(int level, Mask used) {
    return kKeyParts.low[level][used & ((Mask{1} << kLowBits) - 1)] +
           kKeyParts.high[level][used >> kLowBits];
  }

  // The parts of the dense keys, for the first kLowRows rows and for the
  // others: the ranks of the rows' masks as digits of base C(N, level), the
  // first part plus where the level's keys begin. 20 KB at N = 5.
  static constexpr int kLowRows = (N - 1) / 2;
  static constexpr int kLowBits = kDenseStates<N> ? kLowRows * N : 0;
  static constexpr int kHighBits = kDenseStates<N> ? (N - 1) * N - kLowBits : 0;
  struct KeyParts {
    std::array<std::array<uint16_t, size_t{1} << kLowBits>, N> low{};
    std::array<std::array<uint16_t, size_t{1} << kHighBits>, N> high{};
  };
  static constexpr KeyParts kKeyParts = [] {
    KeyParts parts;
    constexpr uint32_t kRowBits = (uint32_t{1} << N) - 1;
    for (int level = 1; level < N && kDenseStates<N>; ++level) {
      const int masks = Binomial(N, level);
      int scale = 1;
      for (int row = 0; row < kLowRows; ++row) scale *= masks;
      for (uint32_t cells = 0; cells < parts.low[level].size(); ++cells) {
        int key = 0;
        for (int row = kLowRows - 1; row >= 0; --row) {
          key = key * masks + kRank[(cells >> (row * N)) & kRowBits];
        }
        parts.low[level][cells] = static_cast<uint16_t>(kFirstKey<N>[level] + key);
      }
      for (uint32_t cells = 0; cells < parts.high[level].size(); ++cells) {
        int key = 0;
        for (int row = N - 2 - kLowRows; row >= 0; --row) {
          key = key * masks + kRank[(cells >> (row * N)) & kRowBits];
        }
        parts.high[level][cells] = static_cast<uint16_t>(key * scale);
      }
    }
    return parts;
  }();

  // A slot of the hash table, whose size is a power of two: the high bits
  // of the mask times a large odd number. The used cells of a state above
  // the first level are never 0, which marks a free slot.
  size_t Slot(Mask used) const {
    return static_cast<size_t>((uint64_t{used} * 0x9E3779B97F4A7C15u) >> shift_);
  }

  void Insert(Mask used, uint32_t value) {
    size_t i = Slot(used);
    while (keys_[i] != 0) i = (i + 1) & (keys_.size() - 1);
    keys_[i] = used;
    values_[i] = value;
  }

  // Doubles the hash table, from 64 slots, and places the states again.
  void Grow() {
    std::vector<Mask> keys(keys_.empty() ? 64 : 2 * keys_.size(), 0);
    std::vector<uint32_t> values(keys.size(), 0);
    keys.swap(keys_);
    values.swap(values_);
    shift_ = 64 - std::countr_zero(keys_.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != 0) Insert(keys[i], values[i]);
    }
  }

  // The values of the states, by dense key.
  std::vector<uint16_t> valueOfState_;
  // The hash table: for each slot the used cells of its state (0 for none)
  // and its value.
  std::vector<Mask> keys_;
  std::vector<uint32_t> values_;
  size_t stored_ = 0;
  int shift_ = 64;
};

// Whether a run keeps the union of each set of a row's columns: (N - 1) * 2^N
// sets, 320 at N = 6, 1,792 at N = 8, where building them would cost more
// than most searches save.
template <int N>
constexpr bool kByColumns = N <= 6;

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
  // Up to N = 6, for row r and each set of its columns, the union of the
  // sets of those cells: words at ((r << N) + columns) * words. A level then
  // takes one set a row for the free columns.
  std::vector<Bits> byColumns;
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
  if constexpr (kByColumns<N>) {
    const int32_t words = run.words;
    run.byColumns.assign(static_cast<size_t>(((N - 1) << N) * words), 0);
    for (int row = 0; row < N - 1; ++row) {
      for (uint32_t columns = 1; columns < (1u << N); ++columns) {
        // The union of the set without its lowest column and that column's.
        const Bits* fewer = run.byColumns.data() + ((row << N) + (columns & (columns - 1))) * words;
        const Bits* cell = run.byCell.data() + (row * N + std::countr_zero(columns)) * words;
        Bits* set = run.byColumns.data() + ((row << N) + columns) * words;
        for (int32_t w = 0; w < words; ++w) set[w] = fewer[w] | cell[w];
      }
    }
  }
  return run;
}

// The search of a puzzle of size N: N levels, one for each letter of the top
// row. `Sink` takes each block as Block(chosen), the candidates' indexes
// level by level, and returns false to stop the search; `stop`, when given,
// stops it too once requested.
template <int N, typename Sink>
class Search {
 public:
  Search(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words, Sink& sink,
         const SearchStop* stop)
      : candidates_(candidates), words_(words), sink_(sink), stop_(stop) {
    for (int level = 0; level < N; ++level) {
      runs_[level] = MakeRun<N>(grid, candidates, grid[0][level]);
    }
  }

  void Start() {
    Visit<0>(0);
    // Each entry of `words_` the candidate its level accepted last; after a
    // stop, where the search was.
    const LastAccepted last = stopped_ ? last_ : LastAcceptances();
    for (int n = 0; n < N; ++n) {
      if (last[n] >= 0) words_[n] = candidates_[last[n]];
    }
  }

 private:
  // For each level, the index of a candidate, -1 for none.
  using LastAccepted = std::array<int32_t, N>;
  using Mask = CellMask<N>;
  using Key = typename SolvedStates<N>::Key;
  static constexpr int64_t kAcceptancesPerPoll = 4096;
  static constexpr Mask kFirstColumnOfEachRow = FirstColumnOfEachRow<N>();

  // A state's value, as Visit gives it and the solved states keep it: below
  // kBlock when no block lies below the state, 1 plus the deepest level at
  // which its visit accepted a candidate (its own level less one when it
  // accepted none); kBlock for a block; kBlock plus the place (1-based) of
  // its record for a state with blocks below. 0 is a state not solved yet.
  static constexpr uint32_t kBlock = N;
  static int DeepestOf(uint32_t value) {
    return value >= kBlock ? N - 1 : static_cast<int>(value) - 1;
  }

  // A candidate of a solved state that led to blocks, and the value of the
  // state it led to.
  struct Branch {
    int32_t candidate;
    uint32_t value;
  };
  // A solved state's branches that led to blocks, branches_[first, first + count).
  struct Record {
    uint32_t first = 0;
    uint32_t count = 0;
  };

  // Tries every acceptable candidate of level kLevel (0-based) with `used`
  // cells taken. What can follow depends only on the level and the used
  // cells, so each state is searched once: a later visit replays the
  // branches that led to blocks. Returns the state's value (any value for
  // the first level, and after a stop). The level is a template argument,
  // so that each level's tables and masks are constants of its own code.
  template <int kLevel>
  uint32_t Visit(Mask used) {
    if (stopped_) return kBlock;
    if constexpr (kLevel == N) {
      stopped_ = !sink_.template Block<N>(last_.data());
      return kBlock;
    } else {
      Key key{};
      if constexpr (kLevel > 0) {
        key = states_.KeyOf(kLevel, used);
        if (const uint32_t value = states_.Find(key); value != 0) {
          // Most states met again led to no block.
          if (value > kBlock) ReplayBlocks<kLevel>(value - kBlock);
          return value;
        }
      }
      Run<N>& run = runs_[kLevel];
      FindAccepted(run, used);
      std::vector<Branch>& live = live_[kLevel];
      live.clear();
      int deepest = kLevel - 1;
      for (int32_t w = 0; w < run.words; ++w) {
        for (Bits bits = run.accepted[w]; bits != 0; bits &= bits - 1) {
          const int32_t k = w * kBitsPerWord + std::countr_zero(bits);
          Accept(kLevel, run.first + k);
          const uint32_t below = Visit<kLevel + 1>(used | Taken(run, k, used));
          if (stopped_) return kBlock;
          // A state below has a level of its own, so this level counts too.
          deepest = std::max(deepest, DeepestOf(below));
          if (below >= kBlock) live.push_back({run.first + k, below});
        }
      }
      if constexpr (kLevel == 0) {
        return 0;
      } else {
        uint32_t value = static_cast<uint32_t>(deepest + 1);
        if (!live.empty()) {
          records_.push_back(
              {static_cast<uint32_t>(branches_.size()), static_cast<uint32_t>(live.size())});
          branches_.insert(branches_.end(), live.begin(), live.end());
          value = kBlock + static_cast<uint32_t>(records_.size());
        }
        states_.Remember(key, value);
        return value;
      }
    }
  }

  // The cells that candidate k of `run` takes with `used` taken: in each row,
  // the lowest free column holding its letter. Each row's group of `free`
  // is non-zero, so subtracting 1 from every group borrows within the group
  // only.
  VANTREL_INLINE static Mask Taken(const Run<N>& run, int32_t k, Mask used) {
    const Mask free = run.columns[k] & ~used;
    return free & ~(free - kFirstColumnOfEachRow);
  }

  // The blocks below a solved state again, from its record `place`. Only the
  // path of each block is set in last_.
  template <int kLevel>
  void ReplayBlocks(uint32_t place) {
    const Record& record = records_[place - 1];
    for (uint32_t b = record.first; b < record.first + record.count; ++b) {
      const Branch branch = branches_[b];
      last_[kLevel] = branch.candidate;
      if constexpr (kLevel + 1 == N) {
        // A replayed block follows no acceptance, so it polls the stop itself.
        stopped_ = StopRequested() || !sink_.template Block<N>(last_.data());
      } else {
        ReplayBlocks<kLevel + 1>(branch.value - kBlock);
      }
      if (stopped_) return;
    }
  }

  // What each level accepted last in the whole search, read from the solved
  // states after it: the search takes a state's candidates in order and
  // searches below each before the next, so the last candidate that level d
  // accepted lies below the last candidate of each level above whose state
  // reaches level d.
  LastAccepted LastAcceptances() {
    LastAccepted last = Unset();
    for (int d = 0; d < N; ++d) {
      Mask used = 0;
      for (int level = 0; level <= d; ++level) {
        Run<N>& run = runs_[level];
        FindAccepted(run, used);
        int32_t chosen = -1;
        for (int32_t w = run.words - 1; w >= 0 && chosen < 0; --w) {
          for (Bits bits = run.accepted[w]; bits != 0;) {
            const int bit = kBitsPerWord - 1 - std::countl_zero(bits);
            bits &= ~(Bits{1} << bit);
            const int32_t k = w * kBitsPerWord + bit;
            if (level == d || DeepestOf(states_.Find(
                                  states_.KeyOf(level + 1, used | Taken(run, k, used)))) >= d) {
              chosen = k;
              break;
            }
          }
        }
        // No level from d on accepted a candidate.
        if (chosen < 0) return last;
        if (level == d) last[d] = run.first + chosen;
        used |= Taken(run, chosen, used);
      }
    }
    return last;
  }

  static LastAccepted Unset() {
    LastAccepted none;
    none.fill(-1);
    return none;
  }

  // Every visit below the first level follows an acceptance, so polling the
  // stop request here bounds the work done after it.
  void Accept(int level, int32_t index) {
    last_[level] = index;
    if (--untilPoll_ == 0) {
      untilPoll_ = kAcceptancesPerPoll;
      if (StopRequested()) stopped_ = true;
    }
  }

  bool StopRequested() const { return stop_ != nullptr && stop_->Requested(); }

  // The run's candidates that find an unused cell for their letter in each of
  // rows 2 to N.
  VANTREL_INLINE static void FindAccepted(Run<N>& run, Mask used) {
    constexpr uint32_t kRowBits = (uint32_t{1} << N) - 1;
    std::array<uint32_t, N - 1> freeColumns;
    for (int row = 0; row < N - 1; ++row) {
      freeColumns[row] = ~static_cast<uint32_t>(used >> (row * N)) & kRowBits;
    }
    if constexpr (kByColumns<N>) {
      std::array<const Bits*, N - 1> sets;
      for (int row = 0; row < N - 1; ++row) {
        sets[row] = run.byColumns.data() + ((row << N) + freeColumns[row]) * run.words;
      }
      for (int32_t w = 0; w < run.words; ++w) {
        Bits accepted = sets[0][w];
        for (int row = 1; row < N - 1; ++row) accepted &= sets[row][w];
        run.accepted[w] = accepted;
      }
      return;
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
  Sink& sink_;
  const SearchStop* stop_;
  std::array<Run<N>, N> runs_;
  // The candidates of the levels on the way to the state being searched: at
  // a block, the block's.
  LastAccepted last_ = Unset();
  // Acceptances left until the next poll of the stop request.
  int64_t untilPoll_ = kAcceptancesPerPoll;
  SolvedStates<N> states_;
  std::vector<Record> records_;
  std::vector<Branch> branches_;
  // The branches that led to blocks of the state being searched at each level.
  std::array<std::vector<Branch>, N> live_;
  bool stopped_ = false;
};

// Passes each block to a function as the words of its levels; an entry is
// copied only when its candidate changed.
class WordsSink {
 public:
  WordsSink(const SortedStringList& candidates, TSolutionWords& words,
            const std::function<bool(const TSolutionWords&)>& found)
      : candidates_(candidates), words_(words), found_(found), shown_(words.size(), -1) {}

  template <int N>
  bool Block(const int32_t* chosen) {
    for (size_t n = 0; n < N; ++n) {
      if (chosen[n] != shown_[n]) {
        words_[n] = candidates_[chosen[n]];
        shown_[n] = chosen[n];
      }
    }
    return found_(words_);
  }

 private:
  const SortedStringList& candidates_;
  TSolutionWords& words_;
  const std::function<bool(const TSolutionWords&)>& found_;
  std::vector<int32_t> shown_;
};

// Gathers the blocks and hands them to a SolutionBlockSink many at a time,
// with every candidate's line rendered once.
class BatchSink {
 public:
  BatchSink(const SortedStringList& candidates, int size, SolutionBlockSink& sink)
      : size_(size), sink_(sink), chosen_(kBlocksPerBatch * static_cast<size_t>(size)) {
    lineStart_.reserve(static_cast<size_t>(candidates.Count()) + 1);
    for (int32_t i = 0; i < candidates.Count(); ++i) {
      lineStart_.push_back(static_cast<uint32_t>(text_.size()));
      text_ += candidates[i];
      text_ += '\n';
      longestLine_ = std::max(longestLine_, candidates[i].size() + 1);
      shortestLine_ = std::min(shortestLine_, candidates[i].size() + 1);
    }
    lineStart_.push_back(static_cast<uint32_t>(text_.size()));
    text_.append(SolutionBlocks::kReadable, '\0');
  }
  ~BatchSink() { Flush(); }

  template <int N>
  bool Block(const int32_t* chosen) {
    // A copy of a fixed size, which the compiler inlines.
    std::memcpy(chosen_.data() + used_, chosen, N * sizeof(int32_t));
    used_ += N;
    if (used_ == chosen_.size()) Flush();
    return true;
  }

 private:
  static constexpr size_t kBlocksPerBatch = 1024;

  void Flush() {
    if (used_ == 0) return;
    const SolutionBlocks blocks{size_,
                                used_ / static_cast<size_t>(size_),
                                chosen_.data(),
                                text_.data(),
                                lineStart_.data(),
                                longestLine_,
                                shortestLine_ == longestLine_ ? longestLine_ : 0};
    sink_.AddSolutionBlocks(blocks);
    used_ = 0;
  }

  int size_;
  SolutionBlockSink& sink_;
  std::string text_;
  std::vector<uint32_t> lineStart_;
  size_t longestLine_ = 0;
  size_t shortestLine_ = SIZE_MAX;
  std::vector<int32_t> chosen_;  // the blocks gathered, chosen_[0, used_)
  size_t used_ = 0;
};

// Runs the search of the grid's size with `sink`.
template <typename Sink>
void RunSearch(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
               Sink& sink, const SearchStop* stop = nullptr) {
  assert(IsPuzzleSize(grid.Size()) && words.Size() == grid.Size());
  switch (grid.Size()) {
    case 3:
      return Search<3, Sink>(grid, candidates, words, sink, stop).Start();
    case 4:
      return Search<4, Sink>(grid, candidates, words, sink, stop).Start();
    case 5:
      return Search<5, Sink>(grid, candidates, words, sink, stop).Start();
    case 6:
      return Search<6, Sink>(grid, candidates, words, sink, stop).Start();
    case 7:
      return Search<7, Sink>(grid, candidates, words, sink, stop).Start();
    case 8:
      return Search<8, Sink>(grid, candidates, words, sink, stop).Start();
  }
}

}  // namespace

void ListSolutions(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
                   const std::function<bool(const TSolutionWords&)>& found,
                   const SearchStop* stop) {
  WordsSink sink(candidates, words, found);
  RunSearch(grid, candidates, words, sink, stop);
}

void ListSolutionBlocks(const tgrid& grid, const SortedStringList& candidates,
                        TSolutionWords& words, SolutionBlockSink& sink) {
  BatchSink batches(candidates, grid.Size(), sink);
  RunSearch(grid, candidates, words, batches);
}

}  // namespace vantrel
