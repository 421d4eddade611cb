#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "check.h"
#include "entry_summary.h"
#include "initial_walk.h"
#include "line_breaks.h"
#include "mapped_file.h"
#include "pod_buffer.h"

namespace vantrel {

// The entries of a packed dictionary as its file holds them: its lines, with
// their breaks, in one buffer. A line ends at CR LF, a lone CR or a lone LF;
// every line is an entry, an empty one too, and so is a last line without a
// break.
//
// Where each line starts is worked out for a chunk of kChunk lines when one
// of them is first read alone, and kept in full. A load thus costs one pass
// that counts the lines, notes where each chunk starts and where each
// initial starts (see InitialStarts), a run of lines read in order costs no
// chunk (see ForEach), and a reader of single lines, as a lookup is, pays
// for the chunks it reads.
//
// A text may also wait to be scanned until something needs its lines (see
// Scanned): until then a solve finds the initials it needs by bytes (see
// PlaceOfInitial), and nothing counts the lines.
//
// The bytes never change once given, so copies share them: a buffer of
// their own, or a mapped file.
class LineText {
 public:
  static constexpr size_t kChunk = 4096;
  // The longest run that ForEach reads from its chunk's starts when they are
  // there, rather than from the text.
  static constexpr int32_t kShortRun = 64;

  // `text` holds initials.Count() lines, whose initials start as `initials`
  // tell, and line k * kChunk starts at chunkStarts[k] for every chunk; the
  // text is at most 4 GiB.
  LineText(PodBuffer<char> text, std::vector<uint32_t> chunkStarts, InitialStarts initials);
  // The same over the bytes of a mapped file, `text` a part of them.
  LineText(std::shared_ptr<const MappedFile> file, std::string_view text,
           std::vector<uint32_t> chunkStarts, InitialStarts initials);
  // The lines of `bytes`, a part of a mapped file's, up to their first byte
  // 0, not scanned yet. `bytes` hold fewer than 2^31 - 1 bytes, so that the
  // lines fit an entry list whatever they are.
  LineText(std::shared_ptr<const MappedFile> file, std::string_view bytes);
  // The same over a buffer of their own.
  explicit LineText(PodBuffer<char> bytes);
  // A copy shares the bytes and works out its chunks anew as they are read;
  // a copy of a text not scanned yet is not scanned either.
  LineText(const LineText& other);
  LineText(LineText&&) = default;
  LineText& operator=(LineText&&) = default;

  // Whether the lines are found. Everything that reads lines, counts or
  // where they start finds them first, in one pass over the text; only
  // Bytes, ReadableEnd, SourceUnchanged and the places of the initials do
  // not.
  bool Scanned() const { return scanned_; }

  int32_t Count() const {
    Settle();
    return count_;
  }

  // Line `index`, without its break; requires 0 <= index < Count(). The view
  // stays valid as long as the text.
  std::string_view operator[](int32_t index) const {
    VANTREL_ASSERT(scanned_ && index >= 0 && index < count_);
    const auto i = static_cast<size_t>(index);
    const ChunkStarts& chunk = Chunk(i / kChunk);
    const size_t k = i % kChunk;
    const uint32_t start = chunk.starts[k], next = chunk.starts[k + 1];
    const size_t end =
        chunk.breakBytes != 0 ? next - chunk.breakBytes : LineEndBefore(text_.data(), start, next);
    return std::string_view(text_.data() + start, end - start);
  }

