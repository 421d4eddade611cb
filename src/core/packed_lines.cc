#include "packed_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "compact_offsets.h"
#include "entry_summary.h"
#include "file_util.h"
#include "input_file.h"
#include "pod_buffer.h"
#include "summary_batch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {
namespace {

// Bit i of a mask stands for byte i of a block of 64.
struct BreakMasks {
  uint64_t lf = 0;
  uint64_t cr = 0;
};

// The CRs and LFs among the 64 bytes at `p`, of which `n` are there.
BreakMasks MasksAt(const char* p, size_t n) {
  BreakMasks m;
  size_t i = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; i < 64; i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      m.lf |=
          static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf))))
          << i;
      m.cr |=
          static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, cr))))
          << i;
    }
    return m;
  }
#endif
  for (; i < n; ++i) {
    m.lf |= static_cast<uint64_t>(p[i] == '\n') << i;
    m.cr |= static_cast<uint64_t>(p[i] == '\r') << i;
  }
  return m;
}

// The breaks in a block: the CRs and the LFs that end lines, and the LFs
// right after a CR, which belong to the CR's break.
struct BlockBreaks {
  uint64_t ends = 0;
  uint64_t pairedLf = 0;
};

// The breaks in the block of `n` bytes at `p`. `crBefore` tells whether the
// byte before the block is a CR, and is set for the next block.
BlockBreaks BreaksAt(const char* p, size_t n, bool& crBefore) {
  const BreakMasks m = MasksAt(p, n);
  BlockBreaks b;
  b.pairedLf = m.lf & ((m.cr << 1) | static_cast<uint64_t>(crBefore));
  b.ends = (m.lf & ~b.pairedLf) | m.cr;
  crBefore = (m.cr >> (n - 1)) & 1;
  return b;
}

// Splits text handed over in pieces into entries, writing each line's bytes
// straight into the final buffer: a line may span pieces, and a CR at the end
// of one piece pairs with an LF at the start of the next.
class LineSplitter {
 public:
  LineSplitter(size_t sizeHint, int64_t maxEntries, EntrySummary* summary)
      : maxEntries_(maxEntries), summary_(summary) {
    // Room for the largest list the text can hold, and for its last piece
    // (see PieceRoom); it costs memory only where it is written, and the rest
    // is given back at the end.
    bytes_.ReserveToFill(sizeHint + kGap + kLeastPiece + kAfter);
    offsets_.Reserve(sizeHint / 2 + 2);
    offsets_.Push(0);
  }

  // Room for a piece of at most `most` bytes, at least 4096, inside the
  // entries' buffer: 16 bytes past what the split has written, so that its
  // moves of 16 bytes never reach bytes not yet split, and followed by 16
  // readable bytes. A piece read there needs no buffer of its own, and its
  // pages are those the entries are about to fill.
  std::pair<char*, size_t> PieceRoom(size_t most) {
    if (bytes_.Capacity() - bytes_.Size() < kGap + kLeastPiece + kAfter) {
      bytes_.ReserveMore(kGap + most + kAfter);
    }
    const size_t room = std::min(most, bytes_.Capacity() - bytes_.Size() - kGap - kAfter);
    return {bytes_.Data() + bytes_.Size() + kGap, room};
  }

  // Takes the next piece, which must be followed by 16 readable bytes: one
  // from outside, or one in the PieceRoom asked for last.
  // Returns false once the text has ended at a byte 0, or when it holds more
  // than maxEntries lines; nothing more is taken then.
  bool Feed(std::string_view piece) {
    const size_t zero = piece.find('\0');
    const bool ended = zero != std::string_view::npos;
    piece = piece.substr(0, zero);
    if (piece.empty()) return !ended;
    // Room for the whole piece, so that the loop below need not check. The
    // loop keeps its state in locals: every byte it writes might otherwise
    // change the members, as far as the compiler knows.
    bytes_.ReserveMore(piece.size() + 16);
    // The bytes about to be written, resident in one step.
    bytes_.MakeResident(piece.size());
    char* const out = bytes_.Data();
    char* to = out + bytes_.Size();
    const char* const in = piece.data();
    const char* const pieceEnd = in + piece.size() + 16;
    const char* from = in;  // where the line being read starts in the piece
    // Where the lines found end in bytes_, handed on in batches of many
    // blocks, so that the summary and the offsets take long runs at once.
    uint32_t lineEnds[kBatch];
    size_t count = 0;
    for (size_t block = 0; block < piece.size(); block += 64) {
      const size_t n = std::min<size_t>(64, piece.size() - block);
      const char* const blockIn = in + block;
      const BlockBreaks breaks = BreaksAt(blockIn, n, crBefore_);
      // An LF that completes the CR LF before the block: that CR ended a
      // line, so the next one starts here, and one byte later.
      from += breaks.pairedLf & 1;
      // Bit b: the break at byte b is a CR LF within the block.
      const uint64_t crLf = breaks.pairedLf >> 1;
      for (uint64_t ends = breaks.ends; ends != 0; ends &= ends - 1) {
        const int bit = std::countr_zero(ends);
        const char* const lineEnd = blockIn + bit;
        const auto length = static_cast<size_t>(lineEnd - from);
        // The line lies inside the piece, which 16 readable bytes follow, and
        // the entries have room for 16 bytes more: it is copied in moves of
        // 16, without a call that would make the loop keep its state in
        // memory.
        std::memcpy(to, from, 16);
        for (size_t done = 16; done < length; done += 16) {
          std::memcpy(to + done, from + done, 16);
        }
        to += length;
        lineEnds[count++] = static_cast<uint32_t>(to - out);
        from = lineEnd + 1 + ((crLf >> bit) & 1);
      }
      CheckSize(static_cast<size_t>(to - out));
      if (count > kBatch - 64 || block + 64 >= piece.size()) {
        bytes_.SetSize(static_cast<size_t>(to - out));
        if (count > 0 && !EndLines(lineEnds, count)) return false;
        count = 0;
      }
    }
    const char* const end = in + piece.size();
    if (from < end) {
      // A piece in the entries' buffer may lie less than the rest of the
      // line past `to`.
      const auto rest = static_cast<size_t>(end - from);
      if (rest <= 16 && pieceEnd - from >= 16) {
        std::memcpy(to, from, 16);
      } else {
        std::memmove(to, from, rest);
      }
      to += end - from;
      CheckSize(static_cast<size_t>(to - out));
      bytes_.SetSize(static_cast<size_t>(to - out));
    }
    return !ended;
  }

