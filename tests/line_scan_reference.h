#pragma once

// The plainest reading of the plain-text import's rules, for tests to hold the
// real import against: every line from the text reader, lower-cased, scanned
// with ScanWord; the distinct words in ascending order.

#include <algorithm>
#include <string>
#include <vector>

#include "dic.h"
#include "scan_word.h"
#include "text_file_reader.h"

namespace vantrel {

inline std::vector<std::string> LineByLineWords(const std::string& path) {
  std::vector<std::string> words;
  TextFileReader reader(path);
  std::string line;
  while (reader.ReadLine(line)) {
    for (char& c : line) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    for (int32_t position = 1; position > 0 && position <= static_cast<int32_t>(line.size());) {
      std::string word = ScanWord(line, position);
      if (!word.empty()) words.push_back(word);
    }
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

}  // namespace vantrel
