#include "solution_search.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The cells used in rows 2 to 5 form one 20-bit mask, five bits a row:
// bit 5 * (row - 2) + (column - 1). Row 1 is never used up: level n owns its
// n-th cell.
constexpr int kLevels = 5;
constexpr int kMarkedRows = 4;
constexpr int kColumns = 5;
constexpr uint32_t kRowBits = 0x1F;
constexpr uint32_t kFirstColumnOfEachRow = 0x8421;

using Bits = uint64_t;
constexpr int kBitsPerWord = 64;

// On entry to level n (0-based) every row has exactly n used cells, so a row's
// mask is one of C(5, n) masks with that many bits, and its rank among them a
// digit of base C(5, n): four digits make a dense key for the state. The keys
// of levels 1 to 4 follow one another, 625 + 10^4 + 10^4 + 625 in all.
constexpr std::array<int, kLevels> kMasksPerRow = {1, 5, 10, 10, 5};
constexpr std::array<int, kLevels + 1> FirstKeys() {
  std::array<int, kLevels + 1> first{};
  for (int level = 1; level < kLevels; ++level) {
    const int masks = kMasksPerRow[level];
    first[level + 1] = first[level] + masks * masks * masks * masks;
  }
  return first;
}
constexpr std::array<int, kLevels + 1> kFirstKey = FirstKeys();
constexpr int kStates = kFirstKey[kLevels];
static_assert(kStates < 65536, "a state's record number must fit 16 bits");

constexpr std::array<uint8_t, 32> RanksAmongEqualCounts() {
  std::array<uint8_t, 32> rank{};
  std::array<uint8_t, 6> seen{};
  for (uint32_t mask = 0; mask < 32; ++mask) rank[mask] = seen[std::popcount(mask)]++;
  return rank;
}
constexpr std::array<uint8_t, 32> kRank = RanksAmongEqualCounts();

// The key of the state `used` on entry to `level`, 1 to 4.
int StateKey(int level, uint32_t used) {
  const int masks = kMasksPerRow[level];
  int key = 0;
  for (int row = kMarkedRows - 1; row >= 0; --row) {
    key = key * masks + kRank[(used >> (row * kColumns)) & kRowBits];
  }
  return kFirstKey[level] + key;
}

// One level's run of candidates and the tables the search reads for it.
struct Run {
  int32_t first = 0;  // index in the candidate list of the run's first word
  int32_t size = 0;
  int32_t words = 0;  // 64-bit words in a set of the run's candidates
  // For row r (0 to 3 for rows 2 to 5) and column c, the set of candidates
  // whose letter for that row is the cell's: words at (r * 5 + c) * words.
  std::vector<Bits> byCell;
  // For each candidate, the columns holding its letters, in the layout of the
  // used-cells mask.
  std::vector<uint32_t> columns;
  // The candidates acceptable in the state being searched at this level.
  std::vector<Bits> accepted;
};

Run MakeRun(const tgrid& grid, const SortedStringList& candidates, char initial) {
  Run run;
  const int32_t count = candidates.Count();
  int32_t i = 0;
  while (i < count && candidates[i][0] != initial) ++i;
  run.first = i;
  while (i < count && candidates[i][0] == initial) ++i;
  run.size = i - run.first;
  run.words = (run.size + kBitsPerWord - 1) / kBitsPerWord;
  run.byCell.assign(static_cast<size_t>(kMarkedRows * kColumns * run.words), 0);
  run.columns.assign(static_cast<size_t>(run.size), 0);
  run.accepted.assign(static_cast<size_t>(run.words), 0);
  for (int32_t k = 0; k < run.size; ++k) {
    const std::string& word = candidates[run.first + k];
    // A shorter word has no letter for the last row and is never accepted.
    if (word.size() < kLevels) continue;
    for (int row = 0; row < kMarkedRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (word[row + 1] != grid[row + 1][column]) continue;
        const int cell = row * kColumns + column;
        run.byCell[cell * run.words + k / kBitsPerWord] |= Bits{1} << (k % kBitsPerWord);
        run.columns[k] |= 1u << cell;
      }
    }
  }
  return run;
}

class Search {
 public:
  Search(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
         const std::function<bool(const TSolutionWords&)>& found)
      : candidates_(candidates), words_(words), found_(found), recordOfState_(kStates, 0) {
    for (int level = 0; level < kLevels; ++level) {
      runs_[level] = MakeRun(grid, candidates, grid[0][level]);
    }
  }

