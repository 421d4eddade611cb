#pragma once

// Random packed entries for differential tests: lists this program packs,
// and lists bent in the ways a packed file made elsewhere can be.

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "entry_list.h"
#include "pack_word_list.h"
#include "packed_entry.h"

namespace vantrel {

inline std::string RandomWord(std::mt19937& rng, int alphabet, int maxLength) {
  std::uniform_int_distribution<int> length(1, maxLength), letter(0, alphabet - 1);
  std::string word;
  for (int n = length(rng); n > 0; --n) word.push_back(static_cast<char>('a' + letter(rng)));
  return word;
}

inline bool IsOfOneLength(int variant) { return variant % 6 == 5; }

// The letters of a variant's words, from 'a' on.
inline int AlphabetOf(int variant) { return IsOfOneLength(variant) ? 6 : 2 + variant % 5; }

inline bool IsDescending(int variant) { return variant % 10 == 8; }

// `words` packed with their initials ascending but each initial's words
// descending, so that every entry but an initial's first breaks the order:
// initials of more than LookupIndex::kMinRunLimit words are left to the
// forward decode.
inline EntryList PackedDescending(std::vector<std::string> words) {
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return a[0] != b[0] ? a[0] < b[0] : a > b;
  });
  words.erase(std::unique(words.begin(), words.end()), words.end());
  EntryList packed;
  std::string previous;
  for (const std::string& word : words) {
    packed.Add(PackEntry(previous, word, false, false, false));
    previous = word;
  }
  return packed;
}

// Entries packed from random words, then bent in some of the ways a packed
// file made elsewhere can be: repeated entries, random flags, stray entries
// at one or many places (descending, empty, of other initials, or taking more
// bytes than the word before has), and initials whose words all descend.
// Some lists hold one initial of six-letter words and a few others, long
// enough for many blocks of length masks, so that lookups of other lengths
// pass many of them.
inline std::vector<std::string> RandomEntries(std::mt19937& rng, int variant) {
  const int alphabet = AlphabetOf(variant);
  const bool oneLength = IsOfOneLength(variant);
  const int maxLength = variant % 3 == 0 ? 24 : 7;
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<std::string> words;
  const int count = std::uniform_int_distribution<int>(0, oneLength ? 8000 : 400)(rng);
  for (int n = count; n > 0; --n) {
    if (oneLength) {  // initial 'a', more than 64 blocks, a few of other lengths
      std::string word = "a" + RandomWord(rng, alphabet, 5);
      word.resize(rng() % 300 == 0 ? 5 : rng() % 300 == 0 ? 7 : 6, 'a');
      words.push_back(word);
    } else {
      words.push_back(RandomWord(rng, alphabet, maxLength));
    }
  }
  const EntryList packed = IsDescending(variant) ? PackedDescending(words) : PackWordList(words);
  std::vector<std::string> entries;
  for (int32_t i = 0; i < packed.Count(); ++i) {
    std::string entry(packed[i]);
    if (variant % 2 == 1) entry[0] = static_cast<char>(entry[0] | (percent(rng) & 0x70));
    entries.push_back(entry);
    if (variant % 4 == 1 && percent(rng) < 10) entries.push_back(std::string(1, '\x80' | 0x0F));
    if (variant % 4 == 1 && percent(rng) < 10) entries.push_back(entry);  // repeated
  }
  const std::string strays[] = {"",
                                "\x80",
                                "\x85xyz",
                                "\x80"
                                "Q",
                                "\x80"
                                "\xE9",
                                "\x83",
                                "\x80"
                                "a",
                                "\x81"
                                "a",
                                "\x8F"
                                "zz",
                                "\x80"
                                "b"
                                "\x80"};
  const int strayCount = variant % 7 == 3   ? 1
                         : variant % 3 == 2 ? percent(rng) % (oneLength ? 3 : 12)
                                            : 0;
  for (int n = 0; n < strayCount && !entries.empty(); ++n) {
    const auto at = std::uniform_int_distribution<size_t>(0, entries.size() - 1)(rng);
    const std::string& stray = strays[(variant + n) % std::size(strays)];
    entries.insert(entries.begin() + static_cast<ptrdiff_t>(at), stray);
  }
  return entries;
}

}  // namespace vantrel
