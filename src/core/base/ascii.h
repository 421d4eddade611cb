#pragma once

// Letters and case in ASCII only: bytes from 128 to 255 are never letters.

namespace vantrel {

inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

inline bool IsAsciiLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }

// 'A' to 'Z' become 'a' to 'z'; every other byte stays as it is.
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace vantrel
