#include "file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_dir.h"

namespace vantrel {
namespace {

TEST(FileWriterTest, ReplaceFileCreatesAndReplacesKeepingPermissions) {
  TempDir temp;
  std::string name = temp.Path("Full.Dic");
  ReplaceFile(name, "first");
  EXPECT_EQ(temp.Read("Full.Dic"), "first");

  ASSERT_EQ(chmod(name.c_str(), 0640), 0);
  ReplaceFile(name, "second, longer");
  EXPECT_EQ(temp.Read("Full.Dic"), "second, longer");
  struct stat info;
  ASSERT_EQ(stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(temp.Names(), std::set<std::string>{"Full.Dic"});
}

TEST(FileWriterTest, FailedReplaceLeavesTheOldFileAndNoTemporary) {
  const struct {
    size_t bytesWritten;
    int error;
    const char* reason;
  } faults[] = {
      {0, ENOSPC, "No space left on device"},
      {4, EIO, "Input/output error"},
  };
  for (const auto& fault : faults) {
    TempDir temp;
    std::string name = temp.Write("Full.Dic", "old content");
    SetWriteFault(WriteFault{fault.bytesWritten, fault.error});
    try {
      ReplaceFile(name, "new content that does not fit");
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot write file " + name + ": " + fault.reason);
    }
    SetWriteFault(std::nullopt);
    EXPECT_EQ(temp.Read("Full.Dic"), "old content");
    EXPECT_EQ(temp.Names(), std::set<std::string>{"Full.Dic"});
  }
}

TEST(FileWriterTest, ReplaceFileInAMissingFolderFails) {
  TempDir temp;
  EXPECT_THROW(ReplaceFile(temp.Path("no/such/folder/x.dic"), "x"), FileError);
}

}  // namespace
}  // namespace vantrel
