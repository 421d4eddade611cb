#include "greatest_word_key.h"

#include <algorithm>

#include "line_breaks.h"
#include "packed_entry.h"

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
  size_t length = run.length;
  for (size_t at = run.from; at < run.to;) {
    const char* const end =
        std::find_if(data + at, data + text_.size(), [](char c) { return c == '\n' || c == '\r'; });
    const auto lineEnd = static_cast<size_t>(end - data);
    const size_t count = static_cast<unsigned char>(data[at]) & kPrefixMask;
    length = std::min(count, length) + (lineEnd - at - 1);
    if (length == size_) return true;
    at = lineEnd < text_.size() ? StartAfterBreak(data, text_.size(), lineEnd) : lineEnd;
  }
  return false;
}

}  // namespace vantrel
