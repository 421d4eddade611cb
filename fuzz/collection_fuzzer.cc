// The collection reader on any bytes: it never fails on content, every bad
// line is counted once, and every puzzle it reads is a valid record that
// writes a line reading back equal.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "collection_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::ScratchPath("collection.txt");
  fuzz::WriteBytes(path, text);

  CollectionReader reader(path);
  PuzzleRecord record;
  size_t puzzles = 0;
  while (reader.Next(record)) {
    ++puzzles;
    FUZZ_CHECK(CheckRecord(record).empty());
    PuzzleRecord again;
    std::string error;
    FUZZ_CHECK(ParsePuzzleLine(FormatPuzzleLine(record), again, error));
    FUZZ_CHECK(again == record);
  }
  FUZZ_CHECK(!reader.Next(record));  // the end stays the end
  FUZZ_CHECK(reader.Problems().size() == std::min<size_t>(static_cast<size_t>(reader.BadLines()),
                                                          CollectionReader::kMaxReports));
  // Every line holds at most one puzzle or one problem.
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  FUZZ_CHECK(puzzles + static_cast<size_t>(reader.BadLines()) <= lines);
  return 0;
}
