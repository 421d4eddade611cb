#include "greatest_word_key.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "line_breaks.h"
#include "packed_entry.h"
#include "sized_run_skip.h"

namespace vantrel {

bool GreatestWordKey::AboveRuns(uint64_t key) {
  // The greatest bound first: the first run that holds a word of the size
  // sets the greatest, and every run below it no longer counts; a run
  // above it that holds none never counts.
  std::sort(runs_.begin(), runs_.end(),
            [](const Run& a, const Run& b) { return a.bound > b.bound; });
  for (const Run& run : runs_) {
    if (run.bound < key) break;
    if (HoldsWordOfSize(run)) {
      Take(run.bound);
      return false;
    }
  }
  Take(key);
  return true;
}

bool GreatestWordKey::HoldsWordOfSize(const Run& run) const {
  const char* const data = text_.data();
  const size_t size = text_.size();
  size_t length = run.length;
  // Many lines at a time up to the next that spells a word of the size,
  // or that is left to be read alone; then that line alone. The line at
  // run.to ends the skip as it ends the run.
  for (size_t start = run.from; start < run.to;) {
    const SizedRunSkip skip = SkipLinesOfOtherSizes(
        text_, start, std::numeric_limits<int32_t>::max(), run.kept, size_, length, true);
    if (skip.next >= run.to) return false;
    start = skip.next;
    length = skip.length;
    const char* const end =
        std::find_if(data + start, data + size, [](char c) { return c == '\n' || c == '\r'; });
    const auto lineEnd = static_cast<size_t>(end - data);
    length = std::min<size_t>(static_cast<unsigned char>(data[start]) & kPrefixMask, length) +
             (lineEnd - start - 1);
    if (length == size_) return true;
    start = lineEnd < size ? StartAfterBreak(data, size, lineEnd) : lineEnd;
  }
  return false;
}

}  // namespace vantrel
