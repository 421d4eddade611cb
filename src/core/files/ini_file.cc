#include "ini_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include "file_util.h"
#include "file_writer.h"
#include "input_file.h"

namespace vantrel {
namespace {

// Line break of a new file; an existing file keeps the one it uses.
constexpr std::string_view kNewFileLineBreak = "\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool EnclosedInQuotes(std::string_view s) {
  return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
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

Line LineAt(std::string_view text, size_t begin) {
  const size_t lf = text.find('\n', begin);
  if (lf == std::string_view::npos) return {begin, text.size(), text.size()};
  const size_t end = lf > begin && text[lf - 1] == '\r' ? lf - 1 : lf;
  return {begin, end, lf + 1};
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
struct Place {
  std::optional<Line> keyLine;
  std::optional<Line> lastSectionLine;
};

// The start of the first line from `from` (a line's start) on that is not
// blank, or the text's size. Blank lines hold blanks and tabs only, so a
// stretch of them is passed byte by byte, without cutting out each line.
size_t NextNonBlankLine(std::string_view text, size_t from) {
  size_t pos = from;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsBlank(c) || c == '\n') {
      ++pos;
    } else if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
      pos += 2;  // the break of a CR LF line
    } else {
      const size_t lf = text.rfind('\n', pos);
      return lf == std::string_view::npos || lf < from ? from : lf + 1;
    }
  }
  return text.size();
}

// One pass over the lines up to the key, or to the end of its section.
Place Locate(std::string_view text, std::string_view section, std::string_view key) {
  Place place;
  for (size_t begin = NextNonBlankLine(text, 0); begin < text.size();) {
    const Line line = LineAt(text, begin);
    begin = NextNonBlankLine(text, line.next);
    const std::string_view content = text.substr(line.begin, line.end - line.begin);
    const std::string_view trimmed = Trim(content);
    if (trimmed.empty()) continue;
    if (auto name = SectionName(trimmed)) {
      if (place.lastSectionLine) break;
      if (EqualsIgnoringCase(*name, section)) place.lastSectionLine = line;
      continue;
    }
    if (!place.lastSectionLine) continue;
    const size_t equals = content.find('=');
    if (equals != std::string_view::npos &&
        EqualsIgnoringCase(Trim(content.substr(0, equals)), key)) {
      place.keyLine = line;
      break;
    }
    place.lastSectionLine = line;
  }
  return place;
}

size_t ByteOrderMarkLength(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// How `value` is written so that a read gives it back.
std::string StoredForm(const std::string& value) {
  const bool changedByReading =
      !value.empty() &&
      (IsBlank(value.front()) || IsBlank(value.back()) || EnclosedInQuotes(value));
  return changedByReading ? "\"" + value + "\"" : value;
}

[[noreturn]] void RefuseWrite(const std::string& path, const std::string& reason) {
  throw FileError("Cannot write file " + path + ": " + reason);
}

}  // namespace

const std::optional<std::string>& IniFile::Text() const {
  if (textRead_) return text_;
  textRead_ = true;
  // Profile readers treat a file that cannot be read like a missing one. A
  // FIFO or a device is never opened for reading, so it cannot block or
  // stream without end; and a file too large for memory is given up whole.
  try {
    if (FileExists(path_)) {
      InputFile file(path_, true);
      text_ = ReadToEnd(file);
      text_->erase(0, ByteOrderMarkLength(*text_));
    }
  } catch (const FileError&) {
    text_.reset();
  } catch (const std::bad_alloc&) {
    text_.reset();
  }
  return text_;
}

std::optional<std::string> IniFile::Read(const std::string& section, const std::string& key) const {
  const std::optional<std::string>& text = Text();
  if (!text) return std::nullopt;
  const Place place = Locate(*text, section, key);
  if (!place.keyLine) return std::nullopt;
  const Line& line = *place.keyLine;
  const std::string_view content =
      std::string_view(*text).substr(line.begin, line.end - line.begin);
  std::string_view value = Trim(content.substr(content.find('=') + 1));
  if (EnclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
  return std::string(value);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  return Read(section, key).value_or(defaultValue);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  // A break in the value would end its line and start another, maybe a key.
  if (value.find_first_of("\r\n") != std::string::npos) {
    RefuseWrite(path_, "the value holds a line break");
  }
  // A file that exists but cannot be read is an error here: writing on would
  // lose its other lines.
  std::string text;
  struct stat info;
  if (::stat(path_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) RefuseWrite(path_, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) RefuseWrite(path_, "not a regular file");
    try {
      InputFile file(path_, true);
      text = ReadToEnd(file);
    } catch (const std::bad_alloc&) {
      throw FileError("Cannot read file " + path_ + ": not enough memory");
    }
  }
  const std::string mark = text.substr(0, ByteOrderMarkLength(text));
  text.erase(0, mark.size());

  const std::string_view lineBreak = LineBreakOf(text);
  const Place place = Locate(text, section, key);
  const std::string entry = key + "=" + StoredForm(value);
  if (place.keyLine) {
    const Line& line = *place.keyLine;
    text.replace(line.begin, line.end - line.begin, entry);
  } else if (place.lastSectionLine) {
    const Line& line = *place.lastSectionLine;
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
  ReplaceFile(path_, mark + text);
  textRead_ = true;
  text_ = std::move(text);
}

}  // namespace vantrel
