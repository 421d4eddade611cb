/*
 * Creates a uniquely named folder under the system's temporary directory on construction and
 * deletes it recursively on destruction, so its paths are good only while the object lives. The
 * other members join a plain file name to the stored folder path, which ends in a slash.
 */
#pragma once

// A fresh folder for one test, removed with everything in it afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace vantrel {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so dir_ can be set only after it.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    dir_ = pattern + "/";
  }
  ~TempDir() { std::filesystem::remove_all(dir_); }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending in '/'.
  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names of the folder's entries.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::string dir_;
};

}  // namespace vantrel
