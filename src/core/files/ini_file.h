#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vantrel {

// A profile (INI) file: [Section] header lines followed by Key=Value lines.
// Section and key names match without regard to ASCII case; only the first
// section of a name counts, and in it the first line of a key. A UTF-8
// byte-order mark at the start of the file is not part of its first line.
//
// The file is read once, by the first Read or ReadString, and the reads work
// on that copy; the held copy costs about the file's size. Only a regular
// file is read: anything else, a file that cannot be read and one too large
// for memory read as a missing file.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The value of `key` in `section`, or nullopt when the file, the section or
  // the key is missing (a key present with an empty value gives ""). The value
  // is trimmed of blanks and tabs and loses one pair of enclosing quotes (both
  // ' or both "); it is read in full, whatever its length, so that a long
  // path reads back as it was stored. Never creates or changes the file.
  std::optional<std::string> Read(const std::string& section, const std::string& key) const;
  // The same with `defaultValue` for a missing value.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Sets `key` in `section` to `value`, creating the file, the section and the
  // key as needed; every other line, and a byte-order mark, stay as they were.
  // A value that reading would change (blanks at its ends, enclosing quotes)
  // is written in double quotes, so that it reads back as given. The file is
  // replaced only by a complete write, and afterwards the reads see it.
  // Throws FileError naming the file: for a value with CR or LF, for a file
  // that exists and is not a regular file or cannot be read, and for a failed
  // write.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  // The file's text after a byte-order mark, read on first use.
  const std::optional<std::string>& Text() const;

  std::string path_;
  mutable bool textRead_ = false;
  mutable std::optional<std::string> text_;
};

}  // namespace vantrel
