// limit_solve: prints what `vantrel-cli solve --dict FILE [--rows ...]` prints
// for a well-formed packed dictionary, written only to be fast, for puzzles
// of N rows of N letters, N from 3 to 8. It maps the file, finds where each
// initial starts in one pass over the flag bytes, decodes only the initials
// of the top row, and searches with one mask of the (N - 1) * N used cells
// and a memo of the masks that were shown to have no completion: a bitmap up
// to N = 5 (2^20 bits), a hash set above. It exists to measure how far the
// real program is from what the machine can do; it checks nothing that the
// real program checks.
//
// usage: limit_solve --dict FILE [--rows R1,R2,...,RN]

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "limit_output.h"
#endif

namespace {

using Out = LimitOutput<(1 << 20)>;

// The positions of the entries whose shared-prefix count is 0: one per
// initial, where the initial changes. Every byte of 128 and above is a flag
// byte, so the pass only looks for flag bytes with a low nibble of 0.
std::vector<size_t> InitialStarts(const uint8_t* data, size_t size) {
  std::vector<size_t> starts;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi8(static_cast<char>(0x8F));
  const __m128i mark = _mm_set1_epi8(static_cast<char>(0x80));
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    unsigned hits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, mask), mark)));
    for (; hits != 0; hits &= hits - 1) starts.push_back(i + __builtin_ctz(hits));
  }
#endif
  for (; i < size; ++i) {
    if ((data[i] & 0x8F) == 0x80) starts.push_back(i);
  }
  return starts;
}

template <int kSize>
class Solver {
 public:
  // The used cells of rows 2 to N: bit N * (row - 2) + (column - 1).
  static constexpr int kCells = (kSize - 1) * kSize;
  using Mask = std::conditional_t<kCells <= 32, uint32_t, uint64_t>;
  // Up to N = 5 a bitmap of every mask is the memo; above, a hash set.
  static constexpr bool kDenseMemo = kCells <= 20;
  // Up to N = 5 the at most N^(N-1) words of an initial make a small set.
  static constexpr bool kSetsOnStack = kCells <= 20;
  static constexpr size_t kMaxWords = kSetsOnStack ? (625 + 63) / 64 : 1;

  static constexpr Mask FirstOfEachRow() {
    Mask mask = 0;
    for (int row = 0; row < kSize - 1; ++row) mask |= Mask{1} << (row * kSize);
    return mask;
  }
  static constexpr Mask kFirstOfEachRow = FirstOfEachRow();

