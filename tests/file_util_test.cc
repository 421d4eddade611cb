/*
 * Checks the path helpers and the whole-file reader against real files, each test that needs some
 * making them in its own temporary folder.
 */
#include "file_util.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "read_whole_file.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

TEST(FileUtilTest, ProgramDirectoryHoldsTheRunningTest) {
  std::string dir = ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // The folder is joined to the name without a separator, so this relies on the trailing slash
  // checked above, and on the test binary being called file_util_test.
  EXPECT_TRUE(FileExists(dir + "file_util_test"));
}

TEST(FileUtilTest, FileExistsOnlyForFiles) {
  TempDir temp;
  std::string file = temp.Write("words.txt", "cat\n");
  std::filesystem::create_symlink(file, temp.Path("link"));
  // Nothing creates "gone", so this link resolves to no file and must count as missing, while
  // "link" counts as the file it leads to.
  std::filesystem::create_symlink(temp.Path("gone"), temp.Path("dangling"));
  std::filesystem::create_directory(temp.Path("folder"));

  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(temp.Path("link")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(temp.Path("folder")));
  EXPECT_FALSE(FileExists(temp.Dir()));
  EXPECT_FALSE(FileExists(temp.Path("missing")));
  EXPECT_FALSE(FileExists(temp.Path("dangling")));
}

// The result keeps the dot and the case, and a dot in a folder name does not count: "/a.b/words"
// gives "", while "/a/archive." gives ".".
TEST(FileUtilTest, ExtractFileExtTakesTheLastDotOfTheLastName) {
  const struct {
    const char* name;
    const char* extension;
  } cases[] = {
      {"words.txt", ".txt"},
      {"/a/words.TXT", ".TXT"},
      {"words.txt.bak", ".bak"},
      {"/a.b/words", ""},
      {"words", ""},
      {"", ""},
      {"/a/archive.", "."},
      {".txt", ".txt"},
      {"/dir.txt/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFileExt(c.name), c.extension) << c.name;
}

TEST(FileUtilTest, ReadWholeFileGivesEveryByte) {
  TempDir temp;
  // The explicit length of 7 is needed because the literal holds a zero byte; without it the
  // string would end after "a".
  std::string bytes("a\0b\r\n\x1a\xff", 7);
  EXPECT_EQ(ReadWholeFile(temp.Write("f", bytes)), bytes);
  EXPECT_EQ(ReadWholeFile(temp.Write("empty", "")), "");
}

TEST(FileUtilTest, ReadErrorsNameTheFileAndTheReason) {
  TempDir temp;
  try {
    ReadWholeFile(temp.Path("missing.dic"));
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file " + temp.Path("missing.dic") + ": No such file or directory");
  }
  // Reading /proc/self/mem at its start fails after a successful open.
  EXPECT_THROW(ReadWholeFile("/proc/self/mem"), FileError);
}

}  // namespace
}  // namespace vantrel
