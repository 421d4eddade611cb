#include "packed_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "entry_summary.h"
#include "file_util.h"
#include "input_file.h"
#include "line_scan.h"
#include "line_text.h"
#include "mapped_file.h"
#include "pod_buffer.h"

namespace vantrel {
namespace {

// The lines of a text taken a piece at a time into one buffer, which they
// stay in: a line may span pieces, and a CR at the end of one piece pairs
// with an LF at the start of the next.
class LineReader {
 public:
  LineReader(size_t sizeHint, int64_t maxEntries, EntrySummary* summary)
      : summary_(summary),
        scan_(summary != nullptr ? LineScan(summary, maxEntries)
                                 : LineScan(&initials_, maxEntries)) {
    // Room for the whole text and a last read that finds its end; room costs
    // memory only where it is written, and the rest is given back at the end.
    text_.ReserveToFill(sizeHint + kLeastPiece);
  }

  // Room for the next piece, at most `most` bytes and at least 4096.
  std::pair<char*, size_t> PieceRoom(size_t most) {
    if (text_.Capacity() - text_.Size() < kLeastPiece) text_.ReserveMore(most);
    const size_t room = std::min(most, text_.Capacity() - text_.Size());
    // The pages the piece is about to fill, resident in one step.
    text_.MakeResident(room);
    return {text_.Data() + text_.Size(), room};
  }

  // Takes the `size` bytes read into the PieceRoom asked for last. Returns
  // false once the text has ended at a byte 0, or when it holds more than
  // maxEntries lines; nothing more is taken then.
  bool Take(size_t size) {
    const char* const piece = text_.Data() + text_.Size();
    const auto* zero = static_cast<const char*>(std::memchr(piece, '\0', size));
    const size_t taken = zero != nullptr ? static_cast<size_t>(zero - piece) : size;
    if (taken > std::numeric_limits<uint32_t>::max() - text_.Size()) {
      throw std::length_error("Dictionary entries exceed 4 GiB");
    }
    text_.SetSize(text_.Size() + taken);
    tooMany_ = !scan_.Feed(text_.Data(), text_.Size());
    return zero == nullptr && !tooMany_;
  }

  bool TooMany() const { return tooMany_; }

  // Ends the text and returns its lines, unless it holds too many.
  EntryList Finish() {
    tooMany_ = tooMany_ || !scan_.Finish(text_.Data(), text_.Size());
    if (tooMany_) return EntryList();
    text_.ShrinkToFit();
    EntryList entries;
    entries.Assign(LineText(std::move(text_), scan_.TakeChunkStarts(),
                            summary_ != nullptr ? summary_->Initials() : initials_));
    return entries;
  }

 private:
  static constexpr size_t kLeastPiece = 4096;

  EntrySummary* summary_;
  InitialStarts initials_;
  LineScan scan_;
  PodBuffer<char> text_;
  bool tooMany_ = false;
};

[[noreturn]] void FailTooMany(const InputFile& file, int32_t maxEntries) {
  throw FileError("Cannot read file " + file.Name() + ": more than " + std::to_string(maxEntries) +
                  " entries");
}

}  // namespace

EntryList ReadPackedLines(InputFile& file, EntrySummary* summary, int32_t maxEntries) {
  constexpr size_t kPiece = size_t{1} << 18;
  LineReader reader(static_cast<size_t>(file.SizeHint()), maxEntries, summary);
  for (;;) {
    const auto [room, size] = reader.PieceRoom(kPiece);
    const size_t got = file.Read(room, size);
    if (got == 0 || !reader.Take(got)) break;
  }
  EntryList entries = reader.Finish();
  if (reader.TooMany()) FailTooMany(file, maxEntries);
  return entries;
}

std::optional<EntryList> MapPackedLines(InputFile& file, int32_t maxEntries) {
  std::shared_ptr<const MappedFile> mapped = MappedFile::Map(file);
  if (mapped == nullptr) return std::nullopt;
  const std::string_view bytes = mapped->Bytes();
  EntryList entries;
  // Too few bytes for too many lines: the lines wait until they are needed.
  if (bytes.size() < static_cast<size_t>(maxEntries)) {
    entries.Assign(LineText(std::move(mapped), bytes));
    return entries;
  }
  // The text ends at its first byte 0, as a read one does.
  InitialStarts initials;
  LineScan scan(&initials, maxEntries);
  if (!scan.FinishAtZero(bytes.data(), bytes.size())) FailTooMany(file, maxEntries);
  entries.Assign(LineText(std::move(mapped), bytes.substr(0, scan.Scanned()),
                          scan.TakeChunkStarts(), initials));
  return entries;
}

}  // namespace vantrel
