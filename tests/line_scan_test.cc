#include "line_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Lines of 4 bytes, 256 to a stretch that the scan of the initials passes
  // over at once.
  std::string lines;
  for (int i = 0; i < 3000; ++i) lines += "\x81xy\n";
  struct Case {
    std::string text;
    int64_t most;
    bool refused;
  };
  const Case cases[] = {
      {"a\nb\nc\n", 3, false},
      {"a\r\nb\r\nc", 3, false},
      {"a\nb\nc\n\n", 3, true},
      {std::string(70, 'x') + "\nb\nc\nd", 3, true},
      {lines, 3000, false},
      {lines, 2999, true},
      {lines, 300, true},
      {lines + "\x81z", 3000, true},
      // The last line starts inside a stretch and runs past it.
      {lines + "\x81" + std::string(1500, 'z'), 3000, true},
      {lines + "\x81" + std::string(1500, 'z'), 3001, false},
  };
  for (const Case& c : cases) {
    LineScan counting(static_cast<EntrySummary*>(nullptr), c.most);
    EXPECT_EQ(counting.Feed(c.text.data(), c.text.size()) &&
                  counting.Finish(c.text.data(), c.text.size()),
              !c.refused)
        << c.most;
    InitialStarts initials;
    LineScan lean(&initials, c.most);
    EXPECT_EQ(lean.Feed(c.text.data(), c.text.size()) && lean.Finish(c.text.data(), c.text.size()),
              !c.refused)
        << c.most;
  }
}

// The scan of the initials as the lines one by one give it, of a text that
// ends at its first byte 0; the text in one piece, fed in pieces, and left
// to find its own end.
void ExpectInitialsOfTheLines(const std::string& text, const std::string& what) {
  const std::string ended = text.substr(0, text.find('\0'));
  const std::vector<std::string> lines = ReferenceLines(ended);
  InitialStarts oneByOne;
  for (const std::string& line : lines) oneByOne.AddHead(std::string_view(line).substr(0, 2));
  const std::vector<uint32_t> starts = ReferenceStarts(ended);
  std::vector<uint32_t> chunkStarts;
  for (size_t k = 0; k < starts.size(); k += LineText::kChunk) chunkStarts.push_back(starts[k]);

  const auto expectLines = [&](LineScan& scan, const InitialStarts& initials, const char* how) {
    EXPECT_EQ(scan.Count(), static_cast<int32_t>(lines.size())) << what << how;
    EXPECT_TRUE(initials == oneByOne) << what << how;
    EXPECT_EQ(scan.TakeChunkStarts(), chunkStarts) << what << how;
  };
  InitialStarts whole;
  LineScan wholeScan(&whole, 1 << 30);
  ASSERT_TRUE(wholeScan.Finish(ended.data(), ended.size()));
  expectLines(wholeScan, whole, ", in one piece");

  InitialStarts fed;
  LineScan fedScan(&fed, 1 << 30);
  for (size_t at = 0; at < ended.size(); at += 1000) {
    ASSERT_TRUE(fedScan.Feed(ended.data(), std::min(ended.size(), at + 1000)));
  }
  ASSERT_TRUE(fedScan.Finish(ended.data(), ended.size()));
  expectLines(fedScan, fed, ", fed");

  InitialStarts found;
  LineScan findsEnd(&found, 1 << 30);
  ASSERT_TRUE(findsEnd.FinishAtZero(text.data(), text.size()));
  EXPECT_EQ(findsEnd.Scanned(), ended.size()) << what;
  expectLines(findsEnd, found, ", ended at its 0");
}

// Lines of four bytes, one initial, with `what` put at `at` of them.
std::string FourByteLinesWith(size_t at, const std::string& what) {
  std::string text = "\x80qa\n";
  while (text.size() < 12000) text += "\x82xy\n";
  text.replace(at, what.size(), what);
  return text;
}

// The scan of the initials passes over whole stretches where it can; what
// lies at a stretch's edges must count as it does elsewhere: a break split
// across them, a line that starts an initial or a chunk at either side, a 0
// that ends the text there or in the byte after a stretch, which the last
// line before it would otherwise read.
TEST(LineScanTest, GivesTheInitialsOfTheLinesAtTheEdgesOfWhatItPassesOver) {
  const size_t edge = 4 * LineScan::kStretch;
  struct Case {
    const char* what;
    std::string text;
  };
  std::vector<Case> cases = {
      {"no 0", FourByteLinesWith(0, "\x80")},
      {"a 0 first", FourByteLinesWith(0, std::string(1, '\0'))},
      {"CR LF across the edge", FourByteLinesWith(edge - 1, "\r\n")},
      {"a lone CR before the edge", FourByteLinesWith(edge - 1, "\r")},
      {"an LF CR across the edge", FourByteLinesWith(edge - 1, "\n\r")},
      {"an empty line across the edge", FourByteLinesWith(edge - 2, "\n\n\n")},
      {"an initial at the edge", FourByteLinesWith(edge - 1, "\n\x80sa\n")},
      {"an initial after a lone CR at the edge", FourByteLinesWith(edge - 1, "\r\x80sa\n")},
      {"an initial at a stretch's last byte", FourByteLinesWith(edge - 2, "\n\x80tb\n")},
      {"a line of shared count 0 that starts no initial",
       FourByteLinesWith(edge + 4,
                         "\x80"
                         "ba\n\x80\n\x90\xf0\n")},
      {"bytes of 0x80 and on inside lines",
       FourByteLinesWith(edge, "\x81\xc0\xf0\n\x83\x80\x90\n")},
      {"no last break", FourByteLinesWith(0, "\x80").substr(0, 2 * edge + 1)},
      {"a last break at the edge", FourByteLinesWith(0, "\x80").substr(0, edge)},
  };
  for (const size_t zeroAt :
       {edge - 2, edge - 1, edge, edge + 1, edge + 63, edge + 64, edge + LineScan::kStretch}) {
    cases.push_back({"a 0", FourByteLinesWith(zeroAt, std::string(1, '\0'))});
    cases.push_back({"a 0 after a CR", FourByteLinesWith(zeroAt - 1, std::string("\r\0", 2))});
  }
  // A 0 in the last bytes, which are too few for a stretch.
  std::string shortEnd = FourByteLinesWith(0, "\x80").substr(0, edge + 40);
  shortEnd[edge + 10] = '\0';
  cases.push_back({"a 0 in the last bytes", shortEnd});
  // After a first line of four bytes, each chunk's first line starts a
  // stretch; a shorter first line makes it the last line of the stretch
  // before, a longer one the first line inside.
  for (size_t first = 1; first <= 7; ++first) {
    std::string text = std::string("\x80qaaaa").substr(0, first - 1) + "\n";
    while (text.size() < 40000) text += "\x82xy\n";
    cases.push_back({"chunks", text});
  }
  for (const Case& c : cases) ExpectInitialsOfTheLines(c.text, c.what);
}

}  // namespace
}  // namespace vantrel
