#include "word_counts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "compiler.h"
#include "file_error.h"
#include "input_file.h"
#include "line_breaks.h"

namespace vantrel {

template <typename KeepFirst, typename Keep>
WordCounts WordCounts::ReadKept(const std::string& path, const KeepFirst& keepFirst,
                                const Keep& keep) {
  WordCounts counts;
  std::string& text = counts.text_;
  InputFile file(path, false);
  text.reserve(static_cast<size_t>(std::min<uint64_t>(file.SizeHint(), kMaxFileSize)));
  char piece[1 << 16];
  while (size_t got = file.Read(piece, sizeof piece)) {
    if (text.size() + got > kMaxFileSize) {
      throw FileError("Cannot read file " + path + ": it is larger than " +
                      std::to_string(kMaxFileSize >> 20) + " MiB");
    }
    text.append(piece, got);
  }
  // The lines end at the LFs, found 64 bytes at a time; a CR before an LF
  // belongs to the break. `keep` sees the whole line first, so that a line
  // it refuses costs no search for its tab, and before that `keepFirst` its
  // first byte, so that a line it refuses costs nothing more.
  const auto takeLine = [&](size_t start, size_t next) VANTREL_INLINE {
    if (next == start || !keepFirst(static_cast<unsigned char>(text[start]))) return;
    const size_t end = text[next - 1] == '\r' ? next - 1 : next;
    if (end > start && keep(std::string_view(text).substr(start, end - start))) {
      const size_t tab = text.find('\t', start);
      if (tab > start && tab < end) {
        counts.entries_.push_back(
            {static_cast<uint32_t>(start), static_cast<uint32_t>(tab), static_cast<uint32_t>(end)});
      }
    }
  };
  const size_t size = text.size();
  size_t start = 0;  // of the line being read
  for (size_t block = 0; block < size; block += 64) {
    for (uint64_t lfs = MasksAt(text.data() + block, std::min<size_t>(64, size - block)).lf;
         lfs != 0; lfs &= lfs - 1) {
      const size_t lf = block + static_cast<size_t>(std::countr_zero(lfs));
      takeLine(start, lf);
      start = lf + 1;
    }
  }
  takeLine(start, size);
  // The bundled file is in byte order already; another may not be.
  auto byWord = [&counts](const Entry& a, const Entry& b) {
    return counts.WordOf(a) < counts.WordOf(b);
  };
  if (!std::is_sorted(counts.entries_.begin(), counts.entries_.end(), byWord)) {
    std::stable_sort(counts.entries_.begin(), counts.entries_.end(), byWord);
  }
  return counts;
}

WordCounts WordCounts::Read(const std::string& path) {
  return ReadKept(
      path, [](unsigned char /*first*/) { return true; },
      [](std::string_view /*line*/) { return true; });
}

WordCounts WordCounts::Read(const std::string& path, const std::vector<std::string>& wanted) {
  // A word is the part of a line before its first tab, so a wanted word
  // with a tab, or none at all, is no line's.
  std::vector<std::string_view> sought;
  std::array<bool, 256> initials{};
  for (const std::string& word : wanted) {
    if (word.empty() || word.find('\t') != std::string::npos) continue;
    sought.push_back(word);
    initials[static_cast<unsigned char>(word[0])] = true;
  }
  // Most lines begin with a letter that begins no wanted word.
  return ReadKept(
      path, [&initials](unsigned char first) { return initials[first]; },
      [&sought](std::string_view line) {
        return std::any_of(sought.begin(), sought.end(), [line](std::string_view word) {
          return line.size() > word.size() && line[word.size()] == '\t' && line.starts_with(word);
        });
      });
}

int64_t WordCounts::CountOf(std::string_view word) const {
  auto found = std::lower_bound(
      entries_.begin(), entries_.end(), word,
      [this](const Entry& entry, std::string_view sought) { return WordOf(entry) < sought; });
  if (found == entries_.end() || WordOf(*found) != word) return 0;
  int64_t count = 0;
  const char* end = text_.data() + found->end;
  auto [stop, error] = std::from_chars(text_.data() + found->tab + 1, end, count);
  return error == std::errc() && stop == end && count > 0 ? count : 0;
}

double WordCounts::Zipf(std::string_view word) const {
  const int64_t count = CountOf(word);
  return count == 0 ? 0.0 : std::log10(static_cast<double>(count) / kCorpusWords) + 9.0;
}

}  // namespace vantrel
