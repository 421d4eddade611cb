#pragma once

#include <string>
#include <vector>

#include "dic.h"

namespace vantrel {

// Every solution of the puzzle `rows` over the words of `dic` (loaded), in
// the order the search finds them, each as its words in capitals. The search
// covers 5 x 5 puzzles; for other sizes there are none yet.
std::vector<std::vector<std::string>> AllSolutions(const std::vector<std::string>& rows, TDic& dic);

}  // namespace vantrel
