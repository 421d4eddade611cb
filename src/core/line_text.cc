#include "line_text.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vantrel {

LineText::LineText(PodBuffer<char> text, std::vector<uint32_t> chunkStarts, int32_t count)
    : text_(std::move(text)),
      chunkStarts_(std::move(chunkStarts)),
      count_(count),
      chunks_(chunkStarts_.size()) {}

const CompactOffsets& LineText::BuildChunk(size_t c) const {
  const size_t lines = std::min(kChunk, static_cast<size_t>(count_) - c * kChunk);
  const char* const text = text_.Data();
  const size_t size = text_.Size();
  // The starts gathered here first, and appended at once: whole blocks of
  // offsets are cheaper to append than one by one.
  uint32_t found[kChunk + 1];
  size_t count = 0;
  size_t at = chunkStarts_[c];
  found[count++] = static_cast<uint32_t>(at);
  // A chunk starts right after a whole break, so no LF at its start pairs
  // with a CR before it.
  bool crBefore = false;
  while (count <= lines && at < size) {
    const size_t n = std::min<size_t>(64, size - at);
    for (uint64_t ends = BreaksAt(text + at, n, crBefore).ends; ends != 0 && count <= lines;
         ends &= ends - 1) {
      const size_t end = at + static_cast<size_t>(std::countr_zero(ends));
      const bool crLf = text[end] == '\r' && end + 1 < size && text[end + 1] == '\n';
      found[count++] = static_cast<uint32_t>(end + 1 + crLf);
    }
    at += n;
  }
  // The text's last line may end without a break.
  if (count <= lines) found[count++] = static_cast<uint32_t>(size);
  CompactOffsets& starts = chunks_[c];
  starts.Reserve(count);
  starts.Append(found, count);
  return starts;
}

size_t LineText::StartOf(int32_t index) const {
  const size_t c = static_cast<size_t>(index) / kChunk;
  const size_t k = static_cast<size_t>(index) % kChunk;
  if (chunks_[c].Size() != 0 || k == 0) return k == 0 ? chunkStarts_[c] : chunks_[c][k];
  // Past the chunk's first k lines, without building the chunk.
  size_t start = chunkStarts_[c];
  ForEach(static_cast<int32_t>(index - k), index, [&](int32_t, std::string_view line) {
    start = static_cast<size_t>(line.data() + line.size() - text_.Data());
    return true;
  });
  const char* const text = text_.Data();
  return start + 1 + (text[start] == '\r' && start + 1 < text_.Size() && text[start + 1] == '\n');
}

size_t LineText::HeapBytes() const {
  size_t bytes = text_.Capacity() + chunkStarts_.capacity() * sizeof(uint32_t) +
                 chunks_.capacity() * sizeof(CompactOffsets);
  for (const CompactOffsets& chunk : chunks_) bytes += chunk.HeapBytes();
  return bytes;
}

}  // namespace vantrel
