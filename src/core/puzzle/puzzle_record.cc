/*
 * Tests a puzzle record in a fixed order and gives the first broken rule as text. The shape of the
 * rows comes first, since their number sets the size that the answer is measured against; then
 * come the answer, the counts and the texts. The comparison of letters indexes into each word by
 * row number, so it runs only once rows and words are known to be square. The level and the seed
 * are not tested.
 */
#include "puzzle_record.h"

#include <algorithm>

#include "utf8_text.h"

namespace vantrel {
namespace {

bool IsCapitals(const std::string& text, size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Whether `words` take, row by row, exactly the letters of `rows`: each word
// one letter of each row, every cell once.
bool WordsCoverRows(const std::vector<std::string>& rows, const std::vector<std::string>& words) {
  for (size_t row = 0; row < rows.size(); ++row) {
    std::string used;
    for (const std::string& word : words) used += word[row];
    std::string letters = rows[row];
    std::sort(used.begin(), used.end());
    std::sort(letters.begin(), letters.end());
    // With both sides sorted, the order within a row does not matter but repeats do: for a row
    // "AAB", words that give A, B and B compare "ABB" with "AAB" and fail.
    if (used != letters) return false;
  }
  return true;
}

}  // namespace

std::string CheckRecord(const PuzzleRecord& record) {
  const size_t size = record.Size();
  if (size < kMinRecordSize || size > kMaxRecordSize ||
      !std::all_of(record.rows.begin(), record.rows.end(),
                   [size](const std::string& row) { return IsCapitals(row, size); })) {
    return "the rows must be 3 to 8 rows of as many letters A to Z, separated by commas";
  }
  if (!record.words.empty()) {
    if (record.words.size() != size ||
        !std::all_of(record.words.begin(), record.words.end(),
                     [size](const std::string& word) { return IsCapitals(word, size); })) {
      return "the answer must be " + std::to_string(size) + " words of " + std::to_string(size) +
             " letters";
    }
    if (!WordsCoverRows(record.rows, record.words)) {
      return "the answer does not use every letter of the rows once, one from each row";
    }
  }
  // An unknown count passes, and so does zero.
  if (record.candidates && *record.candidates < 0) return "the candidate count is negative";
  if (record.solutions && *record.solutions < 0) return "the solution count is negative";
  if (!IsOneLineText(record.clue)) return "the clue is not one line of UTF-8 text";
  if (!IsOneLineText(record.title)) return "the title is not one line of UTF-8 text";
  return "";
}

}  // namespace vantrel
