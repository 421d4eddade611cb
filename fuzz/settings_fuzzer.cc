// Settings files edited by hand, with any bytes in them. The input holds a
// value and the file. The target reads the three keys, writes the value to
// "Large Dictionary" and reads it back: the value must read back as written,
// the other two keys as before, and every other line must stay as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "ini_file.h"

namespace vantrel::fuzz {
namespace {

constexpr const char* kSection = "Files";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kKeys[] = {"Small Dictionary", "Medium Dictionary", "Large Dictionary"};

// The lines of a profile text: each ends at LF, and a CR before that LF is
// not part of it.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t lf = text.find('\n', begin);
    if (lf == std::string::npos) {
      lines.push_back(text.substr(begin));
      break;
    }
    size_t end = lf > begin && text[lf - 1] == '\r' ? lf - 1 : lf;
    lines.push_back(text.substr(begin, end - begin));
    begin = lf + 1;
  }
  return lines;
}

// A value that reads back as written: no line break, and no blank at either
// end (reading trims them).
std::string UsableValue(std::string value) {
  std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!value.empty() && blank(value.back())) value.pop_back();
  while (!value.empty() && blank(value.front())) value.erase(0, 1);
  return value;
}

// `value` as the line holds it: in double quotes when it is in a pair of
// quotes already, which a read drops.
std::string StoredForm(const std::string& value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  return quoted ? '"' + value + '"' : value;
}

// True when `after` is `before` with one line replaced by `entry`, or with
// `entry` inserted, or with a "[Files]" header and `entry` added at the end.
bool OnlyTheEntryChanged(const std::vector<std::string>& before,
                         const std::vector<std::string>& after, const std::string& entry) {
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  if (prefix == before.size() && prefix == after.size()) return true;  // the same value again
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::vector<std::string> removed(before.begin() + prefix, before.end() - suffix);
  const std::vector<std::string> added(after.begin() + prefix, after.end() - suffix);
  if (added == std::vector<std::string>{entry}) return removed.size() <= 1;
  const std::string header = std::string("[") + kSection + "]";
  return removed.empty() && suffix == 0 && added == std::vector<std::string>{header, entry};
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  FuzzedDataProvider input(data, size);
  const std::string value = UsableValue(input.ConsumeRandomLengthString(3000));
  const std::string text = input.ConsumeRemainingBytesAsString();
  const std::string path = ScratchPath("Dic.ini");
  WriteBytes(path, text);

  IniFile settings(path);
  std::string before[3];
  for (int i = 0; i < 3; ++i) before[i] = settings.ReadString(kSection, kKeys[i], "(default)");
  FUZZ_CHECK(ReadBytes(path) == text);  // reading changes nothing

  settings.WriteString(kSection, kKeys[2], value);
  FUZZ_CHECK(settings.ReadString(kSection, kKeys[2], "(default)") == value);
  for (int i = 0; i < 2; ++i) {
    FUZZ_CHECK(settings.ReadString(kSection, kKeys[i], "(default)") == before[i]);
  }
  // A byte-order mark stays at the start and is no part of the first line.
  std::string written = ReadBytes(path);
  std::string textLines = text;
  if (textLines.starts_with(kByteOrderMark)) {
    FUZZ_CHECK(written.starts_with(kByteOrderMark));
    textLines.erase(0, kByteOrderMark.size());
    written.erase(0, kByteOrderMark.size());
  }
  FUZZ_CHECK(OnlyTheEntryChanged(LinesOf(textLines), LinesOf(written),
                                 std::string(kKeys[2]) + "=" + StoredForm(value)));
  return 0;
}
