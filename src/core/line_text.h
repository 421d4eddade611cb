#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compact_offsets.h"
#include "line_breaks.h"
#include "pod_buffer.h"

namespace vantrel {

// The entries of a packed dictionary as its file holds them: its lines, with
// their breaks, in one buffer. A line ends at CR LF, a lone CR or a lone LF;
// every line is an entry, an empty one too, and so is a last line without a
// break.
//
// Where each line starts is worked out for a chunk of kChunk lines when the
// chunk is first read, and kept in about a byte a line (see CompactOffsets).
// A load thus costs one pass that counts the lines and notes where each
// chunk starts, and a reader pays for the chunks it reads: a solve reads
// the chunks of five initials.
class LineText {
 public:
  static constexpr size_t kChunk = 4096;

  // `text` holds `count` lines, and line k * kChunk starts at chunkStarts[k]
  // for every chunk; the text is at most 4 GiB.
  LineText(PodBuffer<char> text, std::vector<uint32_t> chunkStarts, int32_t count);

  int32_t Count() const { return count_; }

  // Line `index`, without its break; requires 0 <= index < Count(). The view
  // stays valid as long as the text.
  std::string_view operator[](int32_t index) const {
    const auto i = static_cast<size_t>(index);
    const CompactOffsets& starts = Chunk(i / kChunk);
    const size_t k = i % kChunk;
    const uint32_t start = starts[k];
    const size_t end = LineEndBefore(text_.Data(), start, starts[k + 1]);
    return std::string_view(text_.Data() + start, end - start);
  }

  // The text's bytes, breaks and all.
  std::string_view Text() const { return std::string_view(text_.Data(), text_.Size()); }

  // Where the lines of chunk c start, lines c * kChunk on, and after them
  // where the next line starts or the text ends; worked out on first use.
  // Line k of the chunk runs from starts[k] to LineEndBefore(text, starts[k],
  // starts[k + 1]).
  const CompactOffsets& Chunk(size_t c) const {
    const CompactOffsets& starts = chunks_[c];
    return starts.Size() != 0 ? starts : BuildChunk(c);
  }

  size_t HeapBytes() const;

 private:
  const CompactOffsets& BuildChunk(size_t c) const;

  PodBuffer<char> text_;
  std::vector<uint32_t> chunkStarts_;
  int32_t count_;
  // Empty for a chunk not read yet. Reading fills them, so a LineText is for
  // one thread at a time, as the rest of a dictionary is.
  mutable std::vector<CompactOffsets> chunks_;
};

}  // namespace vantrel
