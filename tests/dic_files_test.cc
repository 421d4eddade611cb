// The file side of TDic: settings, loading, importing, saving and the prompts,
// with real files in a fresh folder and the prompts answered from a script.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dic.h"
#include "file_util.h"
#include "pack_word_list.h"
#include "packed_entry.h"
#include "scan_word.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "udict.h"

namespace vantrel {
namespace {

using Strings = std::vector<std::string>;

// cat, catalog and dog as a packed file with CR LF breaks.
const std::string kPackedCatalog =
    "\x80"
    "cat\r\n\x83"
    "alog\r\n\x80"
    "dog\r\n";
// The same words in the plain form. In the packed form the low bits of an entry's first byte count
// the letters shared with the word before: 0x83 is 0x80 + 3, so "alog" after "cat" gives
// "catalog".
const std::string kExportedCatalog = "cat\r\ncatalog\r\ndog\r\n";

// Every word of the entries, decoded in order without the range machinery.
Strings WordsOf(const TDic& dic) {
  // An entry makes sense only after the word before it, so the walk starts at the first entry with
  // an empty previous word and carries each result on.
  Strings words;
  std::string previous;
  for (int32_t i = 0; i < dic.Entries.Count(); ++i) {
    previous = UnpackEntry(previous, dic.Entries[i]).Word;
    words.push_back(previous);
  }
  return words;
}

// Gives the entries as stored, lead bytes included, for tests where decoding would hide a
// difference.
Strings EntriesOf(const TDic& dic) {
  Strings entries;
  for (int32_t i = 0; i < dic.Entries.Count(); ++i) entries.emplace_back(dic.Entries[i]);
  return entries;
}

// Replaces each "@" in `text` with the folder.
std::string InDir(const TempDir& temp, std::string text) {
  // The tables write names such as "@gone.dic" without a separator, so they count on Dir() ending
  // in one.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
    text.replace(at, 1, temp.Dir());
    // Going on behind the inserted text keeps an @ in the folder's own name from being replaced
    // again, which would never end.
    at += temp.Dir().size();
  }
  return text;
}

// A dictionary in `temp`'s folder holding `words`, as a load leaves it.
void Fill(TDic& dic, Strings words) {
  // The words may come in any order, since packing sorts them. The letter index describes the
  // entries, so it is rebuilt after they are replaced. Loaded, Modified and FileName are left
  // alone, and tests that depend on them set them.
  dic.Entries = PackWordList(words);
  dic.RebuildLetterIndex();
}

// Without a settings file the default names apply, and the one file that exists keeps its path.
// With one, each path comes from its own key, even when the large dictionary names the file called
// Small.Dic.
TEST(DicSettingsTest, ConstructionReadsThePathsAndEmptiesThoseOfMissingFiles) {
  TempDir temp;
  temp.Write("Small.Dic", "");
  {
    TDic dic(false, temp.Dir());
    EXPECT_EQ(dic.SmallDicPath, temp.Path("Small.Dic"));
    EXPECT_EQ(dic.MediumDicPath, "");
    EXPECT_EQ(dic.LargeDicPath, "");
    EXPECT_FALSE(FileExists(temp.Path("Dic.ini"))) << "reading creates nothing";
  }
  std::string medium = temp.Write("elsewhere.dic", "");
  temp.Write("Dic.ini",
             InDir(temp,
                   "[Files]\nSmall Dictionary=@gone.dic\nMedium Dictionary=@elsewhere.dic\n"
                   "Large Dictionary=@Small.Dic\n"));
  // A second object is needed because the paths are read during construction; the first one would
  // not notice the new Dic.ini.
  TDic dic(false, temp.Dir());
  EXPECT_EQ(dic.SmallDicPath, "");
  EXPECT_EQ(dic.MediumDicPath, medium);
  EXPECT_EQ(dic.LargeDicPath, temp.Path("Small.Dic"));
}

TEST(DicSettingsTest, OpenLargeDictionaryFindsOrAsksForTheFile) {
  // An @ in these strings stands for the test's folder and is filled in by InDir. The calls are
  // compared as one ordered list, so a question too many or in the wrong place fails the case as
  // well.
  const struct {
    const char* what;
    std::optional<std::string> settings;
    Strings files;  // created in the folder, each holding the catalog
    // One entry for each dialog in turn; nullopt is a cancelled one. An empty setting leads to two
    // dialogs, so that case needs two entries.
    std::deque<std::optional<std::string>> choices;
    Strings calls;
    // A cancelled choice must leave the settings byte for byte as they were. A confirmed name is
    // stored even when its file is missing, and the "; mine" comment and the kind of line breaks
    // survive.
    std::optional<std::string> settingsAfter;  // nullopt: no settings file
    bool loaded;
    // Construction empties the path of a missing file, yet after a cancelled dialog "@Full.Dic" is
    // expected here, so opening has to work the name out again.
    std::string largeDicPath;
  } cases[] = {
      {"no settings, Full.Dic present",
       std::nullopt,
       {"Full.Dic"},
       {},
       {"cursor: -11", "cursor: 0"},
       std::nullopt,
       true,
       "@Full.Dic"},
      {"no settings, no Full.Dic, cancelled",
       std::nullopt,
       {},
       {std::nullopt},
       {"dialog: Select Large dictionary in @", "message: Dictionary file @Full.Dic not found"},
       std::nullopt,
       false,
       "@Full.Dic"},
      {"empty setting, both dialogs cancelled",
       "[Files]\r\nLarge Dictionary=\r\n",
       {},
       {std::nullopt, std::nullopt},
       {"dialog: Select Large dictionary in @", "dialog: Select Large dictionary in @",
        "message: Dictionary file  not found"},
       "[Files]\r\nLarge Dictionary=\r\n",
       false,
       ""},
      {"a missing file confirmed",
       "; mine\n[Files]\nLarge Dictionary=@old.dic\n",
       {},
       {"@chosen.dic"},
       {"dialog: Select Large dictionary in @", "message: Dictionary file @chosen.dic not found"},
       "; mine\n[Files]\nLarge Dictionary=@chosen.dic\n",
       false,
       "@chosen.dic"},
      {"an existing file confirmed",
       std::nullopt,
       {"picked.dic"},
       {"@picked.dic"},
       {"dialog: Select Large dictionary in @", "cursor: -11", "cursor: 0"},
       "[Files]\nLarge Dictionary=@picked.dic\n",
       true,
       "@picked.dic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    if (c.settings) temp.Write("Dic.ini", InDir(temp, *c.settings));
    for (const std::string& file : c.files) temp.Write(file, kPackedCatalog);
    // The dictionary is never handed this object, which records its questions simply by existing.
    // It therefore has to be created before the call and outlive it.
    ScriptedPrompts prompts;
    for (const auto& choice : c.choices) {
      // Wrapping the text in std::optional gives both branches of the conditional a common type
      // with std::nullopt.
      prompts.choices.push_back(choice ? std::optional(InDir(temp, *choice)) : std::nullopt);
    }
    TDic dic(false, temp.Dir());
    dic.OpenLargeDictionary();

    Strings calls;
    for (const std::string& call : c.calls) calls.push_back(InDir(temp, call));
    EXPECT_EQ(prompts.calls, calls);
    if (c.settingsAfter) {
      EXPECT_EQ(temp.Read("Dic.ini"), InDir(temp, *c.settingsAfter));
    } else {
      // With no name confirmed there is nothing to store, so opening must not leave a new settings
      // file behind.
      EXPECT_FALSE(FileExists(temp.Path("Dic.ini")));
    }
    EXPECT_EQ(dic.Loaded, c.loaded);
    EXPECT_EQ(dic.LargeDicPath, InDir(temp, c.largeDicPath));
    if (c.loaded) {
      EXPECT_EQ(WordsOf(dic), (Strings{"cat", "catalog", "dog"}));
      EXPECT_EQ(dic.FileName, dic.LargeDicPath);
    }
  }
}

// A line break would end the setting's line and let the rest of the name
// stand as a key of its own.
TEST(DicSettingsTest, ANameWithALineBreakIsRefusedBeforeTheSettingsAreTouched) {
  // Both kinds of break are tried: the first name would add a whole second key, the other holds a
  // lone CR.
  for (const char* name : {"@x\nSmall Dictionary=@forged.dic", "@x\r.dic"}) {
    TempDir temp;
    const std::string chosen = InDir(temp, name);
    // The stored file is missing on purpose, since otherwise it would be opened without asking and
    // the scripted name would never be used.
    const std::string settings = InDir(temp, "[Files]\nLarge Dictionary=@gone.dic\n");
    temp.Write("Dic.ini", settings);
    ScriptedPrompts prompts;
    prompts.choices.push_back(chosen);
    TDic dic(false, temp.Dir());
    try {
      dic.OpenLargeDictionary();
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_STREQ(error.what(), "File names with line breaks cannot be stored in Dic.ini");
    }
    // Comparing the whole text shows that the check comes before the write, not in the middle of
    // it.
    EXPECT_EQ(temp.Read("Dic.ini"), settings);
    EXPECT_FALSE(dic.Loaded);
  }
}

TEST(ScanWordTest, FindsTheNextRunOfLowerCaseLetters) {
  // Positions count from 1. Afterwards the position is one past the character that ended the word,
  // with the end of the line counted as such a character: in "the cat" the space at 4 gives 5, and
  // the end at 8 gives 9. When no word is left it becomes 0, but an empty line leaves it as it
  // was.
  const struct {
    const char* line;
    int32_t position;
    const char* word;
    int32_t positionAfter;
  } cases[] = {
      {"the cat", 1, "the", 5}, {"the cat", 4, "cat", 9}, {"the cat", 5, "cat", 9},
      {"cat", 1, "cat", 5},     {"a", 1, "a", 3},         {"ab,", 1, "ab", 4},
      {"Cat", 1, "at", 5},      {"  ", 1, "", 0},         {"cat", 4, "", 0},
      {"", 1, "", 1},           {"cat", 0, "", 0},
  };
  for (const auto& c : cases) {
    // The position is both input and output, so the call works on a copy of the constant table
    // value.
    int32_t position = c.position;
    EXPECT_EQ(ScanWord(c.line, position), c.word) << c.line << " at " << c.position;
    EXPECT_EQ(position, c.positionAfter) << c.line << " at " << c.position;
  }
}

TEST(DicOpenTest, PlainTextGivesEveryRunOfLetters) {
  // The first byte decides the format. These texts begin with an ASCII byte or a byte-order mark,
  // or are empty, and are read as plain text: letters are lowered, repeated words kept once and
  // the result sorted. The separators case passes its length of 15 because the text holds a zero
  // byte, at which a plain C string would end.
  const struct {
    const char* what;
    std::string text;
    Strings words;
  } cases[] = {
      {"the example",
       "The cat, the HAT.\r\nDon't stop a",
       {"a", "cat", "don", "hat", "stop", "t", "the"}},
      {"single letters", "x\ny z\n", {"x", "y", "z"}},
      {"CR-only lines merge", "one\rtwo\rthree\r", {"onetwothree"}},
      {"separators", std::string("ab1cd\te-f\0gh\xe9ij", 15), {"ab", "cd", "e", "f", "gh", "ij"}},
      {"Ctrl-Z at a line start ends the text",
       "cat\n\x1a"
       "dog\n",
       {"cat"}},
      {"Ctrl-Z after the last break", "cat\ndog\n\x1a", {"cat", "dog"}},
      {"Ctrl-Z inside a line skips its rest",
       "emu\x1a"
       "cat\ndog\n",
       {"dog", "emu"}},
      {"empty file", "", {}},
      {"Ctrl-Z first",
       "\x1a"
       "cat\n",
       {}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "dog cat\r\n",
       {"cat", "dog"}},
      {"a high byte later on the line", "caf\xC3\xA9 bar\n", {"bar", "caf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    ScriptedPrompts prompts;
    TDic dic(false, temp.Dir());
    // Set beforehand so that the check after the load proves that loading clears it.
    dic.Modified = true;
    std::string name = temp.Write("source", c.text);
    dic.OpenDictionary(name);
    EXPECT_EQ(WordsOf(dic), c.words);
    EXPECT_EQ(dic.WordCount(), static_cast<int32_t>(c.words.size()));
    EXPECT_TRUE(dic.Loaded);
    EXPECT_FALSE(dic.Modified);
    EXPECT_EQ(dic.FileName, name);
  }
}

TEST(DicOpenTest, PackedFilesAreTakenLineByLine) {
  // A first byte with the high bit set makes the file a packed one, even for ordinary text such as
  // the last case. Literals are split after "\x80" because a hex escape takes in all hex digits
  // that follow, and "c" and "a" are such digits.
  const struct {
    const char* what;
    std::string bytes;
    Strings entries;
  } cases[] = {
      {"CR LF",
       kPackedCatalog,
       {"\x80"
        "cat",
        "\x83"
        "alog",
        "\x80"
        "dog"}},
      {"LF",
       "\x80"
       "cat\n\x83"
       "alog\n\x80"
       "dog\n",
       {"\x80"
        "cat",
        "\x83"
        "alog",
        "\x80"
        "dog"}},
      {"CR",
       "\x80"
       "cat\r\x83"
       "alog\r\x80"
       "dog\r",
       {"\x80"
        "cat",
        "\x83"
        "alog",
        "\x80"
        "dog"}},
      {"empty lines and no last break",
       "\x80"
       "cat\r\n\r\r\n\x80"
       "dog",
       {"\x80"
        "cat",
        "", "",
        "\x80"
        "dog"}},
      {"byte 0 ends the entries",
       std::string("\x80"
                   "cat\r\n\x80"
                   "d\0og\r\n\x80"
                   "emu",
                   15),
       {"\x80"
        "cat",
        "\x80"
        "d"}},
      {"Ctrl-Z is an ordinary byte",
       "\x80"
       "c\x1a"
       "t\n\x1a\n",
       {"\x80"
        "c\x1a"
        "t",
        "\x1a"}},
      {"a text beginning with a high byte", "\xE9t\xE9\nabc\n", {"\xE9t\xE9", "abc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    ScriptedPrompts prompts;
    TDic dic(false, temp.Dir());
    std::string name = temp.Write("packed.dic", c.bytes);
    dic.OpenDictionary(name);
    // Entries are compared undecoded. In the case with empty lines, the bytes after "cat" are CR
    // LF, CR, CR LF: three breaks, hence two empty entries between "cat" and "dog".
    EXPECT_EQ(EntriesOf(dic), c.entries);
    // The count is that of the entries, so empty ones are included.
    EXPECT_EQ(dic.WordCount(), static_cast<int32_t>(c.entries.size()));
    EXPECT_TRUE(dic.Loaded);
    EXPECT_EQ(dic.FileName, name);
  }
}

TEST(DicOpenTest, TheLoadShowsTheHourGlassAndPutsBackTheNotedCursor) {
  TempDir temp;
  ScriptedPrompts prompts;
  // A value other than the default shows that the load puts back the cursor it found and not
  // simply 0.
  prompts.cursor = 7;
  TDic dic(false, temp.Dir());
  dic.OpenDictionary(temp.Write("words.txt", "cat"));
  EXPECT_EQ(prompts.calls, (Strings{"cursor: -11", "cursor: 7"}));
}

TEST(DicOpenTest, AMissingFileIsReportedAndLeavesTheDictionaryEmpty) {
  // The folder case shows that an existing path is not enough. With an empty name the dialog is
  // asked, and a cancel falls back on whatever name the dialog still holds.
  const struct {
    const char* what;
    std::string name;
    std::optional<std::string> lastChoice;  // the dialog's last confirmed name
    Strings calls;
  } cases[] = {
      {"missing file",
       "@missing.dic",
       std::nullopt,
       {"message: Dictionary file @missing.dic not found"}},
      {"folder", "@folder", std::nullopt, {"message: Dictionary file @folder not found"}},
      {"empty name, dialog cancelled",
       "",
       std::nullopt,
       {"dialog: Select a dictionary in ", "message: Dictionary file  not found"}},
      {"empty name, dialog cancelled after a missing choice",
       "",
       "@gone.dic",
       {"dialog: Select a dictionary in ", "message: Dictionary file @gone.dic not found"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    std::filesystem::create_directory(temp.Path("folder"));
    ScriptedPrompts prompts;
    if (c.lastChoice) prompts.dialog.FileName = InDir(temp, *c.lastChoice);
    // Queued for every case, though only those with an empty name reach the dialog; the list of
    // calls shows which did.
    prompts.choices.push_back(std::nullopt);
    TDic dic(false, temp.Dir());
    // The dictionary starts out loaded and unmodified, so that no question about saving comes
    // first and the loss of the old entries can be seen.
    Fill(dic, {"cat", "dog"});
    dic.Loaded = true;
    dic.FileName = "earlier.dic";
    dic.OpenDictionary(InDir(temp, c.name));

    Strings calls;
    for (const std::string& call : c.calls) calls.push_back(InDir(temp, call));
    EXPECT_EQ(prompts.calls, calls);
    EXPECT_TRUE(dic.Entries.Empty());
    EXPECT_FALSE(dic.Loaded);
    EXPECT_FALSE(dic.Modified);
    // The old name stays although the entries are gone, so FileName alone does not tell whether a
    // dictionary is loaded; Loaded does.
    EXPECT_EQ(dic.FileName, "earlier.dic");
    // Fill built the index for two words and the failed load does not rebuild it, so a lookup must
    // cope with an index that points past the now empty entries.
    EXPECT_FALSE(dic.IsWord("cat")) << "the stale index finds nothing";
  }
}

TEST(DicOpenTest, ACancelledDialogStillOpensTheLastConfirmedChoice) {
  TempDir temp;
  ScriptedPrompts prompts;
  // The dialog keeps the name confirmed last, and cancelling does not clear it. The opening code
  // looks at the name and not at how the dialog ended.
  prompts.dialog.FileName = temp.Write("chosen.dic", kPackedCatalog);
  prompts.choices.push_back(std::nullopt);
  TDic dic(false, temp.Dir());
  dic.OpenDictionary("");
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.FileName, temp.Path("chosen.dic"));
}

TEST(DicOpenTest, AReadErrorEmptiesTheEntriesAndKeepsTheRest) {
  TempDir temp;
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  Fill(dic, {"cat"});
  dic.FileName = "earlier.dic";
  dic.Modified = true;
  // /proc/self/mem exists, opens, and fails to read at its start.
  EXPECT_THROW(dic.OpenDictionary("/proc/self/mem"), FileError);
  // The old entries are already gone when the read fails, while Modified and FileName change only
  // after a successful load. Loaded is false, so the leftover flag does not describe usable words.
  EXPECT_TRUE(dic.Entries.Empty());
  EXPECT_FALSE(dic.Loaded);
  EXPECT_TRUE(dic.Modified);
  EXPECT_EQ(dic.FileName, "earlier.dic");
  // The cursor has to be put back on the way out of an exception too, or the hourglass would stay.
  EXPECT_EQ(prompts.cursor, crDefault);
}

// Names from the settings and the dialogs must be regular files, so that a
// FIFO cannot stop the program; names from a command line may be streams.
TEST(DicOpenTest, OnlyRegularFilesUnlessStreamsAreAccepted) {
  TempDir temp;
  ASSERT_EQ(::mkfifo(temp.Path("fifo").c_str(), 0600), 0);
  ScriptedPrompts prompts;
  // One device and one FIFO: both exist, so the error must be about the kind of file. The FIFO has
  // no writer here, and a plain open for reading would wait for one without end.
  for (const char* name : {"/dev/null", "@fifo"}) {
    TDic dic(false, temp.Dir());
    const std::string path = InDir(temp, name);
    try {
      dic.OpenDictionary(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), "Cannot open file " + path + ": not a regular file");
    }
    EXPECT_FALSE(dic.Loaded);
  }

  TDic dic(false, temp.Dir());
  dic.AcceptStreams = true;
  // Opening a FIFO blocks until the other end is opened as well, so the writer needs a thread of
  // its own; on a single thread neither side would get past its open.
  std::thread writer([&] { std::ofstream(temp.Path("fifo"), std::ios::binary) << "cat dog\n"; });
  dic.OpenDictionary(temp.Path("fifo"));
  // A std::thread must be joined before it is destroyed, or the program is terminated.
  writer.join();
  EXPECT_EQ(WordsOf(dic), (Strings{"cat", "dog"}));
  dic.OpenDictionary("/dev/null");
  EXPECT_TRUE(dic.Loaded);
  // An empty stream counts as a successful load and replaces the two words read before it.
  EXPECT_TRUE(dic.Entries.Empty());
}

// In a child whose address space leaves no room for the file, the load ends
// in a file error, not an abort. A packed file is held whole, so a sparse one
// of 1 GiB needs that much; a plain-text import needs memory for its words
// only and might well succeed.
TEST(DicOpenTest, RunningOutOfMemoryIsAFileErrorNamingTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves address space of its own";
#else
  constexpr off_t kSize = off_t{1} << 30;
  {
    TempDir temp;
    const std::string path = temp.Write("big.dic",
                                        "\x80"
                                        "a\r\n");
    // Growing the file this way leaves a hole, so the test gets its 1 GiB length without writing
    // that much to disk.
    ASSERT_EQ(::truncate(path.c_str(), kSize), 0);
    auto load = [&] {
      // The first number in statm is the size of the address space in pages. The limit is that
      // size plus 64 MiB: enough for the test's own small needs, far too little for a file of 1
      // GiB.
      long pages = 0;
      std::ifstream("/proc/self/statm") >> pages;
      const rlim_t room = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{64} << 20);
      const rlimit limit{room, room};
      // Exit status 2 means that the limit could not be set, 1 that the load did not fail, and 0
      // that the expected error came.
      if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
      ScriptedPrompts prompts;
      TDic dic(false, temp.Dir());
      try {
        dic.OpenDictionary(path);
      } catch (const FileError& error) {
        // The message and a flag for empty entries go out as one line, because stderr and the exit
        // status are what the parent can check.
        std::fprintf(stderr, "%s|%d\n", error.what(), dic.Entries.Empty() ? 1 : 0);
        // Leaving at once skips the destructors, so the child does not remove the folder that
        // belongs to the parent.
        std::_Exit(0);
      }
      std::_Exit(1);
    };
    // The statement runs in a child process, which keeps the lowered limit away from the tests
    // that follow. The text is a regular expression, so the bar is escaped to match itself.
    EXPECT_EXIT(load(), testing::ExitedWithCode(0),
                "Cannot read file " + path + ": not enough memory\\|1");
  }
#endif
}

TEST(DicOpenTest, UnsavedChangesAreOfferedForSavingFirst) {
  const struct {
    const char* what;
    // Both kinds of question take their answers from this one queue in the order they are asked,
    // so a Yes to saving needs a second entry for the overwrite.
    std::deque<int> answers;
    Strings calls;
    bool opened;
    std::string oldFileAfter;
  } cases[] = {
      {"Cancel stops before anything changes",
       {mrCancel},
       {"yes/no/cancel: Save @old.dic?"},
       false,
       "old"},
      {"No goes on without saving",
       {mrNo},
       {"yes/no/cancel: Save @old.dic?", "cursor: -11", "cursor: 0"},
       true,
       "old"},
      {"Yes saves, asking to overwrite, then goes on",
       {mrYes, mrYes},
       {"yes/no/cancel: Save @old.dic?", "yes/no: Overwrite @old.dic?", "cursor: -11", "cursor: 0"},
       true,
       "\x80"
       "emu\r\n"},
      {"Yes, then No to the overwrite, drops the changes",
       {mrYes, mrNo},
       {"yes/no/cancel: Save @old.dic?", "yes/no: Overwrite @old.dic?", "cursor: -11", "cursor: 0"},
       true,
       "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    ScriptedPrompts prompts;
    prompts.answers = c.answers;
    TDic dic(false, temp.Dir());
    Fill(dic, {"emu"});
    dic.Loaded = true;
    dic.Modified = true;
    // The content "old" is no packed dictionary; it only shows whether the file was rewritten. The
    // dictionary's own word is "emu", so a save leaves "\x80emu" and a CR LF.
    dic.FileName = temp.Write("old.dic", "old");
    std::string next = temp.Write("next.dic", kPackedCatalog);
    dic.OpenDictionary(next);

    Strings calls;
    for (const std::string& call : c.calls) calls.push_back(InDir(temp, call));
    EXPECT_EQ(prompts.calls, calls);
    // Refusing the overwrite is not a cancel: the file stays as it was, but the new dictionary is
    // opened and the changes are gone.
    EXPECT_EQ(temp.Read("old.dic"), c.oldFileAfter);
    if (c.opened) {
      EXPECT_EQ(WordsOf(dic), (Strings{"cat", "catalog", "dog"}));
      EXPECT_EQ(dic.FileName, next);
      EXPECT_FALSE(dic.Modified);
    } else {
      // After Cancel the name and both flags must be untouched too, so that the user can go on
      // working and save later.
      EXPECT_EQ(WordsOf(dic), Strings{"emu"});
      EXPECT_EQ(dic.FileName, temp.Path("old.dic"));
      EXPECT_TRUE(dic.Loaded);
      EXPECT_TRUE(dic.Modified);
    }
  }
}

TEST(DicSaveTest, TheExtensionChoosesTheFormat) {
  // Only the last extension of the file name counts, in upper or lower case. "words.txt.bak" is
  // therefore packed, and so is "a.txt/words", where the .txt belongs to the folder.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"words.txt", kExportedCatalog},   {"words.TXT", kExportedCatalog},
      {"words.txt.bak", kPackedCatalog}, {"words.dic", kPackedCatalog},
      {"words", kPackedCatalog},         {"a.txt/words", kPackedCatalog},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    std::filesystem::create_directory(temp.Path("a.txt"));
    ScriptedPrompts prompts;
    TDic dic(false, temp.Dir());
    // The words go in out of order, while the files are expected in sorted order.
    Fill(dic, {"dog", "cat", "catalog"});
    dic.Modified = true;
    dic.WriteDictionary(temp.Path(c.name));
    EXPECT_EQ(temp.Read(c.name), c.bytes);
    EXPECT_FALSE(dic.Modified);
    EXPECT_TRUE(prompts.calls.empty()) << "no question for a new file";

    // Either file opens again to the same words.
    TDic reloaded(false, temp.Dir());
    // Reading back does not depend on the name, since the format is recognised from the content.
    reloaded.OpenDictionary(temp.Path(c.name));
    EXPECT_EQ(WordsOf(reloaded), (Strings{"cat", "catalog", "dog"}));
  }
}

TEST(DicSaveTest, TheExportLeavesItsRangeAndCoversWordsOver255Letters) {
  TempDir temp;
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  const std::string longWord(300, 'b');
  // The long word is beyond what a length kept in one byte can express. An export that compared
  // word lengths with the saturated limit of 255 would drop it.
  Fill(dic, {"a", longWord, "zoo"});
  dic.WriteDictionary(temp.Path("words.txt"));
  EXPECT_EQ(temp.Read("words.txt"), "a\r\n" + longWord + "\r\nzoo\r\n");
  // The export walks the words through the same range fields that NextInRange uses and does not
  // restore them. Code that has set a range of its own must set it again after writing a .txt
  // file.
  EXPECT_EQ(dic.FromLetter, 'a');
  EXPECT_EQ(dic.ToLetter, 'z');
  EXPECT_EQ(dic.MinLength, 1);
  EXPECT_EQ(dic.MaxLength, 255) << "the longest length, saturated to a byte";
  std::string word;
  bool flag6, flag5, flag4;
  EXPECT_FALSE(dic.NextInRange(word, flag6, flag5, flag4)) << "the iteration is at its end";
}

TEST(DicSaveTest, FlagsAndOddEntriesAreWrittenBackAsTheyStand) {
  TempDir temp;
  ScriptedPrompts prompts;
  // 0xD0 is 0x80 with bits 6 and 4 set, and 0xA0 is 0x80 with bit 5. Decoding to words and packing
  // again would lose these flags and the empty entry, so the packed format is written from the
  // entries directly.
  const std::string bytes =
      "\xD0"
      "cat\r\n\r\n\xA0"
      "dog\r\n";
  TDic dic(false, temp.Dir());
  dic.OpenDictionary(temp.Write("in.dic", bytes));
  dic.WriteDictionary(temp.Path("out.dic"));
  EXPECT_EQ(temp.Read("out.dic"), bytes);
}

TEST(DicSaveTest, AnExistingFileIsReplacedOnlyOnYes) {
  // Anything but Yes counts as a refusal, including a Cancel value that a yes/no question would
  // not normally give.
  const struct {
    int answer;
    bool replaced;
  } cases[] = {{mrYes, true}, {mrNo, false}, {mrCancel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TempDir temp;
    ScriptedPrompts prompts;
    prompts.answers = {c.answer};
    TDic dic(false, temp.Dir());
    Fill(dic, {"cat", "catalog", "dog"});
    dic.Modified = true;
    std::string name = temp.Write("words.dic", "old");
    dic.WriteDictionary(name);
    EXPECT_EQ(prompts.calls, Strings{"yes/no: Overwrite " + name + "?"});
    EXPECT_EQ(temp.Read("words.dic"), c.replaced ? kPackedCatalog : "old");
    // After a refusal the changes are still unsaved, so the flag has to stay set or a later close
    // would not ask about them.
    EXPECT_EQ(dic.Modified, !c.replaced);
  }
}

TEST(DicSaveTest, AskToSaveYesReplacesTheLoadedTextWithAPackedFile) {
  TempDir temp;
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  // The extension is neither .txt nor .dic. The file is read as plain text, but saving goes by the
  // name, so the same path comes back in the packed format.
  std::string name = temp.Write("list.words", "dog cat catalog\n");
  dic.OpenDictionary(name);
  dic.Modified = true;
  // Opening has already recorded its two cursor changes; clearing them leaves only the questions
  // about saving.
  prompts.calls.clear();
  // The first Yes answers the question about saving, the second the one about overwriting, which
  // comes because the loaded file still exists.
  prompts.answers = {mrYes, mrYes};
  EXPECT_EQ(dic.AskToSave(), mrYes);
  EXPECT_EQ(prompts.calls,
            (Strings{"yes/no/cancel: Save " + name + "?", "yes/no: Overwrite " + name + "?"}));
  EXPECT_EQ(temp.Read("list.words"), kPackedCatalog);
  EXPECT_FALSE(dic.Modified);
}

TEST(DicCloseQueryTest, AsksAboutTheFirstDictionaryFirst) {
  // Closing is refused as soon as one question is cancelled, and the questions after it are not
  // asked. No answer here is Yes, so nothing is written and the names need no files behind them.
  const struct {
    const char* what;
    bool firstModified;
    std::deque<int> answers;
    Strings calls;
    bool mayClose;
  } cases[] = {
      {"both kept",
       true,
       {mrNo, mrNo},
       {"yes/no/cancel: Save main.dic?", "yes/no/cancel: Save second.dic?"},
       true},
      {"Cancel on the first asks no more",
       true,
       {mrCancel},
       {"yes/no/cancel: Save main.dic?"},
       false},
      {"Cancel on the second",
       true,
       {mrNo, mrCancel},
       {"yes/no/cancel: Save main.dic?", "yes/no/cancel: Save second.dic?"},
       false},
      {"an unmodified first is not asked about",
       false,
       {mrNo},
       {"yes/no/cancel: Save second.dic?"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    ScriptedPrompts prompts;
    prompts.answers = c.answers;
    TDic first(false, temp.Dir());
    TDic second(false, temp.Dir());
    // The flags are set by hand because the question depends on them and not on the entries, which
    // stay empty.
    first.Loaded = second.Loaded = true;
    first.Modified = c.firstModified;
    second.Modified = true;
    first.FileName = "main.dic";
    second.FileName = "second.dic";
    EXPECT_EQ(DictionariesMayClose(first, second), c.mayClose);
    EXPECT_EQ(prompts.calls, c.calls);
  }
}

}  // namespace
}  // namespace vantrel
