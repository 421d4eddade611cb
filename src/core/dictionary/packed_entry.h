#pragma once

// Packed dictionary entries.
//
// An entry stores one word relative to the word before it:
//
//   byte 1      flag byte: bit 7 always 1 (marks packed data), bit 6 Flag6,
//               bit 5 Flag5, bit 4 Flag4, bits 3-0 the shared-prefix count p
//               (0 to 15), the number of leading bytes taken from the
//               previous word
//   bytes 2..n  the word's bytes after the shared prefix; none when p equals
//               the word's length
//
// There is no length field: the entry's own length gives the word's length,
// p + n - 1. The flag byte lies in 128..255 and so is never 0, LF, CR or
// Ctrl-Z. The first entry of a list is relative to the empty word, and p is 0
// exactly where the initial changes, so decoding can start at any entry with
// p == 0 against the empty word.
//
// Example: cat, catalog, dog pack to 80 63 61 74 | 83 61 6C 6F 67 | 80 64 6F 67.
// A packed dictionary file holds the entries in order, each followed by CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline constexpr uint8_t kPackedMark = 0x80;
inline constexpr uint8_t kFlag6Bit = 0x40;
inline constexpr uint8_t kFlag5Bit = 0x20;
inline constexpr uint8_t kFlag4Bit = 0x10;
inline constexpr uint8_t kPrefixMask = 0x0F;
inline constexpr size_t kMaxSharedPrefix = 15;

struct UnpackedEntry {
  std::string Word;
  bool Flag6 = false;
  bool Flag5 = false;
  bool Flag4 = false;
};

// The flag byte of an entry; an empty entry (which only a packed file made
// elsewhere can hold) reads as 0: no flags and a shared-prefix count of 0.
inline uint8_t FlagByte(std::string_view entry) {
  return entry.empty() ? 0 : static_cast<uint8_t>(entry[0]);
}

// Packs `word` against `previousWord` (which may be empty). Bytes are compared
// exactly; the shared prefix is capped at 15 bytes.
std::string PackEntry(std::string_view previousWord, std::string_view word, bool Flag6, bool Flag5,
                      bool Flag4);

// The same, appended to `out`.
void AppendPackedEntry(std::string& out, std::string_view previousWord, std::string_view word,
                       bool Flag6, bool Flag5, bool Flag4);

// Decodes `entry` against `previousWord`: the first p bytes of the previous
// word (all of it when shorter) followed by the entry's bytes after the flag
// byte. Bit 7 is not examined; an empty entry decodes to the empty word.
UnpackedEntry UnpackEntry(std::string_view previousWord, std::string_view entry);

// The same into `word`, reusing its storage; `word` must not alias
// `previousWord`.
void UnpackEntryInto(std::string_view previousWord, std::string_view entry, std::string& word);

}  // namespace vantrel
