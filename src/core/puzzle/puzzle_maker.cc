#include "puzzle_maker.h"

#include <algorithm>
#include <array>
#include <atomic>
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

// The draws each thread of a pool checks in one batch, at least and at most.
constexpr size_t kMinDrawsPerThread = 8;
constexpr size_t kMaxDrawsPerThread = 1024;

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
                         int size)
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
  words_ = std::make_unique<WordsByInitial>(dic, size_, initials);
  for (const std::string& word : wellFormed) {
    if (words_->Holds(word)) answers_.push_back(word);
  }
  order_.resize(answers_.size());
  std::iota(order_.begin(), order_.end(), size_t{0});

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
  std::iota(order_.begin(), order_.end(), size_t{0});
  pending_.clear();
  taken_ = 0;
}

std::vector<MadePuzzle> PuzzleMaker::Make(size_t count, WorkerPool& pool) {
  return Take(count, &pool);
}

std::vector<MadePuzzle> PuzzleMaker::Take(size_t count, WorkerPool* pool) {
  std::vector<MadePuzzle> made;
  if (!enoughInitials_) return made;
  int failed = 0;
  while (made.size() < count && failed < kMaxDraws) {
    if (taken_ == pending_.size()) {
      // On a pool, enough draws for each thread to outweigh the pool's
      // hand-over, and for the puzzles still wanted at the rate of the draws
      // taken so far (about half are rejected on an everyday list, nine in
      // ten on a large one), with a tenth to spare.
      const size_t threads = pool != nullptr ? pool->Threads() : 1;
      const size_t drawsPerPuzzle = std::max<size_t>(2, drawsTaken_ / std::max<size_t>(1, kept_));
      const size_t wanted = (count - made.size()) * drawsPerPuzzle * 11 / 10;
      CheckMoreDraws(
          pool, std::clamp(wanted, threads * kMinDrawsPerThread, threads * kMaxDrawsPerThread));
    }
    const Checked& draw = pending_[taken_++];
    ++drawsTaken_;
    if (draw.verdict.oneSolution) {
      made.push_back(Made(draw));
      ++kept_;
      failed = 0;
    } else {
      ++failed;
    }
  }
  return made;
}

void PuzzleMaker::CheckMoreDraws(WorkerPool* pool, size_t batch) {
  const size_t threads = pool != nullptr ? pool->Threads() : 1;
  while (checkers_.size() < threads) checkers_.emplace_back(*words_);
  // The batch goes where the last one was, all of it taken: no copy, and no
  // new memory once the batches are as large as they get.
  std::vector<Checked>& draws = pending_;
  draws.resize(pool == nullptr ? 1 : batch);
  taken_ = 0;
  if (threads == 1) {
    for (Checked& draw : draws) {
      draw.drawn = DrawRows();
      draw.verdict = checkers_[0].Check(draw.drawn);
    }
  } else {
    // Drawing is cheap but follows the seed one draw after another: the first
    // thread draws, the others check each draw once it is drawn, and the
    // first joins them when it is done. The draws are handed over a few at a
    // time, so that the checkers do not wait on the drawer's every store.
    constexpr size_t kHandOver = 8;
    std::atomic<size_t> drawn{0};
    std::atomic<size_t> next{0};
    pool->Run(threads, [&](size_t thread) {
      if (thread == 0) {
        for (size_t i = 0; i < draws.size(); ++i) {
          draws[i].drawn = DrawRows();
          if ((i + 1) % kHandOver == 0) drawn.store(i + 1, std::memory_order_release);
        }
        drawn.store(draws.size(), std::memory_order_release);
      }
      for (size_t i = next++; i < draws.size(); i = next++) {
        while (drawn.load(std::memory_order_acquire) <= i) std::this_thread::yield();
        draws[i].verdict = checkers_[thread].Check(draws[i].drawn);
      }
    });
  }
}

DrawnRows PuzzleMaker::DrawRows() {
  // A partial Fisher-Yates shuffle of order_: each step draws one of the
  // words not drawn yet, kept when its initial is new. The constructor made
  // sure that N initials turn up before the words run out.
  const auto n = static_cast<size_t>(size_);
  std::array<bool, 26> initialUsed{};
  std::array<size_t, kMaxPuzzleSize> words{};
  size_t drawn = 0;
  for (size_t k = 0; drawn < n; ++k) {
    std::swap(order_[k], order_[k + random_.Below(order_.size() - k)]);
    const size_t word = order_[k];
    bool& used = initialUsed[static_cast<size_t>(answers_[word][0] - 'a')];
    if (!used) {
      // Kept in ascending order: the answer words are sorted, so their
      // indexes sort as they do.
      size_t at = drawn++;
      for (; at > 0 && words[at - 1] > word; --at) words[at] = words[at - 1];
      words[at] = word;
    }
    used = true;
  }
  DrawnRows rows;
  rows.size = size_;
  for (size_t row = 0; row < n; ++row) {
    for (size_t w = 0; w < n; ++w) rows.rows[row][w] = answers_[words[w]][row];
    std::span<char> letters(rows.rows[row].data(), n);
    if (row > 0) random_.Shuffle(letters);
    for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
  }
  return rows;
}

MadePuzzle PuzzleMaker::Made(const Checked& draw) const {
  const auto n = static_cast<size_t>(size_);
  MadePuzzle made{tgrid(size_), TSolutionWords(size_), draw.verdict.candidates};
  for (size_t row = 0; row < n; ++row) made.rows[row].assign(draw.drawn.rows[row].data(), n);
  for (size_t level = 0; level < n; ++level) {
    const char initial = static_cast<char>(draw.drawn.rows[0][level] - 'A' + 'a');
    for (const char c : words_->Word(initial, draw.verdict.answer[level])) {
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
