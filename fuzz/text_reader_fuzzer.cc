// The line reader of plain-text files against a byte-at-a-time reference of
// its rules, reading whole lines and the first few bytes of the first line.
// Inputs may be longer than the reader's buffer, so that lines, CR LF pairs
// and Ctrl-Z skips cross its edges.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "text_file_reader.h"

namespace vantrel::fuzz {
namespace {

constexpr char kCtrlZ = 26;

// A line ends at LF; every CR is dropped (before an LF it is part of the line
// break, elsewhere it is dropped anyway). A Ctrl-Z at the start of a line ends
// the text; one inside a line ends the line and skips past its LF.
std::vector<std::string> ReferenceLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < text.size() && text[i] != kCtrlZ) {
    std::string line;
    while (i < text.size()) {
      const char c = text[i++];
      if (c == '\n') break;
      if (c == kCtrlZ) {
        const size_t lf = text.find('\n', i);
        i = lf == std::string_view::npos ? text.size() : lf + 1;
        break;
      }
      if (c != '\r') line += c;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = ScratchPath("input.txt");
  WriteBytes(path, text);

  TextFileReader reader(path);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  FUZZ_CHECK(!reader.ReadLine(line) && line.empty());  // the end stays the end
  const std::vector<std::string> expected = ReferenceLines(text);
  FUZZ_CHECK(lines == expected);

  // A look at the start of the file: the first line cut to a few bytes.
  const size_t limit = 1 + size % 5;
  std::string start;
  const bool any = TextFileReader(path).ReadLine(start, limit);
  FUZZ_CHECK(any == !expected.empty());
  if (any) FUZZ_CHECK(start == expected.front().substr(0, limit));
  return 0;
}
