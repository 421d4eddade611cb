/*
 * Turns comma-separated text into a puzzle grid and back, and words the messages about such text.
 * Parsing takes the size from the first row, holds the number of rows and the length of each later
 * row to it, and stops at the first fault. The description of the wanted text reads the size from
 * the first row too, so both mean the same puzzle size.
 */
#include "puzzle_rows.h"

#include <vector>

namespace vantrel {
namespace {

// `text` cut at every `separator`, empty parts kept.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  for (size_t end; (end = text.find(separator, begin)) != std::string_view::npos; begin = end + 1) {
    parts.push_back(text.substr(begin, end - begin));
  }
  // What follows the last separator is a part even when empty, so there is at least one part,
  // which ParseRows needs for parts[0]: "ABC," gives "ABC" and "".
  parts.push_back(text.substr(begin));
  return parts;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::optional<tgrid> ParseRows(std::string_view text, std::string* fault) {
  const auto reject = [fault](std::string why) -> std::optional<tgrid> {
    if (fault != nullptr) *fault = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string_view> parts = SplitAt(text, ',');
  const int size = static_cast<int>(parts[0].size());
  if (!IsPuzzleSize(size)) {
    return reject("row 1 has " + std::to_string(size) + " characters; a puzzle is 3 x 3 to 8 x 8");
  }
  // For "ABC,DEF" the first row asks for 3 rows and there are 2, so the fault is "it has 2 rows,
  // not 3".
  if (parts.size() != parts[0].size()) {
    return reject("it has " + std::to_string(parts.size()) +
                  (parts.size() == 1 ? " row" : " rows") + ", not " + std::to_string(size));
  }
  tgrid rows(size);
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string row = std::to_string(i + 1);
    if (parts[i].size() != parts[0].size()) {
      return reject("row " + row + " has " + std::to_string(parts[i].size()) +
                    " characters, row 1 has " + std::to_string(size));
    }
    for (const char c : parts[i]) {
      if (!IsCapital(c))
        return reject("row " + row + " holds " + std::string(1, c) + ", not a capital A to Z");
    }
    rows[i] = std::string(parts[i]);
  }
  return rows;
}

std::string RowsWanted(std::string_view text) {
  // Without a comma, find gives npos and the whole text counts as the first row.
  const int size = static_cast<int>(text.substr(0, text.find(',')).size());
  if (!IsPuzzleSize(size)) {
    return "three to eight rows of as many capitals A to Z each, separated by commas";
  }
  return SizeName(size) + " rows of " + SizeName(size) + " capitals A to Z separated by commas";
}

std::string JoinRows(const tgrid& rows) {
  std::string text;
  for (size_t i = 0; i < rows.size(); ++i) text += (i == 0 ? "" : ",") + rows[i];
  return text;
}

std::string SizeName(int size) {
  static const char* const kNames[] = {"three", "four", "five", "six", "seven", "eight"};
  return IsPuzzleSize(size) ? kNames[size - kMinPuzzleSize] : std::to_string(size);
}

}  // namespace vantrel
