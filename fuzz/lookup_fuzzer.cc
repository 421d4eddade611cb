// Well-formed dictionaries, as the import makes them, against a std::map of
// their words. The input holds an alphabet size, the words, their flags and
// the words to look up; small alphabets give the long shared prefixes and the
// crowded initials that the lookup's checkpoints skip through. Every word must
// be found with its flags, every other string not, and each initial's range
// must deliver its words in order.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dic.h"
#include "fuzz_support.h"
#include "pack_word_list.h"
#include "packed_entry.h"

namespace vantrel::fuzz {
namespace {

struct Flags {
  bool f6 = false, f5 = false, f4 = false;
  bool operator==(const Flags&) const = default;
};

// A word of letters from the first `alphabet` letters, cut from the input.
std::string WordFrom(FuzzedDataProvider& input, int alphabet) {
  std::string word;
  const std::string raw = input.ConsumeRandomLengthString(300);
  for (unsigned char c : raw) word += static_cast<char>('a' + c % alphabet);
  return word;
}

// The entries of `words` packed by the import's own packer, with each word's
// flag bits set in its flag byte as a packed file may carry them.
EntryList PackWithFlags(const std::map<std::string, Flags>& words) {
  std::vector<std::string> list;
  for (const auto& [word, flags] : words) list.push_back(word);
  const EntryList plain = PackWordList(list);
  EntryList flagged;
  auto flags = words.begin();
  for (int32_t i = 0; i < plain.Count(); ++i, ++flags) {
    std::string entry(plain[i]);
    const Flags& f = flags->second;
    entry[0] = static_cast<char>(static_cast<uint8_t>(entry[0]) | (f.f6 ? kFlag6Bit : 0) |
                                 (f.f5 ? kFlag5Bit : 0) | (f.f4 ? kFlag4Bit : 0));
    flagged.Add(entry);
  }
  return flagged;
}

std::string Capitalised(std::string word, uint8_t pattern) {
  for (size_t i = 0; i < word.size(); ++i) {
    if ((pattern >> (i % 8)) & 1) word[i] = static_cast<char>(word[i] - 32);
  }
  return word;
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  FuzzedDataProvider input(data, size);
  const int alphabet = input.ConsumeIntegralInRange(1, 26);
  const int wordCount = input.ConsumeIntegralInRange(0, 2000);
  std::map<std::string, Flags> words;
  for (int i = 0; i < wordCount && input.remaining_bytes() > 0; ++i) {
    std::string word = WordFrom(input, alphabet);
    if (word.empty()) continue;
    const uint8_t bits = input.ConsumeIntegral<uint8_t>();
    words[word] = Flags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
  }

  TDic dic(input.ConsumeBool(), ScratchDir());
  dic.Entries = PackWithFlags(words);
  dic.RebuildLetterIndex();
  FUZZ_CHECK(dic.WordCount() == static_cast<int32_t>(words.size()));

  for (const auto& [word, flags] : words) {
    Flags found;
    FUZZ_CHECK(dic.LookupWord(Capitalised(word, input.ConsumeIntegral<uint8_t>()), found.f6,
                              found.f5, found.f4));
    FUZZ_CHECK(found == flags);
  }
  while (input.remaining_bytes() > 0) {
    const std::string probe = WordFrom(input, alphabet);
    FUZZ_CHECK(dic.IsWord(probe) == words.contains(probe));
  }

  for (char initial = 'a'; initial <= 'z'; ++initial) {
    dic.SelectRange(initial, 1, initial, 255);
    auto expected = words.lower_bound(std::string(1, initial));
    std::string word;
    bool f6, f5, f4;
    while (dic.NextInRange(word, f6, f5, f4)) {
      while (expected != words.end() && expected->first.size() > 255) ++expected;
      FUZZ_CHECK(expected != words.end() && expected->first == word);
      FUZZ_CHECK((Flags{f6, f5, f4} == expected->second));
      ++expected;
    }
    while (expected != words.end() && expected->first.size() > 255) ++expected;
    FUZZ_CHECK(expected == words.end() || expected->first[0] != initial);
  }
  return 0;
}
