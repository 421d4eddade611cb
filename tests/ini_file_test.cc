/*
 * Holds IniFile to exact results for what it reads and what it leaves on disk. A test sets up a
 * profile in a temporary folder, makes an IniFile on its path and calls ReadString with a default,
 * which tells a missing key from an empty value. Several writing tests compare the whole file
 * after WriteString, so that a lost comment, mark or line break shows, and read the value back,
 * since the two methods must agree on quotes and breaks. Where a write is refused or fails, a
 * FileError is expected.
 */
#include "ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_util.h"
#include "file_writer.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

// Two headers name the same section once blanks and case are ignored. Lookups stay in the first,
// so the Large Dictionary under the second must not be found. The value of Small Dictionary has
// blanks on both sides, which reading drops.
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
  // A key with nothing after its equals sign exists and gives "", not the default; a line without
  // an equals sign is no key at all.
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

// A long path stored whole reads back whole, so that the next start opens
// the file that was chosen.
TEST(IniFileTest, LongValuesAreReadInFull) {
  TempDir temp;
  // The lengths lie on both sides of 2048 and well past it, so a value cut at such a size would
  // fail.
  for (size_t length : {2047u, 2048u, 5000u}) {
    std::string value(length, 'v');
    IniFile ini(temp.Write("Dic.ini", "[Files]\r\nLarge Dictionary=" + value + "\r\n"));
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", ""), value) << length;
    // The folder outlives the rounds: the first creates written.ini, the later ones replace a
    // shorter value with a longer one. A fresh IniFile reads it back, so the value must come from
    // the disk.
    IniFile written(temp.Path("written.ini"));
    written.WriteString("Files", "Large Dictionary", value);
    EXPECT_EQ(IniFile(written.Path()).ReadString("Files", "Large Dictionary", ""), value) << length;
  }
}

TEST(IniFileTest, WritingChangesOnlyTheKeysLine) {
  // A replaced line takes the key's spelling from the caller and drops the blanks around the
  // equals sign. A new key goes after the last line of its section that is not blank, and added
  // lines break as the file's own do. A header without a final break gets one before the key, and
  // the key then ends the file without one.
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
    // An empty text stands for no file at all, so WriteString has to create it.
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
    // Takes the five characters after the bracket, "Files" or "Other"; a section name of another
    // length would be cut wrongly here.
    const std::string section = std::string(before).substr(1, 5);
    const char* key = section == "Files" ? "Small Dictionary" : "y";
    ASSERT_EQ(ini.ReadString(section, key, ""), "x\r");
    ini.WriteString("Files", "Large Dictionary", "/new.dic");
    // Had a bare LF been put after the old last line, its CR would have become half of a CR LF
    // break and the value would read as "x".
    EXPECT_EQ(ini.ReadString(section, key, ""), "x\r") << before;
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", ""), "/new.dic") << before;
  }
}

// Blanks outside the quotes go, those inside stay. Only the outermost pair is dropped, and only if
// both ends match: two quotes on each side leave one on each, while a lone quote or a mixed pair
// stays as text.
TEST(IniFileTest, ReadingSkipsAByteOrderMarkAndDropsOnePairOfQuotes) {
  const struct {
    std::string text;
    const char* value;
  } cases[] = {
      {"\xEF\xBB\xBF[Files]\nLarge Dictionary=/a.dic\n", "/a.dic"},
      {"[Files]\nLarge Dictionary=\"/q/x y.dic\"\n", "/q/x y.dic"},
      {"[Files]\nLarge Dictionary=  '/q/x y.dic'  \n", "/q/x y.dic"},
      {"[Files]\nLarge Dictionary=\" /a \"\n", " /a "},
      {"[Files]\nLarge Dictionary=\"\"/a\"\"\n", "\"/a\""},
      {"[Files]\nLarge Dictionary=\"/a'\n", "\"/a'"},
      {"[Files]\nLarge Dictionary=\"\n", "\""},
      {"[Files]\nLarge Dictionary=\"\"\n", ""},
      {"[Files]\nLarge Dictionary=/a \"b\"\n", "/a \"b\""},
      // A mark anywhere but at the start is text.
      {"\n\xEF\xBB\xBF[Files]\nLarge Dictionary=/a.dic\n", "default"},
  };
  for (const auto& c : cases) {
    TempDir temp;
    IniFile ini(temp.Write("Dic.ini", c.text));
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", "default"), c.value) << c.text;
  }
}

