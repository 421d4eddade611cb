#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "line_breaks.h"

namespace vantrel {

class EntrySummary;
class InitialStarts;

// Counts the lines of a packed dictionary's text as it arrives, notes where
// every LineText::kChunk-th line starts, and gives an EntrySummary, or only
// InitialStarts, what it would take from the lines one by one. It works on
// masks of 64 bytes at a time: the counts come from the masks of the lines'
// first bytes, and only lines that may start an initial, or that may be
// longer than the longest so far, are looked at one by one. A scan of the
// initials first tries a whole stretch of kStretch bytes, then each block of
// a stretch it cannot pass over, with byte compares alone: most of a list
// only adds to the count.
class LineScan {
 public:
  // `summary` may be null; the scan then only counts.
  LineScan(EntrySummary* summary, int64_t maxEntries)
      : summary_(summary), maxEntries_(maxEntries) {}
  // Gathers only where the initials start, which costs a sixth of the
  // whole summary: the flags and lengths of the lines are not looked at.
  LineScan(InitialStarts* initials, int64_t maxEntries)
      : initials_(initials), maxEntries_(maxEntries) {}

  // Takes text[0, size), which holds the text taken before: scans what can
  // be scanned before more arrives. Returns false once the text holds more
  // than maxEntries lines, and takes nothing more then.
  bool Feed(const char* text, size_t size);

  // Takes the whole text, text[0, size), and ends it; false as for Feed.
  bool Finish(const char* text, size_t size);

  // The same for a scan that took nothing yet, of a text that ends at its
  // first byte 0, or at `size` when there is none. Scanned() then tells
  // where it ended.
  bool FinishAtZero(const char* text, size_t size);

  // The bytes of the text scanned: once finished, its length.
  size_t Scanned() const { return state_.scanned; }

  int32_t Count() const { return static_cast<int32_t>(state_.count); }
  std::vector<uint32_t> TakeChunkStarts() { return std::move(chunkStarts_); }

  // A scan of the initials passes over this many bytes at a time where no
  // line among them starts an initial or a chunk.
  static constexpr size_t kStretch = 1024;

 private:
  // Where the scan is, kept in a local while it runs: any byte written
  // through a pointer might otherwise change a member, as far as the
  // compiler knows.
  struct State {
    int64_t count = 0;               // lines found
    size_t scanned = 0;              // bytes scanned
    BreakCarry before = kTextStart;  // the byte before the next block
    size_t lastStart = 0;            // where the last line found starts, when count > 0
    int64_t nextChunk = 0;           // the first line of the next chunk
  };

  // What a scan gathers besides the count and the chunks.
  enum class Gather { kCount, kInitials, kSummary };

  // Feed, or Finish when `finish`, with vectors of kVectorBytes where a scan
  // of the initials passes over stretches; inlined into a copy for each kind
  // of processor (see line_scan.cc).
  template <size_t kVectorBytes>
  bool ScanWith(bool finish, const char* text, size_t size);
  bool Scan(bool finish, const char* text, size_t size);
  bool ScanWithPopcnt(bool finish, const char* text, size_t size);
  bool ScanForV3(bool finish, const char* text, size_t size);
  using ScanCopy = bool (LineScan::*)(bool finish, const char* text, size_t size);
  // The copy for this processor.
  static ScanCopy PickScan();

  // Scans the block of `n` bytes at s.scanned, of a text of which `size`
  // bytes are there.
  template <Gather kGather>
  bool Block(State& s, const char* text, size_t n, size_t size);
  // For a scan of the initials: adds the lines of the kBytes at s.scanned
  // to the count, and moves past them, when none of them may start an
  // initial or a chunk and, for a text that ends at a 0, none is a 0.
  template <size_t kBytes, size_t kVectorBytes>
  bool PassOver(State& s, const char* text);
  // Scans every block that can be scanned before more arrives, with
  // vectors of kVectorBytes where it passes over a stretch. A text that ends
  // at a 0 (see FinishAtZero) gets `size` cut there.
  template <Gather kGather, size_t kVectorBytes>
  bool Blocks(State& s, const char* text, size_t& size);
  // Scans the rest of a text that ends at `size`.
  template <Gather kGather, size_t kVectorBytes>
  bool End(State& s, const char* text, size_t size);
  // Gives the summary the length of the word of the line from `start` to
  // `next`, where the line after it starts.
  void TakeLength(const char* text, size_t start, size_t next);

  EntrySummary* summary_ = nullptr;
  InitialStarts* initials_ = nullptr;
  int64_t maxEntries_;
  bool endAtZero_ = false;
  State state_;
  std::vector<uint32_t> chunkStarts_;
};

// The summary of the lines of a whole text, which ends at its first byte 0,
// as a load that asks for one gathers it.
EntrySummary SummarizeLines(std::string_view text);

}  // namespace vantrel
