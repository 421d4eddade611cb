// limit_solve: prints what `vantrel-cli solve --dict FILE [--rows ...]` prints
// for a well-formed packed dictionary, written only to be fast. It maps the
// file, finds where each initial starts in one pass over the flag bytes,
// decodes only the initials of the top row, and searches with one 20-bit mask
// of used cells and a memo of the masks that were shown to have no completion.
// It exists to measure how far the real program is from what the machine can
// do; it checks nothing that the real program checks.
//
// usage: limit_solve --dict FILE [--rows R1,R2,R3,R4,R5]

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kSize = 5;
// The used cells of rows 2 to 5: bit 5 * (row - 2) + (column - 1).
constexpr int kCells = (kSize - 1) * kSize;
// At most 5^4 words share an initial and spell a letter of each row.
constexpr size_t kMaxWords = (625 + 63) / 64;
constexpr uint32_t kFirstOfEachRow = 0x8421;
constexpr uint32_t kAllCells = 0xFFFFF;

// Output through one large buffer, written with write(2).
class Out {
 public:
  ~Out() { Flush(); }
  void Put(const char* text, size_t size) {
    if (used_ + size > sizeof(buffer_)) Flush();
    std::memcpy(buffer_ + used_, text, size);
    used_ += size;
  }
  void Flush() {
    size_t done = 0;
    while (done < used_) {
      const ssize_t n = write(1, buffer_ + done, used_ - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    used_ = 0;
  }

 private:
  char buffer_[1 << 20];
  size_t used_ = 0;
};

struct Candidate {
  uint32_t cells;  // the cells holding its letters in rows 2 to 5
  char line[6];    // the word in capitals and a line feed
};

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

class Solver {
 public:
  Solver(const std::array<std::string, kSize>& rows, Out& out) : rows_(rows), out_(out) {
    for (int row = 1; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        const auto letter = static_cast<uint8_t>(rows[row][column] - 'A' + 'a');
        cellsOf_[row - 1][letter] |= 1u << ((row - 1) * kSize + column);
      }
    }
    dead_.assign((kAllCells + 1) / 64, 0);
  }

  // Collects the 5-letter words of the initial that starts at `begin` whose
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
    for (const Candidate& c : candidates_) out_.Put(c.line, 6);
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
        for (uint32_t cells = candidates_[run.first + k].cells; cells != 0; cells &= cells - 1) {
          run.byCell[__builtin_ctz(cells) * run.words + k / 64] |= uint64_t{1} << (k % 64);
        }
      }
    }
    Visit(0, 0);
  }

 private:
  void Consider(const char* word) {
    uint32_t cells = 0;
    for (int row = 1; row < kSize; ++row) {
      const uint32_t here = cellsOf_[row - 1][static_cast<uint8_t>(word[row])];
      if (here == 0) return;
      cells |= here;
    }
    Candidate c;
    c.cells = cells;
    for (int k = 0; k < kSize; ++k) c.line[k] = static_cast<char>(word[k] - 'a' + 'A');
    c.line[5] = '\n';
    // Two top-row letters that are the same share one initial, read once.
    candidates_.push_back(c);
  }

  bool Visit(int level, uint32_t used) {
    if (level == kSize) {
      out_.Put("\nSolution!\n", 11);
      for (int n = 0; n < kSize; ++n) out_.Put(candidates_[chosen_[n]].line, 6);
      return true;
    }
    if ((dead_[used >> 6] >> (used & 63)) & 1) return false;
    const Run& run = runs_[level];
    // The run's candidates with an unused cell for their letter in every row:
    // per row the union of the sets of its free cells, across rows the
    // intersection.
    uint64_t accepted[kMaxWords];
    for (size_t w = 0; w < run.words; ++w) accepted[w] = ~uint64_t{0};
    for (int row = 0; row < kSize - 1; ++row) {
      const uint32_t freeColumns = ~(used >> (row * kSize)) & 0x1F;
      uint64_t inRow[kMaxWords] = {};
      for (uint32_t columns = freeColumns; columns != 0; columns &= columns - 1) {
        const uint64_t* set = &run.byCell[(row * kSize + __builtin_ctz(columns)) * run.words];
        for (size_t w = 0; w < run.words; ++w) inRow[w] |= set[w];
      }
      for (size_t w = 0; w < run.words; ++w) accepted[w] &= inRow[w];
    }
    bool any = false;
    for (size_t w = 0; w < run.words; ++w) {
      for (uint64_t bits = accepted[w]; bits != 0; bits &= bits - 1) {
        const size_t k = run.first + w * 64 + __builtin_ctzll(bits);
        // Each row's group of free cells is non-zero, so subtracting one from
        // every group borrows within it: this keeps each row's lowest column.
        const uint32_t open = candidates_[k].cells & ~used;
        chosen_[level] = k;
        any |= Visit(level + 1, used | (open & ~(open - kFirstOfEachRow)));
      }
    }
    if (!any) dead_[used >> 6] |= uint64_t{1} << (used & 63);
    return any;
  }

  // One level's candidates, and for each cell the set of them whose letter
  // for that row is the cell's, `words` 64-bit words a set.
  struct Run {
    size_t first = 0;
    size_t words = 0;
    std::vector<uint64_t> byCell;
  };

  const std::array<std::string, kSize>& rows_;
  Out& out_;
  uint32_t cellsOf_[kSize - 1][256] = {};
  std::vector<Candidate> candidates_;
  std::array<Run, kSize> runs_;
  std::array<size_t, kSize> chosen_{};
  std::vector<uint64_t> dead_;
};

bool ParseRows(const char* text, std::array<std::string, kSize>& rows) {
  const std::string all(text);
  if (all.size() != kSize * kSize + kSize - 1) return false;
  for (int row = 0; row < kSize; ++row) {
    rows[row] = all.substr(row * (kSize + 1), kSize);
    for (char c : rows[row]) {
      if (c < 'A' || c > 'Z') return false;
    }
    if (row + 1 < kSize && all[row * (kSize + 1) + kSize] != ',') return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::array<std::string, kSize> rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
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
    std::fputs("usage: limit_solve --dict FILE [--rows R1,R2,R3,R4,R5]\n", stderr);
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

  Out out;
  Solver solver(rows, out);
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
  return 0;
}
