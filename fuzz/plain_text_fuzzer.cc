// Plain text of any bytes: imports it, exports the word list, saves the words
// packed, loads that file and exports again. Both word lists must be equal,
// ascending and free of repeats, and hold only words of the letters a to z.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dic.h"
#include "fuzz_support.h"

namespace vantrel::fuzz {
namespace {

bool IsWordOfLetters(const std::string& word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> ExportedWords(TDic& dic, const std::string& name) {
  const std::string path = ScratchPath(name);
  Remove(path);
  dic.WriteDictionary(path);
  return CrLfLines(ReadBytes(path));
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  std::string text(reinterpret_cast<const char*>(data), size);
  // A first line that starts with a byte of 128 or more marks a packed file,
  // unless it starts a UTF-8 byte-order mark; an empty first line keeps any
  // other text on the import path.
  if (!text.starts_with("\xEF\xBB\xBF")) text.insert(0, "\n");
  const std::string source = ScratchPath("input.txt");
  WriteBytes(source, text);

  TDic imported(false, ScratchDir());
  imported.OpenDictionary(source);
  const std::vector<std::string> words = ExportedWords(imported, "first.txt");
  FUZZ_CHECK(std::all_of(words.begin(), words.end(), IsWordOfLetters));
  FUZZ_CHECK(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end());
  FUZZ_CHECK(static_cast<int32_t>(words.size()) == imported.WordCount());

  const std::string packed = ScratchPath("words.dic");
  Remove(packed);
  imported.WriteDictionary(packed);
  TDic reloaded(false, ScratchDir());
  reloaded.OpenDictionary(packed);
  FUZZ_CHECK(ExportedWords(reloaded, "second.txt") == words);
  return 0;
}