  bool TooMany() const { return tooMany_; }

  // Ends the text: a last line without a break counts too.
  void End() {
    const auto end = static_cast<uint32_t>(bytes_.Size());
    if (end > lineBegin_) EndLines(&end, 1);
  }

  // The entries read; requires End() and !TooMany().
  EntryList Finish() {
    bytes_.ShrinkToFit();
    offsets_.ShrinkToFit();
    EntryList entries;
    entries.Assign(std::move(bytes_), std::move(offsets_));
    return entries;
  }

 private:
  static constexpr size_t kBatch = 1024;
  // A piece in the entries' buffer: the bytes between it and the split's
  // end, the readable bytes after it, and the least room it is given.
  static constexpr size_t kGap = 16, kAfter = 16, kLeastPiece = 4096;
  static constexpr size_t kOffsetsAhead = size_t{64} << 10;
  static_assert(kBatch <= SummaryBatch::kMaxEntries);

  static void CheckSize(size_t size) {
    if (size > std::numeric_limits<uint32_t>::max()) {
      throw std::length_error("Dictionary entries exceed 4 GiB");
    }
  }

  // Ends the `count` lines that end at `ends` in bytes_; false when that
  // makes more than maxEntries, and then ends only those up to the limit.
  bool EndLines(const uint32_t* ends, size_t count) {
    const auto room = static_cast<size_t>(maxEntries_ - static_cast<int64_t>(offsets_.Size() - 1));
    const size_t taken = std::min(count, room);
    if (summary_ != nullptr &&
        !summary_->AddBatch(SummaryBatch::Of(bytes_.Data(), lineBegin_, ends, taken), taken)) {
      summary_->AddAll(bytes_.Data(), lineBegin_, ends, taken);
    }
    // The offsets' room made resident a stretch ahead of them.
    if (offsets_.Size() + taken > offsetsResident_) {
      offsets_.MakeResident(kOffsetsAhead);
      offsetsResident_ = offsets_.Size() + kOffsetsAhead;
    }
    offsets_.Append(ends, taken);
    if (taken > 0) lineBegin_ = ends[taken - 1];
    tooMany_ = taken < count;
    return !tooMany_;
  }

  int64_t maxEntries_;
  EntrySummary* summary_;
  PodBuffer<char> bytes_;
  CompactOffsets offsets_;
  size_t offsetsResident_ = 0;  // how many offsets the resident room holds
  uint32_t lineBegin_ = 0;      // where the line being read starts in bytes_
  bool crBefore_ = false;       // the last byte taken is a CR
  bool tooMany_ = false;
};

}  // namespace

EntryList ReadPackedLines(InputFile& file, EntrySummary* summary, int32_t maxEntries) {
  constexpr size_t kPiece = size_t{1} << 18;
  LineSplitter splitter(static_cast<size_t>(file.SizeHint()), maxEntries, summary);
  for (;;) {
    const auto [room, size] = splitter.PieceRoom(kPiece);
    const size_t got = file.Read(room, size);
    if (got == 0 || !splitter.Feed(std::string_view(room, got))) break;
  }
  if (!splitter.TooMany()) splitter.End();
  if (splitter.TooMany()) {
    throw FileError("Cannot read file " + file.Name() + ": more than " +
                    std::to_string(maxEntries) + " entries");
  }
  return splitter.Finish();
}

EntryList SplitPackedLines(std::string_view text) {
  std::string copy(text);
  copy.append(16, '\0');
  LineSplitter splitter(text.size(), std::numeric_limits<int32_t>::max(), nullptr);
  splitter.Feed(std::string_view(copy.data(), text.size()));
  splitter.End();
  return splitter.Finish();
}

}  // namespace vantrel
