#pragma once

#include <string>
#include <utility>

namespace vantrel {

// A profile (INI) file: [Section] header lines followed by Key=Value lines.
// Section and key names match without regard to ASCII case.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The value of `key` in `section`, cut to its first 2047 characters, or
  // `defaultValue` when the file, the section or the key is missing (a key
  // present with an empty value gives ""). Never creates or changes the file.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Sets `key` in `section` to `value`, creating the file, the section and the
  // key as needed; every other line stays as it was. The file is replaced only
  // by a complete write. Throws FileError naming the file.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::string path_;
};

}  // namespace vantrel
