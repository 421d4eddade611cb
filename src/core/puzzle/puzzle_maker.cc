#include "puzzle_maker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <numeric>
#include <random>
#include <span>
#include <thread>

#include "ascii.h"
#include "input_file.h"
#include "packed_entry.h"
#include "plain_text_import.h"
#include "solver.h"

namespace vantrel {
namespace {

// The most draws in flight on a pool, for each of its threads: enough that
// the others go on checking while one thread is held up, on a long check
// or by the system, with the oldest draw, which the draws after it wait
// for to be taken.
constexpr size_t kSlotsPerThread = 256;
// The drawing thread hands its draws over this many at a time, so that the
// checking threads do not wait on its every store.
constexpr size_t kHandOver = 8;
// A checking thread claims this many draws at a time, so that the threads
// take turns at the count of claims less often.
constexpr size_t kClaimed = 4;
// The most puzzles a call makes room for before it has them.
constexpr size_t kReservedPuzzles = size_t{1} << 16;

// What the threads checking one stream of draws share, each on a cache line
// of its own: the counts change all the time, on different threads.
struct alignas(64) DrawStream {
  std::atomic<size_t> drawn{0};                  // draws [0, drawn) are in the ring
  alignas(64) std::atomic<size_t> claimed{0};    // draws [0, claimed) have a checker
  alignas(64) std::atomic<bool> stopped{false};  // drawn is final
  std::atomic<bool> failed{false};               // a check threw
};

// `word` in lower case when it is `length` ASCII letters, else nullopt.
std::optional<std::string> LowerWordOfLength(const std::string& word, size_t length) {
  if (word.size() != length || !std::all_of(word.begin(), word.end(), IsAsciiLetter)) {
    return std::nullopt;
  }
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
  return lower;
}

}  // namespace

PuzzleMaker::PuzzleMaker(TDic& dic, const std::vector<std::string>& answerWords, uint64_t seed,
                         int size, WorkerPool* pool)
    : size_(size), random_(seed) {
  assert(IsPuzzleSize(size));
  std::vector<std::string> wellFormed;
  for (const std::string& word : answerWords) {
    std::optional<std::string> lower = LowerWordOfLength(word, static_cast<size_t>(size_));
    if (lower) wellFormed.push_back(*lower);
  }
  std::sort(wellFormed.begin(), wellFormed.end());
  wellFormed.erase(std::unique(wellFormed.begin(), wellFormed.end()), wellFormed.end());
  std::string initials;
  for (const std::string& word : wellFormed) {
    if (initials.empty() || initials.back() != word[0]) initials += word[0];
  }
  // The dictionary's words of the answers' initials hold every answer word
  // that a lookup finds.
  words_ = std::make_unique<WordsByInitial>(dic, size_, initials, pool);
  for (const std::string& word : wellFormed) {
    if (words_->Holds(word)) std::copy(word.begin(), word.end(), answers_.emplace_back().begin());
  }
  order_.resize(answers_.size());
  std::iota(order_.begin(), order_.end(), uint32_t{0});

  size_t answerInitials = 0;
  for (size_t i = 0; i < answers_.size(); ++i) {
    if (i == 0 || answers_[i][0] != answers_[i - 1][0]) ++answerInitials;
  }
  enoughInitials_ = answerInitials >= static_cast<size_t>(size_);
}

std::optional<MadePuzzle> PuzzleMaker::Make() {
  std::vector<MadePuzzle> made = Take(1, nullptr);
  if (made.empty()) return std::nullopt;
  return std::move(made[0]);
}

void PuzzleMaker::Reseed(uint64_t seed) {
  random_ = SeededRandom(seed);
  std::iota(order_.begin(), order_.end(), uint32_t{0});
  pending_.clear();
  taken_ = 0;
}

std::vector<MadePuzzle> PuzzleMaker::Make(size_t count, WorkerPool& pool) {
  return Take(count, &pool);
}

std::vector<MadePuzzle> PuzzleMaker::Take(size_t count, WorkerPool* pool) {
  Taking taking{count, {}, 0};
  if (!enoughInitials_) return {};
  // Room for the puzzles asked for, up to a bound: a call may give fewer.
  taking.made.reserve(std::min<size_t>(count, kReservedPuzzles));
  while (taken_ < pending_.size() && !taking.Done()) TakeDraw(pending_[taken_++], taking);
  if (taking.Done()) return std::move(taking.made);
  pending_.clear();
  taken_ = 0;
  if (pool != nullptr && pool->Threads() > 1) {
    TakeFromPool(*pool, taking);
    return std::move(taking.made);
  }
  if (checkers_.empty()) checkers_.resize(1);
  while (!taking.Done()) {
    Checked draw{DrawWords(), std::nullopt};
    Check(draw, CheckerOf(0));
    TakeDraw(draw, taking);
  }
  return std::move(taking.made);
}

void PuzzleMaker::Check(Checked& draw, DrawChecker& checker) const {
  const DrawnRows rows = RowsOf(draw.drawn);
  const DrawVerdict verdict = checker.Check(rows);
  if (verdict.oneSolution) {
    draw.puzzle = Made(rows, verdict);
  } else {
    draw.puzzle.reset();
  }
}

DrawChecker& PuzzleMaker::CheckerOf(size_t thread) {
  // Made on the thread that uses it, which writes its memory first.
  if (!checkers_[thread]) checkers_[thread] = std::make_unique<DrawChecker>(*words_);
  return *checkers_[thread];
}

void PuzzleMaker::TakeDraw(Checked& draw, Taking& taking) {
  ++drawsTaken_;
  if (draw.puzzle) {
    taking.made.push_back(std::move(*draw.puzzle));
    draw.puzzle.reset();
    ++kept_;
    taking.failed = 0;
  } else {
    ++taking.failed;
  }
}

size_t PuzzleMaker::DrawsAhead(const Taking& taking, size_t threads) const {
  // The draws still wanted at the rate of those taken so far (about half are
  // rejected on an everyday list, nine in ten on a large one), with a tenth
  // to spare, and a few for each thread: every draw made is checked before
  // the call returns, so those beyond the last one taken are time lost.
  const size_t drawsPerPuzzle = std::max<size_t>(2, drawsTaken_ / std::max<size_t>(1, kept_));
  const size_t wanted = (taking.count - taking.made.size()) * drawsPerPuzzle * 11 / 10;
  return std::min(ring_.size(), wanted + threads * kHandOver);
}

void PuzzleMaker::TakeFromPool(WorkerPool& pool, Taking& taking) {
  const size_t threads = pool.Threads();
  if (checkers_.size() < threads) checkers_.resize(threads);
  const size_t capacity = std::bit_ceil(threads * kSlotsPerThread);
  if (ring_.size() < capacity) ring_ = std::vector<Slot>(capacity);
  for (Slot& slot : ring_) slot.checked.store(0, std::memory_order_relaxed);
  const size_t mask = ring_.size() - 1;

  // Drawing follows the seed one draw after another, so thread 0 draws, as
  // far ahead of the draws taken as the ring holds, and takes the checked
  // ones in order; every thread checks draws, each claiming the next one.
  DrawStream stream;
  const auto check = [&](size_t thread, size_t i) {
    Slot& slot = ring_[i & mask];
    Check(slot.draw, CheckerOf(thread));
    slot.checked.store(i + 1, std::memory_order_release);
  };
  // Claims and checks a draw that is drawn and has no checker yet, if any.
  const auto checkUnclaimed = [&](size_t drawnSoFar) {
    size_t i = stream.claimed.load(std::memory_order_relaxed);
    while (i < drawnSoFar) {
      if (stream.claimed.compare_exchange_weak(i, i + 1, std::memory_order_relaxed)) {
        check(0, i);
        return true;
      }
    }
    return false;
  };
  size_t taken = 0;  // of this call's draws
  size_t made = 0;
  pool.Run(threads, [&](size_t thread) {
    if (thread != 0) {
      try {
        for (;;) {
          const size_t first = stream.claimed.fetch_add(kClaimed, std::memory_order_relaxed);
          for (size_t i = first; i < first + kClaimed; ++i) {
            while (stream.drawn.load(std::memory_order_acquire) <= i) {
              if (stream.stopped.load(std::memory_order_acquire) &&
                  stream.drawn.load(std::memory_order_acquire) <= i) {
                return;
              }
              std::this_thread::yield();
            }
            check(thread, i);
          }
        }
      } catch (...) {
        // The draws claimed are never checked: thread 0 stops waiting for them.
        stream.failed.store(true, std::memory_order_relaxed);
        throw;
      }
    }
    // Whatever goes wrong, the checking threads stop once the draws made
    // are checked.
    struct Stop {
      std::atomic<bool>& stopped;
      ~Stop() { stopped.store(true, std::memory_order_release); }
    };
    {
      Stop stop{stream.stopped};
      while (!taking.Done()) {
        if (taken < made &&
            ring_[taken & mask].checked.load(std::memory_order_acquire) == taken + 1) {
          TakeDraw(ring_[taken & mask].draw, taking);
          ++taken;
        } else if (made < taken + DrawsAhead(taking, threads)) {
          const size_t end = std::min(made + kHandOver, taken + ring_.size());
          for (; made < end; ++made) ring_[made & mask].draw.drawn = DrawWords();
          stream.drawn.store(made, std::memory_order_release);
        } else if (stream.failed.load(std::memory_order_relaxed)) {
          return;  // the pool rethrows the error
        } else if (!checkUnclaimed(made)) {
          std::this_thread::yield();  // the oldest draw is still being checked
        }
      }
    }
    while (checkUnclaimed(made)) {
    }
  });
  // Every draw made is checked: those not taken wait for the next call.
  for (size_t i = taken; i < made; ++i) pending_.push_back(std::move(ring_[i & mask].draw));
}

PuzzleMaker::Drawn PuzzleMaker::DrawWords() {
  // A partial Fisher-Yates shuffle of order_: each step draws one of the
  // words not drawn yet, kept when its initial is new. The constructor made
  // sure that N initials turn up before the words run out.
  const auto n = static_cast<size_t>(size_);
  std::array<bool, 26> initialUsed{};
  Drawn drawn;
  size_t count = 0;
  for (size_t k = 0; count < n; ++k) {
    std::swap(order_[k], order_[k + random_.Below(order_.size() - k)]);
    const uint32_t word = order_[k];
    bool& used = initialUsed[static_cast<size_t>(answers_[word][0] - 'a')];
    if (!used) {
      // Kept in ascending order: the answer words are sorted, so their
      // indexes sort as they do.
      size_t at = count++;
      for (; at > 0 && drawn.words[at - 1] > word; --at) drawn.words[at] = drawn.words[at - 1];
      drawn.words[at] = word;
    }
    used = true;
  }
  // The shuffles of rows 2 to N take these numbers, whatever the letters.
  drawn.shuffles = random_;
  for (size_t row = 1; row < n; ++row) {
    for (uint64_t i = n; i > 1; --i) random_.Below(i);
  }
  return drawn;
}

DrawnRows PuzzleMaker::RowsOf(const Drawn& drawn) const {
  const auto n = static_cast<size_t>(size_);
  SeededRandom shuffles = drawn.shuffles;
  DrawnRows rows;
  rows.size = size_;
  for (size_t row = 0; row < n; ++row) {
    for (size_t w = 0; w < n; ++w) rows.rows[row][w] = answers_[drawn.words[w]][row];
    std::span<char> letters(rows.rows[row].data(), n);
    if (row > 0) shuffles.Shuffle(letters);
    for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
  }
  return rows;
}

MadePuzzle PuzzleMaker::Made(const DrawnRows& rows, const DrawVerdict& verdict) const {
  const auto n = static_cast<size_t>(size_);
  MadePuzzle made{tgrid(size_), TSolutionWords(size_), verdict.candidates};
  for (size_t row = 0; row < n; ++row) made.rows[row].assign(rows.rows[row].data(), n);
  for (size_t level = 0; level < n; ++level) {
    const char initial = static_cast<char>(rows.rows[0][level] - 'A' + 'a');
    for (const char c : words_->Word(initial, verdict.answer[level])) {
      made.answer[level].push_back(static_cast<char>(c - 'a' + 'A'));
    }
  }
  return made;
}

std::string AnswerWordsFile(int size) {
  return size == kDefaultPuzzleSize ? kAnswerWordsFile : "answers-" + std::to_string(size) + ".txt";
}

MakerSource ChooseMakerSource(const std::string& programDir, int size,
                              const std::optional<std::string>& answerFile,
                              const std::optional<uint64_t>& seed) {
  MakerSource source;
  source.answerFile = answerFile.value_or(programDir + AnswerWordsFile(size));
  source.randomSeed = !seed;
  if (seed) {
    source.seed = *seed;
  } else {
    std::random_device device;
    source.seed = (uint64_t{device()} << 32) ^ device();
  }
  return source;
}

std::vector<std::string> ReadAnswerWords(const std::string& fileName) {
  InputFile file(fileName, false);
  const EntryList entries = ImportPlainTextEntries(file);
  std::vector<std::string> words(static_cast<size_t>(entries.Count()));
  for (size_t i = 0; i < words.size(); ++i) {
    UnpackEntryInto(i > 0 ? words[i - 1] : std::string_view(), entries[static_cast<int32_t>(i)],
                    words[i]);
  }
  return words;
}

}  // namespace vantrel
