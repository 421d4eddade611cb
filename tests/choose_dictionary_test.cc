// Choosing another large dictionary: the dialog, the question, the load
// beside the open dictionary, the setting, and what every way out leaves.

#include "choose_dictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "file_error.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

using Strings = std::vector<std::string>;

Strings WordsOf(TDic& dic) {
  Strings words;
  std::string word;
  bool flag6, flag5, flag4;
  dic.SelectRange('a', 1, 'z', 255);
  while (dic.NextInRange(word, flag6, flag5, flag4)) words.push_back(word);
  return words;
}

// A dictionary of "old" loaded from the program folder, with a settings file
// that names it, then ChooseDictionary with the scripted answers. '@' in a
// name or a call stands for the program folder.
TEST(ChooseDictionaryTest, LoadsAndStoresOnlyAChoiceThatLoaded) {
  const struct {
    const char* what;
    std::optional<std::string> choice;  // nullopt cancels
    bool modified;                      // the open dictionary has unsaved changes
    std::vector<int> answers;
    bool result;
    Strings calls;  // after the dialog's
    const char* largeDictionary;
    Strings words;
  } cases[] = {
      {"chosen", "@new.txt", false, {}, true, {"cursor: -11", "cursor: 0"}, "new.txt", {"fresh"}},
      {"a name without an extension, as typed",
       "@words",
       false,
       {},
       true,
       {"cursor: -11", "cursor: 0"},
       "words",
       {"bare"}},
      {"cancelled", std::nullopt, false, {}, false, {}, "old.txt", {"old"}},
      {"missing file",
       "@gone.dic",
       false,
       {},
       false,
       {"message: Dictionary file @gone.dic not found"},
       "old.txt",
       {"old"}},
      {"save prompt cancelled",
       "@new.txt",
       true,
       {mrCancel},
       false,
       {"yes/no/cancel: Save @old.txt?"},
       "old.txt",
       {"old"}},
      {"not a word list, refused",
       "@program",
       false,
       {mrNo},
       false,
       {"yes/no: @program does not look like a word list. Load it all the same?"},
       "old.txt",
       {"old"}},
      {"not a word list, loaded all the same",
       "@program",
       false,
       {mrYes},
       true,
       {"yes/no: @program does not look like a word list. Load it all the same?", "cursor: -11",
        "cursor: 0"},
       "program",
       {"elf", "zebra"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    auto expand = [&](std::string text) {
      if (size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, temp.Dir());
      return text;
    };
    temp.Write("old.txt", "old\n");
    temp.Write("new.txt", "fresh\n");
    temp.Write("words", "bare\n");
    temp.Write("program", std::string("\x7f"
                                      "ELF\x01\x02\x03\x04\x05\nzebra\n"));
    temp.Write("Dic.ini", "[Files]\r\nLarge Dictionary=" + temp.Path("old.txt") + "\r\n");
    ScriptedPrompts prompts;
    TDic dic(false, temp.Dir());
    dic.OpenLargeDictionary();
    dic.Modified = c.modified;
    prompts.calls.clear();
    prompts.choices.push_back(c.choice ? std::optional(expand(*c.choice)) : std::nullopt);
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    const TOpenDialog startUpDialog = prompts.dialog;

    EXPECT_EQ(ChooseDictionary(dic), c.result);

    Strings calls = {"dialog: Select Large dictionary in " + temp.Dir()};
    for (const std::string& call : c.calls) calls.push_back(expand(call));
    EXPECT_EQ(prompts.calls, calls);
    EXPECT_EQ(temp.Read("Dic.ini"),
              "[Files]\r\nLarge Dictionary=" + temp.Path(c.largeDictionary) + "\r\n");
    EXPECT_EQ(dic.LargeDicPath, temp.Path(c.largeDictionary));
    EXPECT_EQ(dic.FileName, temp.Path(c.largeDictionary));
    EXPECT_EQ(WordsOf(dic), c.words);
    EXPECT_EQ(dic.Modified, c.modified && !c.result);
    EXPECT_TRUE(dic.Loaded);
    // The start-up's dialog keeps its own settings and last choice.
    EXPECT_EQ(prompts.dialog.FileName, startUpDialog.FileName);
    EXPECT_EQ(prompts.dialog.DefaultExt, "*.dic");
  }
}

// The dialog of the choice takes only files that exist, by the name typed.
TEST(ChooseDictionaryTest, TheDialogTakesAnExistingFileAsTyped) {
  TempDir temp;
  struct Recording : ScriptedPrompts {
    bool ExecuteOpenDialog(TOpenDialog& shown) override {
      seen = shown;
      return ScriptedPrompts::ExecuteOpenDialog(shown);
    }
    TOpenDialog seen;
  } prompts;
  TDic dic(false, temp.Dir());
  prompts.choices.push_back(std::nullopt);
  EXPECT_FALSE(ChooseDictionary(dic));
  EXPECT_TRUE(prompts.seen.FileMustExist);
  EXPECT_EQ(prompts.seen.DefaultExt, "");
  EXPECT_EQ(prompts.seen.InitialDir, temp.Dir());
}

// A file that exists but cannot be read: the error reaches the caller, and
// the open dictionary and the settings stay as they were.
TEST(ChooseDictionaryTest, AFailedLoadKeepsTheOpenDictionary) {
  TempDir temp;
  temp.Write("old.txt", "old\n");
  temp.Write("Dic.ini", "[Files]\r\nLarge Dictionary=" + temp.Path("old.txt") + "\r\n");
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  dic.OpenLargeDictionary();
  prompts.choices.push_back("/proc/self/mem");
  EXPECT_THROW(ChooseDictionary(dic), FileError);
  EXPECT_EQ(WordsOf(dic), Strings{"old"});
  EXPECT_EQ(dic.FileName, temp.Path("old.txt"));
  EXPECT_EQ(temp.Read("Dic.ini"), "[Files]\r\nLarge Dictionary=" + temp.Path("old.txt") + "\r\n");
}

}  // namespace
}  // namespace vantrel
