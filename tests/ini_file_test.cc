#include "ini_file.h"

#include <gtest/gtest.h>

#include "file_util.h"
#include "file_writer.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

constexpr const char* kProfile =
    "; written by hand\n"
    "[Other]\n"
    "Large Dictionary=/other/Full.Dic\n"
    "\n"
    "  [ files ]  \n"
    "SMALL dictionary = /dics/Small.Dic  \n"
    "Medium Dictionary=\n"
    "Broken line without equals\n"
    "\n"
    "[Files]\n"
    "Large Dictionary=/second/section/is/ignored\n";

TEST(IniFileTest, ReadsValuesMatchingNamesWithoutCase) {
  TempDir temp;
  IniFile ini(temp.Write("Dic.ini", kProfile));
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Files", "Small Dictionary", "/dics/Small.Dic"},
      {"FILES", "small DICTIONARY", "/dics/Small.Dic"},
      {"Files", "Medium Dictionary", ""},
      {"Files", "Large Dictionary", "default"},
      {"Other", "Large Dictionary", "/other/Full.Dic"},
      {"Missing", "Small Dictionary", "default"},
      {"Files", "Broken line without equals", "default"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
  }
}

TEST(IniFileTest, ReadingAMissingFileGivesTheDefaultAndCreatesNothing) {
  TempDir temp;
  IniFile ini(temp.Path("Dic.ini"));
  EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", "/x/Full.Dic"), "/x/Full.Dic");
  EXPECT_FALSE(FileExists(ini.Path()));
}

TEST(IniFileTest, LongValuesAreCutTo2047Characters) {
  TempDir temp;
  for (size_t length : {2046u, 2047u, 2048u, 5000u}) {
    std::string value(length, 'v');
    IniFile ini(temp.Write("Dic.ini", "[Files]\r\nLarge Dictionary=" + value + "\r\n"));
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", ""), value.substr(0, 2047)) << length;
  }
}

TEST(IniFileTest, WritingChangesOnlyTheKeysLine) {
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"no file", "", "[Files]\nLarge Dictionary=/new.dic\n"},
      {"replaces the value, keeps the comments and CR LF",
       "; comment\r\n[Files]\r\nSmall Dictionary=/s\r\nlarge dictionary = /old.dic\r\n; end\r\n",
       "; comment\r\n[Files]\r\nSmall Dictionary=/s\r\nLarge Dictionary=/new.dic\r\n; end\r\n"},
      {"adds the key at the end of its section", "[Files]\nSmall Dictionary=/s\n\n[Other]\nx=1\n",
       "[Files]\nSmall Dictionary=/s\nLarge Dictionary=/new.dic\n\n[Other]\nx=1\n"},
      {"adds the key after a header on the last line", "[Files]",
       "[Files]\nLarge Dictionary=/new.dic"},
      {"adds the section at the end", "[Other]\r\nx=1",
       "[Other]\r\nx=1\r\n[Files]\r\nLarge Dictionary=/new.dic\r\n"},
  };
  for (const auto& c : cases) {
    TempDir temp;
    if (!c.before.empty()) temp.Write("Dic.ini", c.before);
    IniFile ini(temp.Path("Dic.ini"));
    ini.WriteString("Files", "Large Dictionary", "/new.dic");
    EXPECT_EQ(temp.Read("Dic.ini"), c.after) << c.what;
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", ""), "/new.dic") << c.what;
  }
}

// A line break added after a last line that ends in a lone CR must not pair
// with that CR, which belongs to the line's value.
TEST(IniFileTest, WritingAfterALastLineEndingInCrKeepsItsValue) {
  for (const char* before : {"[Files]\nSmall Dictionary=x\r", "[Other]\ny=x\r"}) {
    TempDir temp;
    IniFile ini(temp.Write("Dic.ini", before));
    const std::string section = std::string(before).substr(1, 5);
    const char* key = section == "Files" ? "Small Dictionary" : "y";
    ASSERT_EQ(ini.ReadString(section, key, ""), "x\r");
    ini.WriteString("Files", "Large Dictionary", "/new.dic");
    EXPECT_EQ(ini.ReadString(section, key, ""), "x\r") << before;
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", ""), "/new.dic") << before;
  }
}

TEST(IniFileTest, AFailedWriteLeavesTheFileAndNamesIt) {
  TempDir temp;
  IniFile ini(temp.Write("Dic.ini", "[Files]\nLarge Dictionary=/old.dic\n"));
  SetWriteFault(WriteFault{10, ENOSPC});
  try {
    ini.WriteString("Files", "Large Dictionary", "/new.dic");
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find(ini.Path()), std::string::npos) << error.what();
  }
  SetWriteFault(std::nullopt);
  EXPECT_EQ(temp.Read("Dic.ini"), "[Files]\nLarge Dictionary=/old.dic\n");
}

}  // namespace
}  // namespace vantrel
