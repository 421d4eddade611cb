// limit_generate: prints what `vantrel-cli generate --dict FILE --words FILE
// --seed N [--count N] [--size N] [--answers]` prints for a well-formed
// packed dictionary, written only to be fast, on one thread. It maps the
// file, decodes the words of the puzzle's length of each answer initial once,
// and for each draw filters them with one bit set per (position, letter) and
// searches with a mask of used cells for a second solution, testing each
// level's candidates 64 at a time and skipping the states found dead. It exists to
// measure how far the real maker is from what the machine can do; it checks
// nothing that the real program checks.
//
// usage: limit_generate --dict FILE --words FILE --seed N [--count N] [--size N] [--answers]

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "limit_output.h"

namespace {

constexpr int kMaxSize = 8;
constexpr int kMaxDraws = 2000;

using Out = LimitOutput<(1 << 16)>;

// xoshiro256** seeded by SplitMix64, with the program's range and shuffle.
class Random {
 public:
  explicit Random(uint64_t seed) {
    for (uint64_t& word : s_) {
      uint64_t z = (seed += 0x9e3779b97f4a7c15);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
      z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
      word = z ^ (z >> 31);
    }
  }
  uint64_t Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }
  // The values skipped are fewer than bound: only a number below bound
  // needs their count.
  uint64_t Below(uint64_t bound) {
    uint64_t x = Next();
    if (x < bound) {
      const uint64_t skipped = (0 - bound) % bound;
      while (x < skipped) x = Next();
    }
    return x % bound;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t s_[4];
};

// One initial's words of the puzzle's length, and for position p and letter
// c the set of those whose letter at p is c, `words` 64-bit words a set.
struct Initial {
  std::vector<std::array<char, kMaxSize>> list;
  size_t words = 0;
  std::vector<uint64_t> byLetter;  // set (p - 1, c) at ((p - 1) * 26 + c) * words
};

class Maker {
 public:
  Maker(int size, uint64_t seed) : n_(size), random_(seed) {
    for (int row = 0; row + 1 < n_; ++row) firstOfEachRow_ |= uint64_t{1} << (row * n_);
    rowBits_ = (uint64_t{1} << n_) - 1;
  }

  // Decodes the words of n_ letters of the entries [begin, end), all of one
  // initial.
  void Decode(const uint8_t* data, size_t begin, size_t end) {
    Initial& initial = initials_[data[begin + 1] - 'a'];
    char word[16] = {};
    size_t pos = begin;
    while (pos < end) {
      const size_t prefix = data[pos++] & 0x0F;
      const auto* cr = static_cast<const uint8_t*>(std::memchr(data + pos, '\r', end - pos));
      const size_t stop = cr != nullptr ? static_cast<size_t>(cr - data) : end;
      const size_t tail = stop - pos;
      std::memcpy(word + prefix, data + pos, std::min(tail, 16 - prefix));
      if (prefix + tail == static_cast<size_t>(n_)) {
        std::array<char, kMaxSize> w{};
        std::memcpy(w.data(), word, n_);
        initial.list.push_back(w);
      }
      pos = stop + 2;
    }
    initial.words = (initial.list.size() + 63) / 64;
    initial.byLetter.assign((n_ - 1) * 26 * initial.words, 0);
    for (size_t i = 0; i < initial.list.size(); ++i) {
      for (int p = 1; p < n_; ++p) {
        initial.byLetter[((p - 1) * 26 + (initial.list[i][p] - 'a')) * initial.words + i / 64] |=
            uint64_t{1} << (i % 64);
      }
    }
  }

  bool Holds(const std::string& word) const {
    const auto& list = initials_[word[0] - 'a'].list;
    std::array<char, kMaxSize> w{};
    std::memcpy(w.data(), word.data(), n_);
    return std::binary_search(list.begin(), list.end(), w);
  }