  void Start() {
    Visit(0, 0);
    ShowLastAccepted();
  }

 private:
  // For each level, the index of the candidate it accepted last, -1 for none.
  using LastAccepted = std::array<int32_t, kLevels>;

  // Tries every acceptable candidate of `level` (0-based) with `used` cells
  // taken; true when a block was found below. A state without one is
  // remembered as dead, since what can follow depends only on the level and
  // the used cells; so are the candidates its levels accepted last, which a
  // later visit of the state replays instead of searching it again.
  bool Visit(int level, uint32_t used) {
    if (level == kLevels) {
      ShowLastAccepted();
      stopped_ = !found_(words_);
      return true;
    }
    const int key = level > 0 ? StateKey(level, used) : -1;
    if (key >= 0 && recordOfState_[key] != 0) {
      const LastAccepted& replay = deadRecords_[recordOfState_[key] - 1];
      for (int n = level; n < kLevels; ++n) {
        if (replay[n] >= 0) Accept(n, replay[n]);
      }
      return false;
    }
    const int64_t entered = acceptances_;

    Run& run = runs_[level];
    FindAccepted(run, used);
    bool foundBelow = false;
    for (int32_t w = 0; w < run.words; ++w) {
      for (Bits bits = run.accepted[w]; bits != 0; bits &= bits - 1) {
        const int32_t k = w * kBitsPerWord + std::countr_zero(bits);
        // Each row's group of `free` is non-zero, so subtracting 1 from every
        // group borrows within the group only; this keeps its lowest column.
        const uint32_t free = run.columns[k] & ~used;
        const uint32_t taken = free & ~(free - kFirstColumnOfEachRow);
        Accept(level, run.first + k);
        foundBelow |= Visit(level + 1, used | taken);
        if (stopped_) return true;
      }
    }
    if (!foundBelow && key >= 0) {
      LastAccepted& record = deadRecords_.emplace_back();
      for (int n = 0; n < kLevels; ++n)
        record[n] = n >= level && when_[n] > entered ? last_[n] : -1;
      recordOfState_[key] = static_cast<uint16_t>(deadRecords_.size());
    }
    return foundBelow;
  }

  void Accept(int level, int32_t index) {
    last_[level] = index;
    when_[level] = ++acceptances_;
  }

  // Makes each entry of `words_` the candidate its level accepted last; an
  // entry is copied only when that candidate changed.
  void ShowLastAccepted() {
    for (int n = 0; n < kLevels; ++n) {
      if (last_[n] >= 0 && last_[n] != shown_[n]) {
        words_[n] = candidates_[last_[n]];
        shown_[n] = last_[n];
      }
    }
  }

  // The run's candidates that find an unused cell for their letter in each of
  // rows 2 to 5.
  static void FindAccepted(Run& run, uint32_t used) {
    std::array<uint32_t, kMarkedRows> freeColumns;
    for (int row = 0; row < kMarkedRows; ++row) {
      freeColumns[row] = ~(used >> (row * kColumns)) & kRowBits;
    }
    for (int32_t w = 0; w < run.words; ++w) {
      Bits accepted = ~Bits{0};
      for (int row = 0; row < kMarkedRows && accepted != 0; ++row) {
        Bits inRow = 0;
        for (uint32_t columns = freeColumns[row]; columns != 0; columns &= columns - 1) {
          const int cell = row * kColumns + std::countr_zero(columns);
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
  std::array<Run, kLevels> runs_;
  LastAccepted last_ = {-1, -1, -1, -1, -1};
  // When each entry of `last_` was set, counted in acceptances.
  std::array<int64_t, kLevels> when_{};
  std::array<int32_t, kLevels> shown_ = {-1, -1, -1, -1, -1};
  int64_t acceptances_ = 0;
  // For each state key, 0 while the state is not known to be dead, else the
  // place plus one of its record in `deadRecords_`; the records lie in the
  // order found, so that a search touches memory for the states it meets.
  std::vector<uint16_t> recordOfState_;
  std::vector<LastAccepted> deadRecords_;
  bool stopped_ = false;
};

}  // namespace

void ListSolutions(const tgrid& grid, const SortedStringList& candidates, TSolutionWords& words,
                   const std::function<bool(const TSolutionWords&)>& found) {
  Search(grid, candidates, words, found).Start();
}

}  // namespace vantrel
