#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// How often words occur in a corpus, read from lines WORD<TAB>COUNT (the
// bundled frequencies.txt: American film subtitles of about 51 million words).
// A word the corpus lacks counts 0: rare.
class WordCounts {
 public:
  // The number of words of the bundled corpus, for the Zipf value.
  static constexpr double kCorpusWords = 51e6;

  // No counts at all: every word is rare.
  WordCounts() = default;

  // The counts of `path`, a file of at most kMaxFileSize bytes; lines that
  // are not a word, a tab and a whole number above 0 count as absent. Throws
  // FileError.
  static constexpr size_t kMaxFileSize = size_t{64} << 20;
  static WordCounts Read(const std::string& path);

  // The same for the words of `wanted` alone (lower case), the others taken
  // as absent: quicker to read when only a few counts are needed.
  static WordCounts Read(const std::string& path, const std::vector<std::string>& wanted);

  // The count of `word` in lower case, 0 when the corpus lacks it.
  int64_t CountOf(std::string_view word) const;

  // log10 of the word's occurrences per billion words: 1 is once in a
  // hundred million words, 7 is one word in a hundred; 0 when the corpus
  // lacks it.
  double Zipf(std::string_view word) const;

 private:
  // Reads the lines of `path` whose first byte `keepFirst` accepts and that
  // `keep` accepts, each given to it without its line break.
  template <typename KeepFirst, typename Keep>
  static WordCounts ReadKept(const std::string& path, const KeepFirst& keepFirst, const Keep& keep);

  // A line of text_ that holds a tab: its word runs from `start` to the
  // tab, its count from the tab to `end`.
  struct Entry {
    uint32_t start;
    uint32_t tab;
    uint32_t end;
  };
  std::string_view WordOf(const Entry& entry) const {
    return std::string_view(text_).substr(entry.start, entry.tab - entry.start);
  }

  // The file as read, and its lines in byte order of their words. The
  // counts are read from the text when asked for: a load is one read and
  // one pass over the lines, however many words there are.
  std::string text_;
  std::vector<Entry> entries_;
};

// The name of the bundled counts beside the program.
inline constexpr const char* kWordCountsFile = "frequencies.txt";

}  // namespace vantrel
