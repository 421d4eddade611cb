#include "entry_summary.h"

namespace vantrel {

std::array<int32_t, 27> EntrySummary::LetterStarts() const {
  std::array<int32_t, 27> starts = starts_;
  for (unsigned slot = lastInitial_ + 1; slot <= '{'; ++slot) starts[slot - 'a'] = count_;
  return starts;
}

}  // namespace vantrel
