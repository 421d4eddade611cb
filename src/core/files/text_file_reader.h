#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vantrel {

class InputFile;

// Reads a text file line by line. A line ends at LF or CR LF, which is not
// part of it; any other CR is dropped. A Ctrl-Z (byte 26) at the start of a
// line ends the text; one inside a line ends that line, and the rest of it, up
// to and including its line break, is skipped. The last line needs no break.
// Lines may be of any length that memory holds.
class TextFileReader {
 public:
  // Opens `path`. Throws FileError when the file cannot be opened.
  explicit TextFileReader(const std::string& path);
  // Reads what `file`, which must outlive the reader, has still to deliver.
  explicit TextFileReader(InputFile& file);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Reads the next line into `line`; false at the end of the text. Throws
  // FileError on a read error.
  bool ReadLine(std::string& line) { return ReadLine(line, std::string::npos); }

  // The same, but stops once `line` holds `limit` bytes, in the middle of a
  // longer line: for a look at the start of a file of any size.
  bool ReadLine(std::string& line, size_t limit);

 private:
  // Makes sure unread bytes are buffered; false at the end of the file.
  bool Fill();
  // Skips past the next LF, or to the end of the file.
  void SkipRestOfLine();

  std::unique_ptr<InputFile> owned_;
  InputFile& file_;
  std::unique_ptr<char[]> buffer_;
  size_t begin_ = 0;  // the next unread byte of buffer_
  size_t end_ = 0;    // one past the last buffered byte
  bool ended_ = false;
};

}  // namespace vantrel
