#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzle.h"

namespace vantrel {

// The puzzle that `text` gives as N comma-separated rows of N capitals A to
// Z, top row first, N from 3 to 8 ("ABGTW,UARLP,APTLA,SIILC,PESHN"), else
// nullopt; then `fault`, when given, says what is wrong, such as "row 2 has
// 4 letters".
std::optional<tgrid> ParseRows(std::string_view text, std::string* fault = nullptr);

// What ParseRows wants of `text`: "five rows of five capitals A to Z
// separated by commas" when its first row has 3 to 8 characters, the size
// that the first row sets; a rule for every size otherwise.
std::string RowsWanted(std::string_view text);

// The rows joined by commas, as ParseRows reads them.
std::string JoinRows(const tgrid& rows);

// "three" to "eight" for the puzzle sizes.
std::string SizeName(int size);

}  // namespace vantrel
