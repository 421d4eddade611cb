/*
 * Checks how a reader splits a file's bytes into lines, how it limits a read and how it reports
 * errors. LinesOf writes the bytes to a temporary file and reads lines until ReadLine returns
 * false; the tests compare those lines with the expected ones.
 */
#include "text_file_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "file_util.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

std::vector<std::string> LinesOf(const std::string& bytes) {
  // Declared before the reader, so that the folder is removed only after the reader is destroyed.
  TempDir temp;
  TextFileReader reader(temp.Write("text", bytes));
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  EXPECT_FALSE(reader.ReadLine(line)) << "the end is final";
  return lines;
}

using Lines = std::vector<std::string>;

// LF ends a line and CR is dropped wherever it stands. Ctrl-Z ends the whole text at the start of
// a line, but further in it only cuts the rest of that line: "ca\x1at\ndog" still gives "dog". The
// bytes with a 0 inside need an explicit length, or the string would end there.
TEST(TextFileReaderTest, SplitsByThePlainTextRules) {
  const struct {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"empty file", "", {}},
      {"last line without break", "cat\ndog", {"cat", "dog"}},
      {"trailing break adds no line", "cat\n", {"cat"}},
      {"empty lines count", "\n\ncat\n", {"", "", "cat"}},
      {"CR LF", "cat\r\ndog\r\n", {"cat", "dog"}},
      {"lone CR is dropped", "one\rtwo\rthree\r", {"onetwothree"}},
      {"CR CR LF", "cat\r\r\ndog", {"cat", "dog"}},
      {"Ctrl-Z first ends the text",
       "\x1a"
       "cat\n",
       {}},
      {"Ctrl-Z at a line start",
       "cat\n\x1a"
       "dog\nemu\n",
       {"cat"}},
      {"Ctrl-Z after the last break", "cat\r\n\x1a", {"cat"}},
      {"Ctrl-Z inside skips the rest", "ca\x1at\ndog\n", {"ca", "dog"}},
      {"Ctrl-Z inside the last line", "cat\ndo\x1ag", {"cat", "do"}},
      {"byte 0 and high bytes are kept",
       std::string("a\0b\xff\n", 5),
       {std::string("a\0b\xff", 4)}},
  };
  for (const auto& c : cases) EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.what;
}

// The limit of 3 counts the bytes kept, not those read. A line break still ends the line earlier,
// and an empty line counts as a successful read.
TEST(TextFileReaderTest, ALimitedReadTakesOnlyTheStartOfTheLine) {
  const struct {
    std::string bytes;
    std::string start;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "cat\n",
       "\xEF\xBB\xBF"},
      {"\r\x80\rab",
       "\x80"
       "ab"},  // dropped CRs take no room
      {"ab\ncd", "ab"},
      {"\r\n\x80", ""},
  };
  TempDir temp;
  for (const auto& c : cases) {
    TextFileReader reader(temp.Write("text", c.bytes));
    std::string line;
    EXPECT_TRUE(reader.ReadLine(line, 3));
    EXPECT_EQ(line, c.start);
  }
}

TEST(TextFileReaderTest, LongLinesSurviveEveryBreakPosition) {
  // Lines around the sizes at which a buffered reader refills, each ending in
  // CR LF, so that some CR and LF pairs straddle a refill.
  for (size_t length : {65534u, 65535u, 65536u, 65537u, 200000u}) {
    // With a buffer of 65536 bytes, a length of 65535 puts the first CR in the buffer's last byte
    // and its LF at the start of the next fill.
    std::string line(length, 'x');
    EXPECT_EQ(LinesOf(line + "\r\n" + line + "\r\nend"), (Lines{line, line, "end"})) << length;
  }
}

TEST(TextFileReaderTest, ErrorsNameTheFile) {
  TempDir temp;
  EXPECT_THROW(TextFileReader(temp.Path("missing")), FileError);
  // On Linux this file opens, but reading it at offset 0 fails, so the error comes from ReadLine
  // and not from the constructor as for a missing file.
  TextFileReader unreadable("/proc/self/mem");
  std::string line;
  try {
    unreadable.ReadLine(line);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot read file /proc/self/mem: Input/output error");
  }
}

}  // namespace
}  // namespace vantrel
