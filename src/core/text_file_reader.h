#pragma once

#include <cstdio>
#include <string>

namespace vantrel {

// Reads a text file line by line. A line ends at LF or CR LF, which is not
// part of it; any other CR is dropped. A Ctrl-Z (byte 26) at the start of a
// line ends the text; one inside a line ends that line, and the rest of it, up
// to and including its line break, is skipped. The last line needs no break.
class TextFileReader {
 public:
  // Throws FileError when the file cannot be opened.
  explicit TextFileReader(const std::string& path);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Reads the next line into `line`; false at the end of the text. Throws
  // FileError on a read error.
  bool ReadLine(std::string& line);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

}  // namespace vantrel
