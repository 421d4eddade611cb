/*
 * Builds a puzzle from given words, counts its solutions, and looks for single-word swaps that
 * leave just one. Check validates the words, lays them out as rows and searches those rows, noting
 * which words also occur in other solutions; Suggest starts from that verdict and runs a new
 * search for each swap it tries. Both work on one shared dictionary, whose selected range is
 * narrowed for a search and then put back.
 */
#include "puzzle_setter.h"

#include <algorithm>
#include <array>

#include "ascii.h"
#include "candidate_scan.h"
#include "check.h"
#include "puzzle.h"
#include "seeded_random.h"
#include "solver.h"

namespace vantrel {
namespace {

std::string Lower(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), AsciiLower);
  return word;
}

std::string Upper(std::string word) {
  // Right for letters only, as other characters would be shifted too; callers test AllLetters
  // first.
  for (char& c : word) c = static_cast<char>(AsciiLower(c) - 'a' + 'A');
  return word;
}

bool AllLetters(const std::string& word) {
  return std::all_of(word.begin(), word.end(), IsAsciiLetter);
}

// The rows that `words` (capitals, sorted) make, rows 2 on in the order
// `random` gives when it is not null.
std::vector<std::string> RowsOf(const std::vector<std::string>& words, SeededRandom* random) {
  std::vector<std::string> rows(words.size());
  for (size_t row = 0; row < rows.size(); ++row) {
    // Sorted words put their initials in alphabetical order in row 0, which is never shuffled.
    // CAT, DOG and PIN give "CDP", "AOI" and "TGN" before the later rows are shuffled.
    for (const std::string& word : words) rows[row].push_back(word[row]);
    if (row > 0 && random) random->Shuffle(rows[row]);
  }
  return rows;
}

}  // namespace

std::vector<std::string> PuzzleSetter::UsableAnswers(const std::vector<std::string>& answers,
                                                     size_t length) {
  std::vector<std::string> usable;
  for (const std::string& word : answers) {
    if (word.size() != length || !AllLetters(word)) continue;
    std::string lower = Lower(word);
    if (dic_.IsWord(lower)) usable.push_back(std::move(lower));
  }
  // Sorting brings equal words together for unique to drop. The stable sort by count then keeps
  // words with equal counts in alphabetical order.
  std::sort(usable.begin(), usable.end());
  usable.erase(std::unique(usable.begin(), usable.end()), usable.end());
  std::stable_sort(usable.begin(), usable.end(),
                   [this](const std::string& a, const std::string& b) {
                     return counts_.CountOf(a) > counts_.CountOf(b);
                   });
  return usable;
}

bool PuzzleSetter::IsWord(const std::string& lower) {
  VANTREL_ASSERT(IsPuzzleSize(static_cast<int>(lower.size())));
  // Rows of one letter each, the word's, spell the word alone.
  const std::string upper = Upper(lower);
  tgrid rows(static_cast<int>(upper.size()));
  for (size_t row = 0; row < upper.size(); ++row) rows[row] = std::string(1, upper[row]);
  LookupStop stop;
  stop.word = lower;
  SortedStringList found;
  // When the scan returns false its result is not used, and the dictionary's own lookup decides.
  if (!ScanForCandidates(dic_, rows, upper[0], found, &stop)) return dic_.IsWord(lower);
  // Passes on where the scan stopped, so that the dictionary's cursor ends up where a lookup of
  // the word would leave it.
  dic_.PlaceCursorAsLookup(lower, stop.position, std::move(stop.previous), std::move(stop.current));
  return found.Count() == 1;
}

int32_t PuzzleSetter::CountSolutions(
    const std::vector<std::string>& rows, int32_t limit, int32_t& candidates,
    const std::function<bool(const std::vector<std::string>&)>& found) {
  tgrid grid(static_cast<int>(rows.size()));
  std::copy(rows.begin(), rows.end(), grid.begin());
  // The range is saved before it is narrowed to words of the puzzle's length, and restored as soon
  // as the candidates are collected, before `found` is first called.
  const char fromLetter = dic_.FromLetter, toLetter = dic_.ToLetter;
  const uint8_t minLength = dic_.MinLength, maxLength = dic_.MaxLength;
  const auto length = static_cast<uint8_t>(rows.size());
  dic_.SelectRange('a', length, 'z', length);
  TPuzzleSolver solver(grid);
  SilentSolverView silent;
  solver.FindPossibleWords(dic_, silent);
  dic_.SelectRange(fromLetter, minLength, toLetter, maxLength);
  candidates = solver.Candidates.Count();

  int32_t solutions = 0;
  bool wanted = true;
  solver.ForEachSolution([&](const TSolutionWords& words) {
    ++solutions;
    // Once `found` returns false it is not called again, but counting goes on up to `limit`. A
    // result equal to `limit` therefore means at least that many solutions.
    if (wanted) wanted = found(std::vector<std::string>(words.begin(), words.end()));
    return solutions < limit;
  });
  return solutions;
}