  // Calls f(index, line) for the lines from `begin` to `end` in order, until
  // f returns false; requires 0 <= begin <= end <= Count(). It finds the
  // lines' breaks as it goes, so that a run read once, as a scan reads an
  // initial, costs no chunk of its own. A run of more than kShortRun lines
  // works out no chunk, a shorter one at most that of `begin`: once that one
  // is read, a run from `begin` writes nothing.
  template <typename F>
  void ForEach(int32_t begin, int32_t end, F&& f) const {
    Settle();
    VANTREL_ASSERT(0 <= begin && begin <= end && end <= count_);
    if (begin >= end) return;
    const char* const text = text_.data();
    // A short run, as a lookup walks, within one chunk: its starts tell the
    // lines. A run that starts inside the chunk works the chunk out on its
    // first read, as a single line does: finding where the run starts
    // without it scans from the chunk's start, which costs about as much, on
    // every read.
    const size_t c = static_cast<size_t>(begin) / kChunk;
    if (end - begin <= kShortRun && static_cast<size_t>(end - 1) / kChunk == c &&
        (static_cast<size_t>(begin) % kChunk != 0 || chunks_[c].starts != nullptr) &&
        Chunk(c).breakBytes != 0) {
      const ChunkStarts& chunk = chunks_[c];
      for (auto k = static_cast<size_t>(begin) % kChunk; begin < end; ++begin, ++k) {
        const uint32_t start = chunk.starts[k];
        if (!f(begin,
               std::string_view(text + start, chunk.starts[k + 1] - chunk.breakBytes - start)))
          return;
      }
      return;
    }
    const size_t size = text_.size();
    const char* from = text + StartOf(begin);  // where line i starts
    int32_t i = begin;
    // A line starts after a whole break, so no LF at its start pairs with a
    // CR before it.
    BreakCarry before;
    for (const char* block = from; block < text + size; block += 64) {
      const BlockBreaks breaks =
          BreaksAt(block, std::min<size_t>(64, static_cast<size_t>(text + size - block)), before);
      // An LF that completes a CR LF before the block: the line after starts
      // one byte later.
      from += breaks.pairedLf & 1;
      // Bit b: the break at byte b is a CR LF within the block.
      const uint64_t crLf = breaks.pairedLf >> 1;
      for (uint64_t ends = breaks.ends; ends != 0; ends &= ends - 1) {
        const int bit = std::countr_zero(ends);
        const char* const lineEnd = block + bit;
        if (!f(i, std::string_view(from, static_cast<size_t>(lineEnd - from))) || ++i == end)
          return;
        from = lineEnd + 1 + ((crLf >> bit) & 1);
      }
    }
    // The text's last line, which ends without a break.
    if (i < end) f(i, std::string_view(from, static_cast<size_t>(text + size - from)));
  }

  // The text's bytes, breaks and all.
  std::string_view Text() const {
    Settle();
    return text_;
  }

  // The bytes the text is: Text() once scanned, else the bytes given, of
  // which the text is those before the first byte 0.
  std::string_view Bytes() const { return scanned_ ? text_ : bytes_; }

  // The end of the bytes that may be read past any line's.
  const char* ReadableEnd() const {
    const std::string_view bytes = scanned_ ? text_ : bytes_;
    return bytes.data() + bytes.size();
  }

  // Where line `index` starts in Text(), for 0 <= index < Count().
  size_t StartOf(int32_t index) const;

  // Where the initials of the lines start.
  const InitialStarts& Initials() const {
    Settle();
    return initials_;
  }

  // For a text not scanned yet: where in Bytes() the lines of `letter`
  // ('a' to 'z') start, as Initials() tells, found by bytes.
  InitialWalk::Place PlaceOfInitial(char letter) const;
  // For a text not scanned yet: the lines of `letter`, which
  // PlaceOfInitial found present, run on to `byte`, where a line starts that
  // starts no initial up to `letter`, or where the text ends when
  // `textEnds`. Later places are looked for from there.
  void PassInitialTo(char letter, size_t byte, bool textEnds) const;

  // Whether the bytes are still those of the file they came from: always
  // for bytes read into a buffer, see MappedFile::Unchanged for a mapped
  // file.
  bool SourceUnchanged() const { return file_ == nullptr || file_->Unchanged(); }

 private:
  // Where the lines of a chunk start, lines c * kChunk on, and after them
  // where the next line starts or the text ends. Line k of the chunk runs
  // from starts[k] to LineEndBefore(text, starts[k], starts[k + 1]): to
  // starts[k + 1] - breakBytes when every line of the chunk ends with a
  // break of that many bytes.
  struct ChunkStarts {
    std::unique_ptr<uint32_t[]> starts;
    uint8_t breakBytes = 0;  // 1 or 2, or 0 when the breaks differ
  };

  // Chunk c, worked out on first use.
  const ChunkStarts& Chunk(size_t c) const {
    const ChunkStarts& chunk = chunks_[c];
    return chunk.starts != nullptr ? chunk : BuildChunk(c);
  }

  const ChunkStarts& BuildChunk(size_t c) const;

  void Settle() const {
    if (!scanned_) [[unlikely]]
      ScanLines();
  }
  // Finds the lines of a text not scanned yet.
  void ScanLines() const;

  // What keeps the bytes: a buffer, or a mapped file.
  std::shared_ptr<const PodBuffer<char>> buffer_;
  std::shared_ptr<const MappedFile> file_;
  // A text not scanned yet leaves the lines' members empty until it is, and
  // walks its initials meanwhile. Scanning, and reading, fill them, so a
  // LineText is for one thread at a time, as the rest of a dictionary is.
  std::string_view bytes_;
  mutable bool scanned_ = true;
  mutable std::unique_ptr<InitialWalk> walk_;
  mutable std::string_view text_;
  mutable std::vector<uint32_t> chunkStarts_;
  mutable InitialStarts initials_;
  mutable int32_t count_ = 0;
  // Null for a chunk not read yet.
  mutable std::vector<ChunkStarts> chunks_;
};

}  // namespace vantrel
