/*
 * Judges from the leading bytes of a file whether it can be a word list. A known program header
 * refuses it at once; otherwise one pass counts the bytes that fit neither as ASCII text, nor as
 * the high first byte of a line, nor as part of a UTF-8 sequence, and weighs that count against
 * the length.
 */
#include "word_list_sniff.h"

#include <array>

namespace vantrel {
namespace {

constexpr double kMostNonText = 0.05;

bool IsPrintableOrBreak(unsigned char c) {
  return (c >= 0x20 && c < 0x7f) || c == '\t' || c == '\n' || c == '\r';
}

// The length of the UTF-8 sequence of two to four bytes at `i`, or 0.
size_t Utf8Length(std::string_view bytes, size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  // A sequence cut off by the end of the bytes gives 0 too, so nothing past them is read.
  if (length == 0 || i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

bool LooksLikeWordList(std::string_view head) {
  static constexpr std::array<std::string_view, 5> kProgramHeaders = {
      "\x7f"
      "ELF",
      "MZ", "\xfe\xed\xfa", "\xcf\xfa\xed\xfe", "\xca\xfe\xba\xbe"};
  for (std::string_view header : kProgramHeaders) {
    if (head.starts_with(header)) return false;
  }
  size_t nonText = 0;
  for (size_t i = 0; i < head.size();) {
    const auto c = static_cast<unsigned char>(head[i]);
    const bool lineStart = i == 0 || head[i - 1] == '\n';
    if (IsPrintableOrBreak(c) || (c >= 0x80 && lineStart)) {
      ++i;
    } else if (const size_t length = Utf8Length(head, i)) {
      i += length;
    } else {
      ++nonText;
      ++i;
    }
  }
  // An empty head passes, as 0 <= 0; one of 40 bytes may hold 2 such bytes but not 3.
  return static_cast<double>(nonText) <= kMostNonText * static_cast<double>(head.size());
}

}  // namespace vantrel
