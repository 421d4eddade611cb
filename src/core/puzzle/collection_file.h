#pragma once

// A collection file holds puzzles, one a line, in UTF-8 text:
//
//   ROWS<TAB>WORDS<TAB>COUNT<TAB>CLUE[<TAB>NAME=VALUE]...
//
// ROWS are the rows, top row first, separated by commas (ABGTW,UARLP,...);
// WORDS the answer, separated by blanks; COUNT the candidate count; CLUE one
// line of text. Every field after the rows may be empty or left off, so the
// lines that `vantrel-cli generate --answers` prints are a collection. The
// named fields after the clue carry the rest of a record: level=easy|medium|
// hard, solutions=N, seed=N and title=TEXT; a name this version does not know
// is passed over, so that later versions may add fields. Letters may be
// given in either case; blanks around a field are ignored. Blank lines and
// lines that start with '#' are skipped, and so is a byte-order mark at the
// start of the file. Lines end in LF or CR LF.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_record.h"

namespace vantrel {

class TextFileReader;

// The longest line a collection holds, in bytes without its line break.
inline constexpr size_t kMaxCollectionLine = 4096;

// Reads `line` (without its break) into `record`; true on success. A line
// that is blank or a comment is not a puzzle: false with `error` empty. Else
// false with `error` saying what is wrong.
bool ParsePuzzleLine(std::string_view line, PuzzleRecord& record, std::string& error);

// The line of `record`, without a line break, with trailing empty fields left
// off. `record` must be valid (CheckRecord); else throws std::invalid_argument.
std::string FormatPuzzleLine(const PuzzleRecord& record);

// Reads the puzzles of a collection file one at a time, in a bounded amount
// of memory whatever the file holds: a line longer than kMaxCollectionLine
// is a bad line, skipped without being held. A bad line is reported as
// "NAME:LINE: reason" and reading goes on with the next one.
class CollectionReader {
 public:
  // How many reports Problems keeps; BadLines counts them all.
  static constexpr size_t kMaxReports = 100;

  // Opens `path`, which may be any stream. Throws FileError.
  explicit CollectionReader(const std::string& path);
  ~CollectionReader();
  CollectionReader(const CollectionReader&) = delete;
  CollectionReader& operator=(const CollectionReader&) = delete;

  // The next puzzle of the file into `record`; false at its end. Throws
  // FileError on a read error.
  bool Next(PuzzleRecord& record);

  // The reports of the first kMaxReports bad lines, in file order.
  const std::vector<std::string>& Problems() const { return problems_; }
  int64_t BadLines() const { return badLines_; }

 private:
  void Report(const std::string& reason);

  std::string name_;
  std::unique_ptr<TextFileReader> reader_;
  int64_t lineNumber_ = 0;
  int64_t badLines_ = 0;
  std::vector<std::string> problems_;
};

// A whole collection as read: its puzzles, the first kMaxCollectionPuzzles.
struct Collection {
  static constexpr size_t kMaxCollectionPuzzles = 100000;

  std::vector<PuzzleRecord> puzzles;
  std::vector<std::string> problems;  // as CollectionReader::Problems
  int64_t badLines = 0;
  bool cut = false;  // more puzzles followed the first kMaxCollectionPuzzles
};

// Reads the collection file `path`. Throws FileError.
Collection ReadCollection(const std::string& path);

// Adds the line of `record` (valid, as FormatPuzzleLine needs) at the end of
// the collection file `path`, creating it when it does not exist, through the
// one file writer. An existing file must be a regular file of at most
// kMaxAppendSize bytes; when it does not end in a line break, one is added
// first. Throws FileError.
inline constexpr uint64_t kMaxAppendSize = uint64_t{256} << 20;
void AppendToCollection(const std::string& path, const PuzzleRecord& record);

}  // namespace vantrel
