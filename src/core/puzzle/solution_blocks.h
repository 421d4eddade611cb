#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrel {

// Solution blocks found by one search, handed over many at a time, as the
// indexes of their words among the candidates, with each candidate's line:
// its word and a line feed, rendered once for the whole search. The views
// stay valid only during the call they are passed to.
struct SolutionBlocks {
  int size = 0;  // words per block: the puzzle's size
  size_t count = 0;
  // Block b's word at level n (0-based) is candidate chosen[b * size + n].
  const int32_t* chosen = nullptr;
  // Candidate i's line is text[lineStart[i], lineStart[i + 1]); at least
  // kReadable bytes can be read from the start of any line, so that a short
  // line can be copied in one fixed-size move.
  const char* text = nullptr;
  const uint32_t* lineStart = nullptr;
  size_t longestLine = 0;  // the bytes of the longest line
  // The bytes of every line where all have as many, else 0: line i then
  // starts at text + i * lineSize.
  size_t lineSize = 0;

  static constexpr size_t kReadable = 16;

  std::string_view Line(int32_t candidate) const {
    const uint32_t begin = lineStart[candidate];
    return {text + begin, lineStart[candidate + 1] - begin};
  }
};

// Receives the blocks of a search, in the order found.
class SolutionBlockSink {
 public:
  virtual ~SolutionBlockSink() = default;
  virtual void AddSolutionBlocks(const SolutionBlocks& blocks) = 0;
};

}  // namespace vantrel