  void SetAnswers(std::vector<std::string> answers) {
    answers_ = std::move(answers);
    order_.resize(answers_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  }

  // Prints `count` puzzles; false when kMaxDraws draws in a row bring none.
  bool Make(int count, bool showAnswers, Out& out) {
    for (int made = 0; made < count; ++made) {
      int draw = 0;
      while (draw < kMaxDraws && !DrawAndCheck()) ++draw;
      if (draw == kMaxDraws) return false;
      Print(showAnswers, out);
    }
    return true;
  }

 private:
  bool DrawAndCheck() {
    bool initialUsed[26] = {};
    size_t words[kMaxSize];
    int drawn = 0;
    for (size_t k = 0; drawn < n_; ++k) {
      std::swap(order_[k], order_[k + random_.Below(order_.size() - k)]);
      const size_t word = order_[k];
      bool& used = initialUsed[answers_[word][0] - 'a'];
      if (!used) {
        // In ascending order, as the sorted answer words are.
        int at = drawn++;
        for (; at > 0 && words[at - 1] > word; --at) words[at] = words[at - 1];
        words[at] = word;
      }
      used = true;
    }
    for (int row = 0; row < n_; ++row) {
      for (int w = 0; w < n_; ++w) rows_[row][w] = answers_[words[w]][row];
      if (row > 0) {
        for (uint64_t i = n_; i > 1; --i)
          std::swap(rows_[row][i - 1], rows_[row][random_.Below(i)]);
      }
    }

    uint64_t cellsOf[kMaxSize][26] = {};
    uint32_t letters[kMaxSize] = {};
    for (int p = 1; p < n_; ++p) {
      for (int column = 0; column < n_; ++column) {
        cellsOf[p][rows_[p][column] - 'a'] |= uint64_t{1} << ((p - 1) * n_ + column);
        letters[p] |= 1u << (rows_[p][column] - 'a');
      }
    }
    candidates_ = 0;
    for (int level = 0; level < n_; ++level) {
      const Initial& initial = initials_[rows_[0][level] - 'a'];
      cells_[level].clear();
      index_[level].clear();
      for (size_t w = 0; w < initial.words; ++w) {
        uint64_t spelled = ~uint64_t{0};
        for (int p = 1; p < n_ && spelled != 0; ++p) {
          uint64_t inRow = 0;
          for (uint32_t rest = letters[p]; rest != 0; rest &= rest - 1) {
            inRow |= initial.byLetter[((p - 1) * 26 + __builtin_ctz(rest)) * initial.words + w];
          }
          spelled &= inRow;
        }
        for (; spelled != 0; spelled &= spelled - 1) {
          const size_t i = w * 64 + __builtin_ctzll(spelled);
          uint64_t cells = 0;
          for (int p = 1; p < n_; ++p) cells |= cellsOf[p][initial.list[i][p] - 'a'];
          cells_[level].push_back(cells);
          index_[level].push_back(i);
        }
      }
      const size_t setWords = (cells_[level].size() + 63) / 64;
      byCell_[level].assign((n_ - 1) * n_ * setWords, 0);
      for (size_t k = 0; k < cells_[level].size(); ++k) {
        for (uint64_t cells = cells_[level][k]; cells != 0; cells &= cells - 1) {
          byCell_[level][__builtin_ctzll(cells) * setWords + k / 64] |= uint64_t{1} << (k % 64);
        }
      }
      candidates_ += static_cast<int>(cells_[level].size());
    }
    // The levels with the fewest candidates first.
    for (int level = 0; level < n_; ++level) levelOrder_[level] = level;
    std::stable_sort(levelOrder_, levelOrder_ + n_,
                     [&](int a, int b) { return cells_[a].size() < cells_[b].size(); });
    found_ = 0;
    ++stamp_;
    deadCount_ = 0;
    Search(0, 0);
    return found_ == 1;
  }

  // Counts the blocks below `depth` levels (in the order of levelOrder_) with
  // `used` cells taken, up to two; the candidates of a level are tested 64 at
  // a time, and the states that led to no block are kept for the draw.
  void Search(int depth, uint64_t used) {
    if (depth == n_) {
      if (++found_ == 1) std::copy_n(chosen_, n_, answer_);
      return;
    }
    const uint64_t state = used | uint64_t(depth) << 58;
    if (depth > 0 && DeadHolds(state)) return;
    const int level = levelOrder_[depth];
    const int before = found_;
    const size_t words = (cells_[level].size() + 63) / 64;
    const uint64_t* byCell = byCell_[level].data();
    for (size_t w = 0; w < words && found_ < 2; ++w) {
      uint64_t accepted = ~uint64_t{0};
      for (int row = 0; row < n_ - 1 && accepted != 0; ++row) {
        uint64_t inRow = 0;
        for (uint64_t open = ~used >> (row * n_) & rowBits_; open != 0; open &= open - 1) {
          inRow |= byCell[(row * n_ + __builtin_ctzll(open)) * words + w];
        }
        accepted &= inRow;
      }
      for (; accepted != 0 && found_ < 2; accepted &= accepted - 1) {
        const size_t k = w * 64 + __builtin_ctzll(accepted);
        const uint64_t open = cells_[level][k] & ~used;
        chosen_[level] = index_[level][k];
        Search(depth + 1, used | (open & ~(open - firstOfEachRow_)));
      }
    }
    if (depth > 0 && found_ == before) DeadAdd(state);
  }

  // The dead states of the draw: open addressing, stamped so that a new draw
  // clears it at once, full at half its slots.
  static constexpr size_t kSlots = 4096;
  static size_t Slot(uint64_t state) { return (state * 0x9E3779B97F4A7C15) >> 52; }
  bool DeadHolds(uint64_t state) const {
    for (size_t i = Slot(state);; i = (i + 1) % kSlots) {
      if (stamps_[i] != stamp_) return false;
      if (states_[i] == state) return true;
    }
  }
  void DeadAdd(uint64_t state) {
    if (deadCount_ >= kSlots / 2) return;
    size_t i = Slot(state);
    while (stamps_[i] == stamp_) i = (i + 1) % kSlots;
    states_[i] = state;
    stamps_[i] = stamp_;
    ++deadCount_;
  }

  void Print(bool showAnswers, Out& out) {
    char line[256];
    size_t at = 0;
    for (int row = 0; row < n_; ++row) {
      if (row > 0) line[at++] = ',';
      for (int c = 0; c < n_; ++c) line[at++] = static_cast<char>(rows_[row][c] - 'a' + 'A');
    }
    if (showAnswers) {
      line[at++] = '\t';
      for (int level = 0; level < n_; ++level) {
        if (level > 0) line[at++] = ' ';
        const auto& word = initials_[rows_[0][level] - 'a'].list[answer_[level]];
        for (int c = 0; c < n_; ++c) line[at++] = static_cast<char>(word[c] - 'a' + 'A');
      }
      at += static_cast<size_t>(std::snprintf(line + at, sizeof line - at, "\t%d", candidates_));
    }
    line[at++] = '\n';
    out.Put(line, at);
  }

  int n_;
  Random random_;
  uint64_t firstOfEachRow_ = 0;
  uint64_t rowBits_ = 0;
  std::array<Initial, 26> initials_;
  std::vector<std::string> answers_;
  std::vector<size_t> order_;
  char rows_[kMaxSize][kMaxSize] = {};
  std::vector<uint64_t> cells_[kMaxSize];
  std::vector<uint64_t> byCell_[kMaxSize];  // cell * words + w: the level's candidates using it
  std::vector<uint64_t> states_ = std::vector<uint64_t>(kSlots);
  std::vector<uint64_t> stamps_ = std::vector<uint64_t>(kSlots);
  uint64_t stamp_ = 0;
  size_t deadCount_ = 0;
  std::vector<size_t> index_[kMaxSize];
  int levelOrder_[kMaxSize] = {};  // the levels in the order searched
  size_t chosen_[kMaxSize] = {};
  size_t answer_[kMaxSize] = {};
  int found_ = 0;
  int candidates_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const char* dict = nullptr;
  const char* wordsFile = nullptr;
  uint64_t seed = 0;
  int count = 1, size = 5;
  bool showAnswers = false, seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--answers") {
      showAnswers = true;
    } else if (i + 1 < argc && arg == "--dict") {
      dict = argv[++i];
    } else if (i + 1 < argc && arg == "--words") {
      wordsFile = argv[++i];
    } else if (i + 1 < argc && arg == "--seed") {
      seed = std::strtoull(argv[++i], nullptr, 10);
      seeded = true;
    } else if (i + 1 < argc && arg == "--count") {
      count = std::atoi(argv[++i]);
    } else if (i + 1 < argc && arg == "--size") {
      size = std::atoi(argv[++i]);
    } else {
      dict = nullptr;
      break;
    }
  }
  if (dict == nullptr || wordsFile == nullptr || !seeded || size < 3 || size > kMaxSize) {
    std::fputs(
        "usage: limit_generate --dict FILE --words FILE --seed N [--count N] [--size N] "
        "[--answers]\n",
        stderr);
    return 2;
  }
  const int fd = open(dict, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0) {
    std::perror(dict);
    return 1;
  }
  const auto bytes = static_cast<size_t>(st.st_size);
  const auto* data =
      static_cast<const uint8_t*>(mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0));

  // The answer words of the puzzle's length in lower case, sorted, each once.
  std::vector<std::string> answers;
  std::ifstream in(wordsFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() != static_cast<size_t>(size)) continue;
    bool letters = true;
    for (char& c : line) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      letters = letters && c >= 'a' && c <= 'z';
    }
    if (letters) answers.push_back(line);
  }
  std::sort(answers.begin(), answers.end());
  answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
  std::string initials;
  for (const std::string& word : answers) {
    if (initials.empty() || initials.back() != word[0]) initials += word[0];
  }

  // Each initial starts at an entry whose shared-prefix count is 0; every
  // byte of 128 and above is a flag byte.
  Maker maker(size, seed);
  for (size_t pos = 0; pos + 1 < bytes;) {
    size_t end = pos + 1;
    while (end < bytes && (data[end] & 0x8F) != 0x80) ++end;
    if (initials.find(static_cast<char>(data[pos + 1])) != std::string::npos) {
      maker.Decode(data, pos, end);
    }
    pos = end;
  }
  std::vector<std::string> held;
  for (const std::string& word : answers) {
    if (maker.Holds(word)) held.push_back(word);
  }
  size_t heldInitials = 0;
  for (size_t i = 0; i < held.size(); ++i) heldInitials += i == 0 || held[i][0] != held[i - 1][0];
  Out out;
  maker.SetAnswers(held);
  if (heldInitials < static_cast<size_t>(size) || !maker.Make(count, showAnswers, out)) {
    out.Flush();
    std::fprintf(stderr, "limit_generate: no puzzle with exactly one solution in %d draws\n",
                 kMaxDraws);
    return 1;
  }
  return 0;
}