  Solver(const std::vector<std::string>& rows, Out& out) : rows_(rows), out_(out) {
    for (int row = 1; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        const auto letter = static_cast<uint8_t>(rows[row][column] - 'A' + 'a');
        cellsOf_[row - 1][letter] |= Mask{1} << ((row - 1) * kSize + column);
      }
    }
    if constexpr (kDenseMemo) dead_.assign((size_t{1} << kCells) / 64 + 1, 0);
  }

  // Collects the N-letter words of the initial that starts at `begin` whose
  // letters each have a cell in their row.
  void Collect(const uint8_t* data, size_t begin, size_t end) {
    char word[16] = {};
    size_t pos = begin;
    while (pos < end) {
      const size_t prefix = data[pos++] & 0x0F;
      const auto* cr = static_cast<const uint8_t*>(std::memchr(data + pos, '\r', end - pos));
      const size_t stop = cr != nullptr ? static_cast<size_t>(cr - data) : end;
      const size_t tail = stop - pos;
      const size_t keep = tail < 16 - prefix ? tail : 16 - prefix;
      std::memcpy(word + prefix, data + pos, keep);
      if (prefix + tail == kSize) Consider(word);
      pos = stop + 2;
    }
  }

  void PrintCandidates() {
    for (const Candidate& c : candidates_) out_.Put(c.line, kSize + 1);
    const std::string message =
        "The \"Possible words\" list has " + std::to_string(candidates_.size()) + " words\n";
    out_.Put(message.data(), message.size());
  }

  void Search() {
    for (int level = 0; level < kSize; ++level) {
      const char initial = rows_[0][level];
      Run& run = runs_[level];
      while (run.first < candidates_.size() && candidates_[run.first].line[0] != initial) {
        ++run.first;
      }
      size_t last = run.first;
      while (last < candidates_.size() && candidates_[last].line[0] == initial) ++last;
      run.words = (last - run.first + 63) / 64;
      run.byCell.assign(kCells * run.words, 0);
      for (size_t k = 0; k < last - run.first; ++k) {
        for (Mask cells = candidates_[run.first + k].cells; cells != 0; cells &= cells - 1) {
          run.byCell[__builtin_ctzll(cells) * run.words + k / 64] |= uint64_t{1} << (k % 64);
        }
      }
      if constexpr (!kSetsOnStack) {
        run.accepted.resize(run.words);
        run.inRow.resize(run.words);
      }
    }
    Visit(0, 0);
  }

 private:
  struct Candidate {
    Mask cells;            // the cells holding its letters in rows 2 to N
    char line[kSize + 1];  // the word in capitals and a line feed
  };

  void Consider(const char* word) {
    Mask cells = 0;
    for (int row = 1; row < kSize; ++row) {
      const Mask here = cellsOf_[row - 1][static_cast<uint8_t>(word[row])];
      if (here == 0) return;
      cells |= here;
    }
    Candidate c;
    c.cells = cells;
    for (int k = 0; k < kSize; ++k) c.line[k] = static_cast<char>(word[k] - 'a' + 'A');
    c.line[kSize] = '\n';
    // Two top-row letters that are the same share one initial, read once.
    candidates_.push_back(c);
  }

  bool IsDead(Mask used) const {
    if constexpr (kDenseMemo) {
      return (dead_[used >> 6] >> (used & 63)) & 1;
    } else {
      return deadSet_.count(used) != 0;
    }
  }

  bool Visit(int level, Mask used) {
    if (level == kSize) {
      out_.Put("\nSolution!\n", 11);
      for (int n = 0; n < kSize; ++n) out_.Put(candidates_[chosen_[n]].line, kSize + 1);
      return true;
    }
    if (IsDead(used)) return false;
    Run& run = runs_[level];
    // The run's candidates with an unused cell for their letter in every row:
    // per row the union of the sets of its free cells, across rows the
    // intersection.
    // Up to N = 5 the sets are small arrays on the stack, which the compiler
    // knows apart from the tables; above, the level's own buffers.
    uint64_t stackAccepted[kSetsOnStack ? kMaxWords : 1];
    uint64_t* const accepted = kSetsOnStack ? stackAccepted : run.accepted.data();
    for (size_t w = 0; w < run.words; ++w) accepted[w] = ~uint64_t{0};
    for (int row = 0; row < kSize - 1; ++row) {
      const uint32_t freeColumns =
          ~static_cast<uint32_t>(used >> (row * kSize)) & ((1u << kSize) - 1);
      if constexpr (kSetsOnStack) {
        uint64_t inRow[kMaxWords] = {};
        for (uint32_t columns = freeColumns; columns != 0; columns &= columns - 1) {
          const uint64_t* set = &run.byCell[(row * kSize + __builtin_ctz(columns)) * run.words];
          for (size_t w = 0; w < run.words; ++w) inRow[w] |= set[w];
        }
        for (size_t w = 0; w < run.words; ++w) accepted[w] &= inRow[w];
      } else {
        uint64_t* const inRow = run.inRow.data();
        for (size_t w = 0; w < run.words; ++w) inRow[w] = 0;
        for (uint32_t columns = freeColumns; columns != 0; columns &= columns - 1) {
          const uint64_t* set = &run.byCell[(row * kSize + __builtin_ctz(columns)) * run.words];
          for (size_t w = 0; w < run.words; ++w) inRow[w] |= set[w];
        }
        for (size_t w = 0; w < run.words; ++w) accepted[w] &= inRow[w];
      }
    }
    bool any = false;
    for (size_t w = 0; w < run.words; ++w) {
      for (uint64_t bits = accepted[w]; bits != 0; bits &= bits - 1) {
        const size_t k = run.first + w * 64 + __builtin_ctzll(bits);
        // Each row's group of free cells is non-zero, so subtracting one from
        // every group borrows within it: this keeps each row's lowest column.
        const Mask open = candidates_[k].cells & ~used;
        chosen_[level] = k;
        any |= Visit(level + 1, used | (open & ~(open - kFirstOfEachRow)));
      }
    }
    if (!any) {
      if constexpr (kDenseMemo) {
        dead_[used >> 6] |= uint64_t{1} << (used & 63);
      } else {
        deadSet_.insert(used);
      }
    }
    return any;
  }

  // One level's candidates, and for each cell the set of them whose letter
  // for that row is the cell's, `words` 64-bit words a set; and the sets the
  // level works on, which no deeper level touches.
  struct Run {
    size_t first = 0;
    size_t words = 0;
    std::vector<uint64_t> byCell;
    std::vector<uint64_t> accepted, inRow;
  };

  const std::vector<std::string>& rows_;
  Out& out_;
  Mask cellsOf_[kSize - 1][256] = {};
  std::vector<Candidate> candidates_;
  std::array<Run, kSize> runs_;
  std::array<size_t, kSize> chosen_{};
  std::vector<uint64_t> dead_;
  std::unordered_set<Mask> deadSet_;
};

