/*
 * Packs a word as a flag byte plus the bytes that differ from the word before it, and rebuilds it
 * from the two. Unpacking needs the same previous word that packing saw, so a list is decoded in
 * order, each result serving the next entry.
 */
#include "packed_entry.h"

#include <algorithm>

#include "check.h"

namespace vantrel {

void AppendPackedEntry(std::string& out, std::string_view previousWord, std::string_view word,
                       bool Flag6, bool Flag5, bool Flag4) {
  // The count must fit the flag byte's low four bits: 16 would set Flag4's bit. Of 20 equal
  // leading bytes, 15 are shared and 5 stored again.
  const size_t limit = std::min({previousWord.size(), word.size(), kMaxSharedPrefix});
  size_t shared = 0;
  while (shared < limit && previousWord[shared] == word[shared]) ++shared;

  uint8_t flag = kPackedMark | static_cast<uint8_t>(shared);
  if (Flag6) flag |= kFlag6Bit;
  if (Flag5) flag |= kFlag5Bit;
  if (Flag4) flag |= kFlag4Bit;

  out += static_cast<char>(flag);
  out.append(word.substr(shared));
}

std::string PackEntry(std::string_view previousWord, std::string_view word, bool Flag6, bool Flag5,
                      bool Flag4) {
  std::string entry;
  AppendPackedEntry(entry, previousWord, word, Flag6, Flag5, Flag4);
  return entry;
}

void UnpackEntryInto(std::string_view previousWord, std::string_view entry, std::string& word) {
  // Compares against the capacity, not the size, since the writes below may fill the whole buffer
  // while the prefix is still read.
  VANTREL_ASSERT(previousWord.empty() || previousWord.data() + previousWord.size() <= word.data() ||
                 word.data() + word.capacity() <= previousWord.data());
  // substr(1) would throw on an empty entry.
  if (entry.empty()) {
    word.clear();
    return;
  }
  // A count of 5 after "cat" takes 3 bytes.
  const size_t shared = std::min<size_t>(FlagByte(entry) & kPrefixMask, previousWord.size());
  word.assign(previousWord.substr(0, shared));
  word.append(entry.substr(1));
}

UnpackedEntry UnpackEntry(std::string_view previousWord, std::string_view entry) {
  UnpackedEntry result;
  UnpackEntryInto(previousWord, entry, result.Word);
  const uint8_t flag = FlagByte(entry);
  result.Flag6 = (flag & kFlag6Bit) != 0;
  result.Flag5 = (flag & kFlag5Bit) != 0;
  result.Flag4 = (flag & kFlag4Bit) != 0;
  return result;
}

}  // namespace vantrel
