#pragma once

#include <string>
#include <vector>

#include "dic.h"

namespace vantrel {

// Every solution of the puzzle `rows` over the words of `dic` (loaded), in
// the order the search finds them, each as its words in capitals. `rows`
// must be N rows of N capitals A to Z, N from 3 to 8.
std::vector<std::vector<std::string>> AllSolutions(const std::vector<std::string>& rows, TDic& dic);

}  // namespace vantrel
