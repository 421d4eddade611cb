#include "initial_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "entry_summary.h"
#include "reference_lines.h"

namespace vantrel {
namespace {

// Where each line of `text` starts, byte by byte, for the lines that
// ReferenceLines finds.
std::vector<size_t> LineStarts(const std::string& text, size_t lines) {
  std::vector<size_t> starts;
  size_t at = 0;
  while (starts.size() < lines) {
    starts.push_back(at);
    while (at < text.size() && text[at] != '\r' && text[at] != '\n') ++at;
    at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
  }
  return starts;
}

// Packed-looking texts with initials out of order and begun again, lines
// that share nothing but hold no letter after their flag byte, empty lines,
// first bytes that are no flag bytes, every break, and now and then a 0.
std::string RandomText(std::mt19937& rng, int variant) {
  std::uniform_int_distribution<int> percent(0, 99);
  static const char* const kBreaks[] = {"\n", "\r\n", "\r"};
  std::string text;
  const int lines = percent(rng) * (1 + variant % 7);
  char initial = static_cast<char>('a' + percent(rng) % 3);
  for (int n = 0; n < lines; ++n) {
    const int roll = percent(rng);
    std::string line;
    if (roll < 8) {
      // A line that shares nothing: mostly the next initial, else any byte.
      if (roll < 5) initial = static_cast<char>(std::min<int>('z', initial + 1 + roll % 3));
      line = std::string(1, static_cast<char>(0x80 | (percent(rng) % 8) << 4));
      if (roll == 5) {
        line += static_cast<char>('a' + percent(rng) % 26);
      } else if (roll == 6) {
        line += static_cast<char>(0x7B + percent(rng) % 100);  // no letter
      } else if (roll != 7) {
        line += initial;
      }
      if (roll < 5 || percent(rng) < 50) line += std::string(1 + percent(rng) % 6, 'e');
    } else if (roll < 10) {
      line = roll == 8 ? "" : std::string(1, static_cast<char>('a' + percent(rng) % 26)) + "x";
    } else {
      line = std::string(1, static_cast<char>(0x80 | (1 + percent(rng) % 15))) +
             std::string(static_cast<size_t>(percent(rng) % 5), 'k');
    }
    if (variant % 5 == 4 && percent(rng) < 2)
      line.insert(percent(rng) % (line.size() + 1), 1, '\0');
    text += line;
    if (n + 1 < lines || variant % 2 == 0) {
      size_t kind = static_cast<size_t>(variant % 4 == 3 ? percent(rng) % 3 : variant % 3);
      if (kind == 0 && !text.empty() && text.back() == '\r') kind = 2;
      text += kBreaks[kind];
    }
  }
  if (variant % 9 == 8) text += std::string(1, '\0') + "\x80zzz\n";
  return text;
}

// Where the lookups' scan of `letter`, begun at the initial's first line,
// stops: at the first later line that shares nothing and whose letter comes
// after `letter`, or at the text's end.
size_t ScanStop(const std::vector<std::string>& lines, const std::vector<size_t>& starts,
                size_t first, char letter, size_t end) {
  for (size_t k = first + 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.size() >= 2 && (static_cast<unsigned char>(line[0]) & 0x0F) == 0 &&
        static_cast<unsigned char>(line[1]) > static_cast<unsigned char>(letter)) {
      return starts[k];
    }
  }
  return end;
}

// The walk finds, asked in any order, where the lines of each letter start
// as the initials of the lines taken one by one start, and whether the
// letter has lines of its own, also after being told where a scan of a
// letter's lines stopped; the text ends at its first 0.
TEST(InitialWalkTest, FindsEachInitialWhereTheLinesOneByOneStartIt) {
  std::mt19937 rng(20261225);
  int present = 0, passed = 0;
  for (int variant = 0; variant < 2000; ++variant) {
    const std::string text = RandomText(rng, variant);
    const size_t end = std::min(text.find('\0'), text.size());
    const std::vector<std::string> lines = ReferenceLines(text);
    const std::vector<size_t> starts = LineStarts(text, lines.size());
    InitialStarts initials;
    for (const std::string& line : lines) initials.AddHead(std::string_view(line).substr(0, 2));
    const std::array<int32_t, 27> first = initials.LetterStarts();

    InitialWalk walk(text);
    std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::shuffle(letters.begin(), letters.end(), rng);
    letters.resize(1 + rng() % 8);
    for (const char letter : letters) {
      SCOPED_TRACE("variant " + std::to_string(variant) + ", letter " + letter);
      const size_t slot = static_cast<size_t>(letter - 'a');
      const auto line = static_cast<size_t>(first[slot]);
      const InitialWalk::Place place = walk.Find(letter);
      ASSERT_EQ(place.byte, line < lines.size() ? starts[line] : end);
      ASSERT_EQ(place.present, first[slot] < first[slot + 1]);
      if (place.present && rng() % 2 == 0) {
        const size_t stop = ScanStop(lines, starts, line, letter, end);
        walk.PassTo(letter, stop, stop == end);
        ++passed;
      }
      present += place.present;
    }
  }
  EXPECT_GT(present, 1000) << "most letters asked should have lines";
  EXPECT_GT(passed, 500) << "many scans should tell where they stopped";
}

}  // namespace
}  // namespace vantrel
