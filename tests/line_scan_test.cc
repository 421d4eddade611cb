#include "line_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "entry_summary.h"
#include "line_text.h"
#include "reference_lines.h"

namespace vantrel {
namespace {

// Where each line of `text` starts, byte by byte.
std::vector<uint32_t> ReferenceStarts(const std::string& text) {
  std::vector<uint32_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || text[i - 1] == '\n' || (text[i - 1] == '\r' && text[i] != '\n')) {
      starts.push_back(static_cast<uint32_t>(i));
    }
  }
  return starts;
}

// A text of `size` bytes of `alphabet`, with now and then a long line.
std::string RandomText(std::mt19937& rng, const std::string& alphabet, size_t size) {
  std::string text;
  while (text.size() < size) {
    if (rng() % 40 == 0) {
      text += static_cast<char>(0x80 | (rng() % 16));
      text.append(rng() % 90, 'w');
    }
    text.push_back(alphabet[rng() % alphabet.size()]);
  }
  text.resize(size);
  return text;
}

// The scan, fed the text in pieces of random sizes as a read gives them,
// must count the lines, note each chunk's first line and give the summary
// that the lines give one by one: on texts with every break at every place
// of a block, empty lines, long lines, and flag bytes of every kind,
// including shared counts of 0 that start initials and some that do not.
// So must the scan that gathers only the initials, which counts most blocks
// of a well-formed list (the last alphabet) without their masks.
TEST(LineScanTest, GivesTheSummaryAndChunksOfTheLinesOneByOne) {
  std::mt19937 rng(3);
  const std::string alphabets[] = {
      std::string("ab\r\n\x80\x8f\x95\xd3\xf0\xa1", 10),
      std::string("\r\n\r\n\r\r\n\x80zq", 10),
      std::string("abcdefgh\n\x83\x87\x8c\xc0\x90\xb1", 15),
      std::string("abcdefghijklmno\r\n\x81\x83\x85\x8f", 21),
  };
  for (int round = 0; round < 800; ++round) {
    const std::string& alphabet = alphabets[round % 4];
    // Mostly short texts, whose blocks end at every place; some of several
    // chunks.
    const size_t size = round % 50 == 49 ? 40000 + rng() % 30000 : rng() % 400;
    const std::string text = RandomText(rng, alphabet, size);

    EntrySummary scanned;
    LineScan scan(&scanned, 1 << 30);
    for (size_t fed = 0; fed < text.size();) {
      fed = std::min(text.size(), fed + 1 + rng() % (round % 2 == 0 ? 70 : 5000));
      ASSERT_TRUE(scan.Feed(text.data(), fed));
    }
    ASSERT_TRUE(scan.Finish(text.data(), text.size()));

    EntrySummary oneByOne;
    const std::vector<std::string> lines = ReferenceLines(text);
    for (const std::string& line : lines) oneByOne.Add(line);
    ASSERT_EQ(scan.Count(), static_cast<int32_t>(lines.size())) << "round " << round;
    ASSERT_TRUE(scanned == oneByOne) << "round " << round;
    ASSERT_EQ(scanned.MaxWordLength(), oneByOne.MaxWordLength()) << "round " << round;

    const std::vector<uint32_t> starts = ReferenceStarts(text);
    std::vector<uint32_t> chunkStarts;
    for (size_t k = 0; k < starts.size(); k += LineText::kChunk) chunkStarts.push_back(starts[k]);
    ASSERT_EQ(scan.TakeChunkStarts(), chunkStarts) << "round " << round;

    InitialStarts initials;
    LineScan lean(&initials, 1 << 30);
    for (size_t fed = 0; fed < text.size();) {
      fed = std::min(text.size(), fed + 1 + rng() % (round % 2 == 0 ? 70 : 5000));
      ASSERT_TRUE(lean.Feed(text.data(), fed));
    }
    ASSERT_TRUE(lean.Finish(text.data(), text.size()));
    ASSERT_EQ(lean.Count(), static_cast<int32_t>(lines.size())) << "round " << round;
    ASSERT_TRUE(initials == oneByOne.Initials()) << "round " << round;
    ASSERT_EQ(lean.TakeChunkStarts(), chunkStarts) << "round " << round;
  }
}

// The longest word is found without looking at most lines one by one: a line
// is looked at when its next one starts far enough on for it to pass the
// longest so far. Words that grow a byte or two at a time, with shared counts
// of any size, among short lines that shift them to every place of a block,
// must still give the longest exactly.
TEST(LineScanTest, FindsTheLongestWordAsItGrowsALittleAtATime) {
  std::mt19937 rng(21);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // The longest line comes last, and the texts end at lengths up to 120.
    const size_t longest = 2 + round % 119;
    for (size_t length = 1; length <= longest; length += 1 + rng() % 2) {
      for (int n = static_cast<int>(rng() % 6); n > 0; --n) text += "\x81x\r\n";
      // Mostly the largest shared count, so that a line can pass the
      // longest by a byte or two.
      text += static_cast<char>(0x80 | (rng() % 3 == 0 ? rng() % 16 : 15));
      text.append(length, 'q');
      text += round % 2 == 0 ? "\r\n" : "\n";
    }
    EntrySummary scanned, oneByOne;
    LineScan scan(&scanned, 1 << 30);
    ASSERT_TRUE(scan.Finish(text.data(), text.size()));
    for (const std::string& line : ReferenceLines(text)) oneByOne.Add(line);
    ASSERT_EQ(scanned.MaxWordLength(), oneByOne.MaxWordLength()) << "round " << round;
  }
}

TEST(LineScanTest, StopsOnceThereAreMoreLinesThanTheLimit) {
  struct Case {
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"a\nb\nc\n", false},
      {"a\r\nb\r\nc", false},
      {"a\nb\nc\n\n", true},
      {std::string(70, 'x') + "\nb\nc\nd", true},
  };
  for (const Case& c : cases) {
    LineScan scan(static_cast<EntrySummary*>(nullptr), 3);
    EXPECT_EQ(scan.Feed(c.text.data(), c.text.size()) && scan.Finish(c.text.data(), c.text.size()),
              !c.refused)
        << c.text;
  }
}

}  // namespace
}  // namespace vantrel
