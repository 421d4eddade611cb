// The plain-text import against the plainest reading of its rules: every
// line from the text reader, lower-cased, scanned with ScanWord.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dic.h"
#include "line_scan_reference.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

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
    ASSERT_EQ(words, LineByLineWords(path)) << "round " << round;
  }
}

}  // namespace
}  // namespace vantrel