// N comma-separated rows of N capitals, N from 3 to 8.
bool ParseRows(const char* text, std::vector<std::string>& rows) {
  rows.clear();
  std::string all(text);
  for (size_t begin = 0;;) {
    const size_t comma = all.find(',', begin);
    rows.push_back(
        all.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  if (rows.size() < 3 || rows.size() > 8) return false;
  for (const std::string& row : rows) {
    if (row.size() != rows.size()) return false;
    for (char c : row) {
      if (c < 'A' || c > 'Z') return false;
    }
  }
  return true;
}

template <int kSize>
void Solve(const std::vector<std::string>& rows, const uint8_t* data, size_t size) {
  Out out;
  Solver<kSize> solver(rows, out);
  const std::vector<size_t> starts = InitialStarts(data, size);
  // The initials of the top row in ascending order, each once: the order of
  // the candidate list.
  for (char initial = 'a'; initial <= 'z'; ++initial) {
    if (rows[0].find(static_cast<char>(initial - 'a' + 'A')) == std::string::npos) continue;
    for (size_t s = 0; s < starts.size(); ++s) {
      if (starts[s] + 1 < size && data[starts[s] + 1] == static_cast<uint8_t>(initial)) {
        solver.Collect(data, starts[s], s + 1 < starts.size() ? starts[s + 1] : size);
        break;
      }
    }
  }
  solver.PrintCandidates();
  solver.Search();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  const char* path = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--dict") == 0) {
      path = argv[i + 1];
    } else if (std::strcmp(argv[i], "--rows") != 0 || !ParseRows(argv[i + 1], rows)) {
      path = nullptr;
      break;
    }
  }
  if (path == nullptr || argc % 2 == 0) {
    std::fputs("usage: limit_solve --dict FILE [--rows R1,R2,...,RN]\n", stderr);
    return 2;
  }
  const int fd = open(path, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    std::perror(path);
    return 1;
  }
  const auto size = static_cast<size_t>(st.st_size);
  const uint8_t* data = nullptr;
  if (size > 0) {
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) {
      std::perror(path);
      return 1;
    }
    data = static_cast<const uint8_t*>(mapped);
  }

  switch (rows.size()) {
    case 3:
      Solve<3>(rows, data, size);
      break;
    case 4:
      Solve<4>(rows, data, size);
      break;
    case 5:
      Solve<5>(rows, data, size);
      break;
    case 6:
      Solve<6>(rows, data, size);
      break;
    case 7:
      Solve<7>(rows, data, size);
      break;
    case 8:
      Solve<8>(rows, data, size);
      break;
  }
  return 0;
}
