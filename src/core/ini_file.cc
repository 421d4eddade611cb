#include "ini_file.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>
#include <vector>

#include "file_util.h"
#include "file_writer.h"

namespace vantrel {
namespace {

// Profile readers hand out values of at most this many characters.
constexpr size_t kMaxValueLength = 2047;
// Line break of a new file; an existing file keeps the one it uses.
constexpr std::string_view kNewFileLineBreak = "\n";

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// One line of the file: its text is [begin, end), without the CR LF or LF
// that ends it; the next line starts at `next`.
struct Line {
  size_t begin, end, next;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t lf = text.find('\n', begin);
    size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    if (end > begin && text[end - 1] == '\r' && lf != std::string_view::npos) --end;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

std::string_view LineBreakOf(std::string_view text) {
  size_t lf = text.find('\n');
  if (lf == std::string_view::npos) return kNewFileLineBreak;
  return lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

// The break that ends a last line that has none. An LF after a CR would make
// that CR half of a CR LF break and cut it off the line; CR LF leaves it on.
std::string_view BreakAfterLastLine(std::string_view text, std::string_view lineBreak) {
  return text.ends_with('\r') ? "\r\n" : lineBreak;
}

// The name of a "[name]" header line; nullopt for every other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// Where a key stands in a profile text: the line that holds it, and the last
// non-blank line of its section (the header when the section is empty).
// Only the first section of the name counts, as profile readers do.
struct Place {
  std::optional<size_t> keyLine;
  std::optional<size_t> lastSectionLine;
};

Place Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
             std::string_view key) {
  Place place;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    if (auto name = SectionName(line)) {
      if (place.lastSectionLine) break;
      if (EqualsIgnoringCase(*name, section)) place.lastSectionLine = i;
      continue;
    }
    if (!place.lastSectionLine) continue;
    size_t equals = line.find('=');
    if (equals != std::string_view::npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), key)) {
      place.keyLine = i;
      break;
    }
    if (!Trim(line).empty()) place.lastSectionLine = i;
  }
  return place;
}

// Profile readers treat a file that cannot be read like a missing one.
std::optional<std::string> ReadProfile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  try {
    return ReadWholeFile(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  std::optional<std::string> text = ReadProfile(path_);
  if (!text) return defaultValue;
  std::vector<Line> lines = SplitLines(*text);
  Place place = Locate(*text, lines, section, key);
  if (!place.keyLine) return defaultValue;
  const Line& line = lines[*place.keyLine];
  std::string_view content = std::string_view(*text).substr(line.begin, line.end - line.begin);
  return std::string(Trim(content.substr(content.find('=') + 1)).substr(0, kMaxValueLength));
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  // Settings live in a regular file; anything else in its place (a FIFO, a
  // device, a socket) reads as missing and is not written to either. A folder
  // there is left to the write, which names the reason.
  struct stat info;
  if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    throw FileError("Cannot write file " + path_ + ": not a regular file");
  }
  // A file that exists but cannot be read is an error here: writing on would
  // lose its other lines.
  std::string text = FileExists(path_) ? ReadWholeFile(path_) : std::string();
  std::string_view lineBreak = LineBreakOf(text);
  std::vector<Line> lines = SplitLines(text);
  Place place = Locate(text, lines, section, key);
  std::string entry = key + "=" + value;

  if (place.keyLine) {
    const Line& line = lines[*place.keyLine];
    text.replace(line.begin, line.end - line.begin, entry);
  } else if (place.lastSectionLine) {
    const Line& line = lines[*place.lastSectionLine];
    if (line.next > line.end) {
      text.insert(line.next, entry + std::string(lineBreak));
    } else {
      text.insert(line.end, std::string(BreakAfterLastLine(text, lineBreak)) + entry);
    }
  } else {
    if (!text.empty() && text.back() != '\n') text += BreakAfterLastLine(text, lineBreak);
    text += "[" + section + "]";
    text += lineBreak;
    text += entry;
    text += lineBreak;
  }
  ReplaceFile(path_, text);
}

}  // namespace vantrel
