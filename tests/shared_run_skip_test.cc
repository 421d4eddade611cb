#include "shared_run_skip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vantrel {
namespace {

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Where the lines of `text` start, one by one: at 0, after an LF, and after
// a CR that no LF follows; none at the text's end.
std::vector<size_t> LineStarts(const std::string& text) {
  std::vector<size_t> starts = {0};
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n')) starts.push_back(i + 1);
  }
  return starts;
}

// To its break, or to a 0, where the text ends.
size_t LineLength(const std::string& text, size_t start) {
  size_t end = start;
  while (end < text.size() && !IsBreak(text[end]) && text[end] != '\0') ++end;
  return end - start;
}

// Texts of packed-looking lines with every kind of break, empty lines, first
// bytes of every count whether flag bytes or not, flag-like bytes inside
// lines, now and then a line of hundreds of bytes, and in some a byte 0.
std::string RandomText(std::mt19937& rng, int variant) {
  std::uniform_int_distribution<int> percent(0, 99);
  static const char* const kBreaks[] = {"\n", "\r\n", "\r"};
  std::minstd_rand zeros(static_cast<unsigned>(variant));  // apart, to leave the rest as it was
  std::string text;
  const int lines = 1 + percent(rng) * (variant % 3 + 1);
  for (int n = 0; n < lines; ++n) {
    const int roll = percent(rng);
    std::string line;
    if (roll >= 3) {
      line += roll < 8 ? static_cast<char>('a' + percent(rng) % 26)
                       : static_cast<char>(0x80 | percent(rng) % 16);
      size_t own = static_cast<size_t>(percent(rng) % 12);
      if (variant % 4 == 1 && roll == 99) own = 360 + static_cast<size_t>(percent(rng)) * 3;
      for (size_t k = 0; k < own; ++k) {
        line += percent(rng) < 4 ? static_cast<char>(0x80 | percent(rng) % 16)
                                 : static_cast<char>('a' + percent(rng) % 26);
      }
    }
    if (variant % 5 == 4 && zeros() % 100 < 8) line.insert(zeros() % (line.size() + 1), 1, '\0');
    text += line;
    if (n + 1 < lines || variant % 2 == 0) {
      size_t kind = variant % 4 == 3 ? static_cast<size_t>(percent(rng) % 3)
                                     : static_cast<size_t>(variant % 3);
      // An LF after a lone CR would join it into one CR LF.
      if (kind == 0 && !text.empty() && text.back() == '\r') kind = 2;
      text += kBreaks[kind];
    }
  }
  return text;
}

// Each copy passes over the lines that a walk of them one by one passes
// over, to the first line that is empty or keeps at most `kept` bytes, or to
// a 0, where the text ends, or to the bound, and counts them when asked; it
// stops early only at a run that holds a long line, and never passes one
// that may hold a word longer than the scan reads.
TEST(SharedRunSkipTest, EachCopyEndsTheRunWhereTheLinesOneByOneEndIt) {
  const std::vector<SharedRunSkipper> copies = SharedRunSkippers();
  std::mt19937 rng(20261225);
  int early = 0, ended = 0, zeros = 0;
  for (int variant = 0; variant < 3000; ++variant) {
    const std::string text = RandomText(rng, variant);
    const std::vector<size_t> starts = LineStarts(text);
    if (starts.size() < 2) continue;
    const size_t first = 1 + rng() % (starts.size() - 1);
    const size_t from = starts[first];
    const size_t last = first + rng() % (starts.size() - first + 1);
    const size_t bound = last < starts.size() ? starts[last] : text.size();
    const size_t kept = 1 + rng() % 7;
    size_t expected = bound;
    size_t longest = 0;  // of the lines passed over
    for (size_t k = first; k < starts.size() && starts[k] < bound; ++k) {
      const char c = text[starts[k]];
      if (IsBreak(c) || (static_cast<unsigned char>(c) & 0x0F) <= kept) {
        expected = starts[k];
        break;
      }
      longest = std::max(longest, LineLength(text, starts[k]));
    }
    const size_t zero = text.find('\0', from);
    if (zero < expected) {
      expected = zero;
      longest = 0;
      for (size_t k = first; k < starts.size() && starts[k] < zero; ++k) {
        longest = std::max(longest, LineLength(text, starts[k]));
      }
      ++zeros;
    }
    SharedRunEnd before;
    for (size_t c = 0; c < copies.size(); ++c) {
      SCOPED_TRACE("variant " + std::to_string(variant) + ", copy " + std::to_string(c));
      const SharedRunEnd end = copies[c](text, from, bound, kept, false);
      const SharedRunEnd counted = copies[c](text, from, bound, kept, true);
      ASSERT_EQ(counted.next, end.next);
      ASSERT_EQ(counted.whole, end.whole);
      if (end.whole) {
        ASSERT_EQ(end.next, expected);
        ASSERT_LT(longest, 467u);
        ASSERT_EQ(counted.lines, std::count_if(starts.begin(), starts.end(), [&](size_t start) {
                    return start >= from && start < end.next;
                  }));
      } else {
        ASSERT_LE(end.next, expected);
        ASSERT_GT(end.next, from);
        size_t longestBefore = 0;
        for (size_t k = first; k < starts.size() && starts[k] < end.next; ++k) {
          longestBefore = std::max(longestBefore, LineLength(text, starts[k]));
        }
        ASSERT_GE(longestBefore, 383u);
      }
      if (c > 0) {
        ASSERT_EQ(end.next, before.next);
        ASSERT_EQ(end.whole, before.whole);
      }
      before = end;
    }
    early += !before.whole;
    ended += before.whole && expected < bound;
  }
  EXPECT_GT(early, 10) << "some runs should hold long lines";
  EXPECT_GT(ended, 1000) << "most runs should end before the bound";
  EXPECT_GT(zeros, 50) << "some runs should meet a 0";
}

}  // namespace
}  // namespace vantrel