// The writer adds quotes only where reading would otherwise change the value: a blank at either
// end, or a matching pair around it. A value already in double quotes gets a second pair, of which
// reading drops one. A quote at one end only is written bare, as there is no pair to drop.
TEST(IniFileTest, WrittenValuesReadBackAsGivenAndKeepTheMark) {
  const struct {
    const char* value;
    const char* line;
  } cases[] = {
      {"/q/x y.dic", "Large Dictionary=/q/x y.dic"},
      {"\"/q/x y.dic\"", "Large Dictionary=\"\"/q/x y.dic\"\""},
      {"'a'", "Large Dictionary=\"'a'\""},
      {" /lead", "Large Dictionary=\" /lead\""},
      {"/trail\t", "Large Dictionary=\"/trail\t\""},
      {"\"/half", "Large Dictionary=\"/half"},
  };
  for (const auto& c : cases) {
    TempDir temp;
    IniFile ini(temp.Write("Dic.ini", "\xEF\xBB\xBF[Files]\nLarge Dictionary=/old\n"));
    ini.WriteString("Files", "Large Dictionary", c.value);
    EXPECT_EQ(temp.Read("Dic.ini"), std::string("\xEF\xBB\xBF[Files]\n") + c.line + "\n")
        << c.value;
    EXPECT_EQ(IniFile(ini.Path()).ReadString("Files", "Large Dictionary", ""), c.value);
  }
}

// Runs of blank lines are passed over in bulk; they must count exactly as the
// lines one by one would: not as keys, not as the end of a section, and a
// lone CR is text, not a blank.
TEST(IniFileTest, BlankLinesOfEveryFormAreSkippedAsSingleLinesWouldBe) {
  const struct {
    std::string gap;       // between the header and the key, and after the key
    std::string lastLine;  // the section's last non-blank line
  } cases[] = {
      {"\n\n", "a=1"},    {"\n\r\n  \r\n\t\n", "a=1"}, {"   ", "a=1   "},
      {"\n \r\n", "a=1"}, {"\n\r\n\r \n", "\r "},      {"\n\r\r\n", "\r"},
  };
  for (const auto& c : cases) {
    const std::string text = "[Files]" + c.gap + "\na=1" + c.gap + "\n[Other]\nb=2\n";
    TempDir temp;
    IniFile ini(temp.Write("Dic.ini", text));
    EXPECT_EQ(ini.ReadString("Files", "a", ""), "1") << testing::PrintToString(c.gap);
    // The key b exists only under [Other], so finding it here would mean that the search ran past
    // the section's end.
    EXPECT_EQ(ini.ReadString("Files", "b", "none"), "none") << testing::PrintToString(c.gap);
    ini.WriteString("Files", "c", "3");
    const std::string written = temp.Read("Dic.ini");
    // Finds where the new key belongs by searching back from the next header. With the gap of two
    // LFs, a=1 starts at byte 10 and its LF is byte 13, so c=3 is expected at byte 14, before the
    // blank lines.
    const size_t last = text.rfind(c.lastLine, text.find("[Other]"));
    const size_t lineEnd = text.find('\n', last + c.lastLine.size()) + 1;
    EXPECT_EQ(written, text.substr(0, lineEnd) + "c=3\n" + text.substr(lineEnd))
        << testing::PrintToString(c.gap);
  }
}

// Stored as given, the first value would add a key line of its own, and a CR at the end would
// merge with the line's LF and be lost on reading. The refusal must come before the file is
// touched.
TEST(IniFileTest, AValueWithALineBreakIsRefusedAndChangesNothing) {
  for (const char* value : {"/a\nSmall Dictionary=/forged", "/a\r", "\n"}) {
    TempDir temp;
    IniFile ini(temp.Write("Dic.ini", "[Files]\nLarge Dictionary=/old\n"));
    EXPECT_THROW(ini.WriteString("Files", "Large Dictionary", value), FileError);
    EXPECT_EQ(temp.Read("Dic.ini"), "[Files]\nLarge Dictionary=/old\n");
  }
}

// Opening a FIFO for reading would wait for a writer, and a device may never
// end: only a regular file is read, and none of these may be written over.
TEST(IniFileTest, AnythingButARegularFileReadsAsMissingAndIsNotWritten) {
  // The link is judged by what it points to, and a folder is refused with a reason of its own.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "not a regular file"},
      {"a link to /dev/zero",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "not a regular file"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    c.make(temp.Path("Dic.ini"));
    IniFile ini(temp.Path("Dic.ini"));
    EXPECT_EQ(ini.ReadString("Files", "Large Dictionary", "default"), "default");
    try {
      ini.WriteString("Files", "Large Dictionary", "/new.dic");
      // Reached only if WriteString returns, which would mean that it accepted the path.
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), "Cannot write file " + ini.Path() + ": " + c.reason);
    }
  }
}

TEST(IniFileTest, AFailedWriteLeavesTheFileAndNamesIt) {
  TempDir temp;
  IniFile ini(temp.Write("Dic.ini", "[Files]\nLarge Dictionary=/old.dic\n"));
  // Makes the write fail as on a full disk. The old text must survive, so the file may not be
  // emptied before the new text is complete.
  SetWriteFault(WriteFault{10, ENOSPC});
  try {
    ini.WriteString("Files", "Large Dictionary", "/new.dic");
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find(ini.Path()), std::string::npos) << error.what();
  }
  // The fault belongs to neither ini nor temp, so it would outlast this test if it were not
  // cleared.
  SetWriteFault(std::nullopt);
  EXPECT_EQ(temp.Read("Dic.ini"), "[Files]\nLarge Dictionary=/old.dic\n");
}

}  // namespace
}  // namespace vantrel
