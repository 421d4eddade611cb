#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "entry_list.h"

namespace vantrel {

class InputFile;

// How the plain-text import reads and splits its text.
struct PlainTextImportOptions {
  // Threads that find words at once; 0 takes one per core.
  unsigned threads = 0;
  // The bytes that one thread takes from each chunk read; a chunk is this
  // times the threads. A text no longer than one piece is read on the
  // calling thread alone.
  size_t pieceSize = size_t{1} << 21;
  // The most bytes a chunk may hold; with many threads the pieces shrink to
  // fit, so that the memory of the import stays bounded on any machine.
  size_t maxChunkSize = size_t{1} << 26;
  // More distinct words than this are refused.
  int64_t maxWords = std::numeric_limits<int32_t>::max();
  // Called after each chunk with the bytes read so far.
  std::function<void(uint64_t bytesRead)> onProgress;
  // Above zero: the chunks grow only while one takes less than half of
  // this, and shrink again when one takes longer, so that onProgress is
  // called about this often however fast the machine is.
  std::chrono::milliseconds progressInterval{0};
};

// Reads what `file` still has to deliver as plain text and returns the
// packed entries of its distinct words, as PackWordList gives them.
//
// The text rules are the text reader's: a line ends at LF or CR LF; any
// other CR is dropped, so that letters on both sides of it join; a byte 26 at
// the start of a line ends the text, and one inside a line skips the rest of
// that line up to and including its LF. A word is a maximal run of the
// letters a to z once A to Z are lower-cased in ASCII.
//
// Memory goes with a chunk and the distinct words, whatever the length of a
// line. Throws FileError on a read error, and FileError "Cannot read file
// NAME: more than N entries" when the text has more than options.maxWords
// distinct words.
EntryList ImportPlainTextEntries(InputFile& file, const PlainTextImportOptions& options = {});

}  // namespace vantrel
