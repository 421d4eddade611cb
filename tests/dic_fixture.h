#pragma once

// Dictionaries filled in memory for tests, with no settings file behind them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dic.h"
#include "line_text.h"
#include "pack_word_list.h"
#include "packed_entry.h"

namespace vantrel {

inline constexpr const char* kNoProgramDir = "/nonexistent-vantrel-test-dir/";

// A dictionary of `words`, packed and indexed as a load leaves it.
inline std::unique_ptr<TDic> DicOfWords(std::vector<std::string> words, bool allowAnyForm = false) {
  auto dic = std::make_unique<TDic>(allowAnyForm, kNoProgramDir);
  dic->Entries = PackWordList(words);
  dic->RebuildLetterIndex();
  return dic;
}

// A dictionary whose entries are taken as they stand, as a packed file made
// elsewhere may hold them, indexed.
inline std::unique_ptr<TDic> DicOfEntries(const std::vector<std::string>& entries,
                                          bool allowAnyForm = false) {
  auto dic = std::make_unique<TDic>(allowAnyForm, kNoProgramDir);
  for (const std::string& e : entries) dic->Entries.Add(e);
  dic->RebuildLetterIndex();
  return dic;
}

// A dictionary of the lines of `bytes` up to their first byte 0, not scanned
// yet, indexed: as a load that maps a packed file leaves it.
inline std::unique_ptr<TDic> DicOfUnscannedText(std::string_view bytes, bool allowAnyForm = false) {
  auto dic = std::make_unique<TDic>(allowAnyForm, kNoProgramDir);
  PodBuffer<char> buffer;
  buffer.Append(bytes.data(), bytes.size());
  dic->Entries.Assign(LineText(std::move(buffer)));
  dic->RebuildLetterIndex();
  return dic;
}

// Every word that the current range delivers, in order.
inline std::vector<std::string> Drain(TDic& dic) {
  std::vector<std::string> words;
  std::string word;
  bool f6, f5, f4;
  while (dic.NextInRange(word, f6, f5, f4)) words.push_back(word);
  return words;
}

}  // namespace vantrel
