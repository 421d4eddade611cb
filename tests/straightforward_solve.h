#pragma once

// The puzzle solved the plain way, at any size, for the tests that hold the
// fast candidate scan and search against it: every word of the list tried
// against the rows, and a search that copies the grid at every level and
// marks the cells a word uses with a blank.

#include <set>
#include <string>
#include <vector>

#include "puzzle.h"
#include "sorted_string_list.h"

namespace vantrel {

// The words of a plain text as the import reads it: each line lower-cased in
// ASCII, every run of the letters a to z a word.
inline std::set<std::string> WordsOfText(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char byte : text + '\n') {
    const char c = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : byte;
    if (c >= 'a' && c <= 'z') {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

// The words of `words` (lower case) that take one letter from each row of
// `rows`, in capitals, in alphabetical order.
inline std::vector<std::string> StraightforwardCandidates(const std::set<std::string>& words,
                                                          const tgrid& rows) {
  std::vector<std::string> candidates;
  for (const std::string& word : words) {
    if (word.size() != rows.size()) continue;
    std::string capitals;
    for (size_t row = 0; row < rows.size(); ++row) {
      const char capital = static_cast<char>(word[row] - ('a' - 'A'));
      if (rows[row].find(capital) == std::string::npos) break;
      capitals += capital;
    }
    if (capitals.size() == rows.size()) candidates.push_back(capitals);
  }
  return candidates;
}

// Every block of the puzzle among `candidates`, in the order found: level n
// scans the list from its start for the run of its initial, sets the grid
// back to its entry copy before each word, and marks in rows 2 to N the
// first unused cell that holds the word's letter. `chosen` (one entry a
// level) ends as the words the levels accepted last.
inline std::vector<TSolutionWords> StraightforwardSolutions(const tgrid& puzzle,
                                                            const SortedStringList& candidates,
                                                            TSolutionWords& chosen) {
  const int size = puzzle.Size();
  std::vector<TSolutionWords> blocks;
  tgrid grid = puzzle;
  auto solveLevel = [&](auto& self, int n) -> void {
    if (n == size) {
      blocks.push_back(chosen);
      return;
    }
    const tgrid entryCopy = grid;
    const char initial = grid[0][n];
    int32_t i = 0;
    while (i < candidates.Count() && candidates[i][0] != initial) ++i;
    for (; i < candidates.Count() && candidates[i][0] == initial; ++i) {
      const std::string& word = candidates[i];
      grid = entryCopy;
      bool accepted = word.size() >= puzzle.size();
      for (int row = 1; row < size && accepted; ++row) {
        const size_t cell = grid[row].find(word[row]);
        accepted = cell != std::string::npos;
        if (accepted) grid[row][cell] = ' ';
      }
      if (accepted) {
        chosen[n] = word;
        self(self, n + 1);
      }
    }
    grid = entryCopy;
  };
  solveLevel(solveLevel, 0);
  return blocks;
}

// What `vantrel-cli solve --rows` prints for `rows` over `words`.
inline std::string StraightforwardSolve(const std::set<std::string>& words, const tgrid& rows) {
  SortedStringList candidates;
  std::string out;
  for (const std::string& word : StraightforwardCandidates(words, rows)) {
    candidates.Add(word);
    out += word + "\n";
  }
  out += "The \"Possible words\" list has " + std::to_string(candidates.Count()) + " words\n";
  TSolutionWords chosen(rows.Size());
  for (const TSolutionWords& block : StraightforwardSolutions(rows, candidates, chosen)) {
    out += "\nSolution!\n";
    for (const std::string& word : block) out += word + "\n";
  }
  return out;
}

}  // namespace vantrel
