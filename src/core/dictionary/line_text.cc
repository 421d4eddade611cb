#include "line_text.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "line_scan.h"

namespace vantrel {

LineText::LineText(PodBuffer<char> text, std::vector<uint32_t> chunkStarts, InitialStarts initials)
    : buffer_(std::make_shared<const PodBuffer<char>>(std::move(text))),
      text_(buffer_->Data(), buffer_->Size()),
      chunkStarts_(std::move(chunkStarts)),
      initials_(initials),
      count_(initials.Count()),
      chunks_(chunkStarts_.size()) {}

LineText::LineText(std::shared_ptr<const MappedFile> file, std::string_view text,
                   std::vector<uint32_t> chunkStarts, InitialStarts initials)
    : file_(std::move(file)),
      text_(text),
      chunkStarts_(std::move(chunkStarts)),
      initials_(initials),
      count_(initials.Count()),
      chunks_(chunkStarts_.size()) {}

LineText::LineText(std::shared_ptr<const MappedFile> file, std::string_view bytes)
    : file_(std::move(file)), bytes_(bytes), scanned_(false) {
  VANTREL_ASSERT(bytes.size() < std::numeric_limits<int32_t>::max());
}

LineText::LineText(PodBuffer<char> bytes)
    : buffer_(std::make_shared<const PodBuffer<char>>(std::move(bytes))),
      bytes_(buffer_->Data(), buffer_->Size()),
      scanned_(false) {
  VANTREL_ASSERT(bytes_.size() < std::numeric_limits<int32_t>::max());
}

LineText::LineText(const LineText& other)
    : buffer_(other.buffer_),
      file_(other.file_),
      bytes_(other.bytes_),
      scanned_(other.scanned_),
      text_(other.text_),
      chunkStarts_(other.chunkStarts_),
      initials_(other.initials_),
      count_(other.count_),
      chunks_(chunkStarts_.size()) {}

void LineText::ScanLines() const {
  // Fewer bytes than an entry list's most lines: the count cannot pass it.
  InitialStarts initials;
  LineScan scan(&initials, std::numeric_limits<int32_t>::max());
  const bool taken = scan.FinishAtZero(bytes_.data(), bytes_.size());
  VANTREL_ASSERT(taken);
  text_ = bytes_.substr(0, scan.Scanned());
  chunkStarts_ = scan.TakeChunkStarts();
  initials_ = initials;
  count_ = initials.Count();
  chunks_ = std::vector<ChunkStarts>(chunkStarts_.size());
  walk_.reset();
  scanned_ = true;
}

InitialWalk::Place LineText::PlaceOfInitial(char letter) const {
  VANTREL_ASSERT(!scanned_);
  if (walk_ == nullptr) walk_ = std::make_unique<InitialWalk>(bytes_);
  return walk_->Find(letter);
}

void LineText::PassInitialTo(char letter, size_t byte, bool textEnds) const {
  VANTREL_ASSERT(!scanned_ && walk_ != nullptr);
  walk_->PassTo(letter, byte, textEnds);
}

const LineText::ChunkStarts& LineText::BuildChunk(size_t c) const {
  const size_t lines = std::min(kChunk, static_cast<size_t>(count_) - c * kChunk);
  const char* const text = text_.data();
  const size_t size = text_.size();
  auto found = std::make_unique_for_overwrite<uint32_t[]>(lines + 1);
  size_t count = 0;
  size_t at = chunkStarts_[c];
  found[count++] = static_cast<uint32_t>(at);
  // A chunk starts right after a whole break, so no LF at its start pairs
  // with a CR before it.
  BreakCarry before;
  size_t crLfs = 0;  // breaks of two bytes
  while (count <= lines && at < size) {
    const size_t n = std::min<size_t>(64, size - at);
    for (uint64_t ends = BreaksAt(text + at, n, before).ends; ends != 0 && count <= lines;
         ends &= ends - 1) {
      const size_t end = at + static_cast<size_t>(std::countr_zero(ends));
      found[count++] = static_cast<uint32_t>(StartAfterBreak(text, size, end));
      crLfs += found[count - 1] - end == 2;
    }
    at += n;
  }
  // The text's last line may end without a break.
  const bool allBroken = count > lines;
  if (!allBroken) found[count++] = static_cast<uint32_t>(size);
  ChunkStarts& chunk = chunks_[c];
  chunk.starts = std::move(found);
  chunk.breakBytes = !allBroken ? 0 : crLfs == lines ? 2 : crLfs == 0 ? 1 : 0;
  return chunk;
}

size_t LineText::StartOf(int32_t index) const {
  Settle();
  const size_t c = static_cast<size_t>(index) / kChunk;
  const size_t k = static_cast<size_t>(index) % kChunk;
  if (k == 0) return chunkStarts_[c];
  if (chunks_[c].starts != nullptr) return chunks_[c].starts[k];
  // The k-th line start past the chunk's first, without building the chunk:
  // whole blocks of 64 bytes only count theirs. The chunk starts right after
  // a whole break, so no LF at its start pairs with a CR before it, and its
  // own start is not counted.
  const char* const text = text_.data();
  const size_t size = text_.size();
  BreakCarry before;
  size_t left = k;  // line starts still to pass, the line's own included
  for (size_t at = chunkStarts_[c];; at += 64) {
    VANTREL_ASSERT(at < size);
    uint64_t starts = BreaksAt(text + at, std::min<size_t>(64, size - at), before).starts;
    const auto found = static_cast<size_t>(std::popcount(starts));
    if (left > found) {
      left -= found;
      continue;
    }
    for (; left > 1; --left) starts &= starts - 1;
    return at + static_cast<size_t>(std::countr_zero(starts));
  }
}

}  // namespace vantrel
