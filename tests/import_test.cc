// The plain-text import against the plainest reading of its rules: every
// line from the text reader, lower-cased, scanned with ScanWord.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dic.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "text_file_reader.h"

namespace vantrel {
namespace {

std::vector<std::string> ReferenceWords(const std::string& path) {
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

// Lines long and short, so that words straddle every place of the blocks the
// import reads, with the bytes around the letters in ASCII and high bytes.
TEST(ImportTest, GivesTheWordsOfTheLineByLineScan) {
  std::mt19937 rng(11);
  const std::string alphabet = "abcxyzABCXYZ@[`{ .,'\r\n\x80\xc1\xe1\xff\x1a";
  TempDir temp;
  ScriptedPrompts prompts;
  for (int round = 0; round < 300; ++round) {
    std::string text = "plain ";  // a first byte below 128 makes it plain text
    for (int n = std::uniform_int_distribution<int>(0, 400)(rng); n > 0; --n) {
      const size_t pick = rng() % (round % 3 == 0 ? alphabet.size() : 12);
      text.push_back(alphabet[pick]);
      if (rng() % 40 == 0) text.push_back('\n');
    }
    const std::string path = temp.Write("text.txt", text);
    TDic dic(false, temp.Dir());
    dic.OpenDictionary(path);
    // The export lists every word, also those longer than a range's 255.
    std::remove(temp.Path("words.txt").c_str());
    dic.WriteDictionary(temp.Path("words.txt"));
    std::vector<std::string> words;
    const std::string exported = temp.Read("words.txt");
    for (size_t at = 0, end; (end = exported.find("\r\n", at)) != std::string::npos; at = end + 2) {
      words.push_back(exported.substr(at, end - at));
    }
    ASSERT_EQ(words, ReferenceWords(path)) << "round " << round;
  }
}

}  // namespace
}  // namespace vantrel
