#include "packed_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "entry_summary.h"
#include "file_util.h"
#include "input_file.h"
#include "packed_entry.h"
#include "read_packed_text.h"
#include "reference_lines.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

std::vector<std::string> Lines(const EntryList& list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list.Count(); ++i) out.emplace_back(list[i]);
  return out;
}

TEST(PackedLinesTest, SplitsAtEveryKindOfBreak) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n\n\r", {"", "", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("ab\0c\nd", 6), {"ab"}},
      {std::string(63, 'x') + "\r\n" + "y", {std::string(63, 'x'), "y"}},
      {std::string(64, 'x') + "\r\n", {std::string(64, 'x')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(ReadPackedText(c.text)), c.lines) << c.text;
  }
}

// Breaks fall on every place of the 64-byte blocks the splitter reads.
TEST(PackedLinesTest, MatchesTheByteByByteSplitOnRandomText) {
  std::mt19937 rng(7);
  const char alphabet[] = {'a', '\x80', '\xff', '\r', '\n', '\r', '\n', '\x1a', 'z'};
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 300)(rng); n > 0; --n) {
      text.push_back(alphabet[rng() % sizeof alphabet]);
    }
    if (round % 50 == 0 && !text.empty()) text[rng() % text.size()] = '\0';
    ASSERT_EQ(Lines(ReadPackedText(text)), ReferenceLines(text)) << "round " << round;
  }
}

// A file is read in pieces of 256 KiB: lines, and CR LF pairs, that span two
// pieces come out as from the text in one piece, and the summary gathered
// while reading is that of the entries read. So they do from a FIFO, which
// tells no size to make room for and may hand over shorter pieces.
TEST(PackedLinesTest, ReadsAFileInPiecesAsOneText) {
  TempDir dir;
  constexpr size_t kPiece = size_t{1} << 18;
  std::mt19937 rng(11);
  // Flag bytes with each flag bit and shared counts of 0 and more.
  const char alphabet[] = {'a', '\x80', '\r', '\n', 'z', 'q', 'r', '\xf3', '\xd0', '\xa5'};
  const std::string edges[] = {"\r\n", "\r\r", "\n\r", "\nx", "x\n", "\rx", "x\r", "xx"};
  for (const std::string& edge : edges) {
    std::string text;
    for (size_t n = 0; n < 2 * kPiece + 100; ++n) text.push_back(alphabet[rng() % sizeof alphabet]);
    text.replace(kPiece - 1, 2, edge);
    text.replace(2 * kPiece - 1, 2, edge);
    InputFile file(dir.Write("pieces.dic", text), true);
    EntrySummary whileReading, afterwards;
    const EntryList entries = ReadPackedLines(file, &whileReading);
    ASSERT_EQ(Lines(entries), ReferenceLines(text)) << "edge " << edge;
    for (int32_t i = 0; i < entries.Count(); ++i) afterwards.Add(entries[i]);
    EXPECT_TRUE(whileReading == afterwards) << "edge " << edge;
    EXPECT_GT(whileReading.Flag4Count(), 0) << "the text should set every flag";
    EXPECT_LT(whileReading.LetterStarts()['q' - 'a'], entries.Count())
        << "the text should start initials";

    const std::string fifo = dir.Path("pieces.fifo");
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Written in parts of odd sizes, which the reader may get apart.
    std::thread writer([&] {
      std::ofstream out(fifo, std::ios::binary);
      for (size_t at = 0; at < text.size(); at += 7001) {
        out.write(text.data() + at,
                  static_cast<std::streamsize>(std::min<size_t>(7001, text.size() - at)));
        out.flush();
      }
    });
    InputFile stream(fifo, false);
    EntrySummary fromStream;
    const EntryList streamed = ReadPackedLines(stream, &fromStream);
    writer.join();
    EXPECT_EQ(Lines(streamed), Lines(entries)) << "edge " << edge << " from a FIFO";
    EXPECT_TRUE(fromStream == whileReading) << "edge " << edge << " from a FIFO";
  }
}

// A packed list of words of every initial with all kinds of flags and
// lengths, broken by `lineBreak`.
std::string PackedList(const std::string& lineBreak) {
  std::string text, previous;
  std::mt19937 rng(5);
  for (char initial = 'a'; initial <= 'z'; initial += 3) {
    for (int n = 0; n < 6000; ++n) {
      std::string word(1, initial);
      for (int k = n; k > 0; k /= 7) word.push_back(static_cast<char>('a' + k % 7));
      // Now and then a word longer than the 15 bytes an entry can share.
      if (n % 997 == 0) word.append(20 + n % 13, 'q');
      text += PackEntry(previous, word, rng() % 2, rng() % 3 == 0, rng() % 5 == 0) + lineBreak;
      previous = word;
    }
  }
  return text;
}

// The summary gathered while reading takes most lines of a well-formed list a
// batch at a time; it must come out as that of the entries, one by one, also
// where entries out of place start or break the initials.
TEST(PackedLinesTest, SummaryWhileReadingIsThatOfTheEntries) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string list = PackedList("\r\n");
  const auto spoiled = [&](size_t at, const std::string& lines) {
    std::string text = list;
    at = text.find("\r\n", at) + 2;
    return text.insert(at, lines);
  };
  const Case cases[] = {
      {"CR LF", list},
      {"LF", PackedList("\n")},
      {"a first entry that shares bytes", "\x83xyz\r\n" + list},
      {"an empty line and a lone flag byte", spoiled(list.size() / 2, "\r\n\x80\r\n")},
      {"an initial that skips letters", spoiled(list.size() / 3, "\x80zebra\r\n")},
      {"a lower initial again", spoiled(2 * list.size() / 3,
                                        "\x80"
                                        "abc\r\n")},
      {"a long word alone", spoiled(list.size() / 4, "\x80" + std::string(300, 'j') + "\r\n")},
  };
  for (const Case& c : cases) {
    InputFile file(dir.Write("list.dic", c.text), true);
    EntrySummary whileReading, oneByOne;
    const EntryList entries = ReadPackedLines(file, &whileReading);
    for (int32_t i = 0; i < entries.Count(); ++i) oneByOne.Add(entries[i]);
    EXPECT_TRUE(whileReading == oneByOne) << c.what;
    EXPECT_GT(oneByOne.Flag4Count(), 0) << c.what;
  }
}

// The limit on entries is a parameter so that it can be tried on a few lines;
// the program's own limit is 2^31 - 1, where a signed 32-bit count ends.
TEST(PackedLinesTest, RefusesMoreEntriesThanTheLimitNamingTheFile) {
  TempDir dir;
  struct Case {
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"a\nb\nc\n", false},
      {"a\nb\nc", false},
      {"a\nb\nc\n\n", true},
      {"a\nb\nc\nd", true},
      {std::string("a\nb\nc\n\0d\n", 9), false},
  };
  for (const Case& c : cases) {
    const std::string name = dir.Write("limit.dic", c.text);
    InputFile file(name, true);
    try {
      EXPECT_EQ(ReadPackedLines(file, nullptr, 3).Count(), 3) << c.text;
      EXPECT_FALSE(c.refused) << c.text;
    } catch (const FileError& e) {
      EXPECT_TRUE(c.refused) << c.text;
      EXPECT_EQ(std::string(e.what()), "Cannot read file " + name + ": more than 3 entries");
    }
  }
}

}  // namespace
}  // namespace vantrel