SetterVerdict PuzzleSetter::Check(const std::vector<std::string>& words, uint64_t seed) {
  SetterVerdict verdict;
  const size_t size = words.size();
  if (!IsPuzzleSize(static_cast<int>(size))) return verdict;
  std::array<bool, 26> initialUsed{};
  for (const std::string& word : words) {
    // Set before the tests so that each early return names the word at fault; cleared once all
    // have passed. The length test comes before word[0] is read, and the letter test before the
    // initial becomes an index from 0 to 25.
    verdict.word = word;
    if (word.size() != size) {
      verdict.kind = SetterVerdict::Kind::kWrongLength;
      return verdict;
    }
    if (!AllLetters(word) || !IsWord(Lower(word))) {
      verdict.kind = SetterVerdict::Kind::kUnknownWord;
      return verdict;
    }
    // Case is ignored: "tiger" and "TABLE" both mark index 19, so the second is a repeated
    // initial.
    bool& used = initialUsed[static_cast<size_t>(AsciiLower(word[0]) - 'a')];
    if (used) {
      verdict.kind = SetterVerdict::Kind::kRepeatedInitial;
      return verdict;
    }
    used = true;
  }
  verdict.word.clear();

  PuzzleRecord& record = verdict.record;
  for (const std::string& word : words) record.words.push_back(Upper(word));
  // RowsOf needs sorted words, and the comparison below recognises the setter's own solution only
  // if its words stand in the same order.
  std::sort(record.words.begin(), record.words.end());
  SeededRandom random(seed);
  record.rows = RowsOf(record.words, &random);
  record.seed = seed;
  int32_t candidates = 0;
  verdict.inRival.assign(size, false);
  record.solutions = CountSolutions(
      record.rows, kMaxSolutions, candidates, [&](const std::vector<std::string>& solution) {
        if (solution == record.words) return true;
        // Only the stored rivals are capped. The callback keeps returning true so that inRival
        // also takes in the solutions past the cap.
        if (verdict.rivals.size() < kMaxRivals) verdict.rivals.push_back(solution);
        for (size_t i = 0; i < size; ++i) {
          if (std::find(solution.begin(), solution.end(), record.words[i]) != solution.end()) {
            verdict.inRival[i] = true;
          }
        }
        return true;
      });
  record.candidates = candidates;
  verdict.kind = *record.solutions == 1 ? SetterVerdict::Kind::kOneSolution
                                        : SetterVerdict::Kind::kSeveralSolutions;
  return verdict;
}

std::vector<SetterSwap> PuzzleSetter::Suggest(const SetterVerdict& verdict,
                                              const std::vector<std::string>& answers) {
  std::vector<SetterSwap> swaps;
  if (verdict.kind != SetterVerdict::Kind::kSeveralSolutions) return swaps;
  const std::vector<std::string>& words = verdict.record.words;
  const size_t size = words.size();
  const std::vector<std::string> usable = UsableAnswers(answers, size);
  for (size_t i = 0; i < size; ++i) {
    // A rival that shares word i stays a rival with any word in its place:
    // the rest of it still covers the rest of the grid. So only a word that
    // no rival holds can be swapped, which spares a search for each answer.
    if (verdict.inRival[i]) continue;
    std::array<bool, 26> otherInitial{};
    for (size_t k = 0; k < size; ++k) {
      // Word i's own initial stays free, so a replacement may start with the same letter.
      if (k != i) otherInitial[static_cast<size_t>(words[k][0] - 'A')] = true;
    }
    SetterSwap swap{words[i], {}};
    for (const std::string& answer : usable) {
      if (otherInitial[static_cast<size_t>(answer[0] - 'a')]) continue;
      std::vector<std::string> changed = words;
      changed[i] = Upper(answer);
      if (changed[i] == words[i]) continue;
      // The replacement may have another initial and so another place in the top row.
      std::sort(changed.begin(), changed.end());
      int32_t candidates = 0;
      // A limit of 2 is enough to tell one solution from several. The rows stay unshuffled because
      // the order of letters within a row does not change which words can be formed.
      if (CountSolutions(RowsOf(changed, nullptr), 2, candidates,
                         [](const std::vector<std::string>&) { return false; }) == 1) {
        swap.replacements.push_back(Upper(answer));
        // The answers come commonest first, so stopping here keeps the commonest that work and
        // saves the remaining searches.
        if (swap.replacements.size() == kMaxReplacements) break;
      }
    }
    if (!swap.replacements.empty()) swaps.push_back(std::move(swap));
  }
  return swaps;
}

}  // namespace vantrel
