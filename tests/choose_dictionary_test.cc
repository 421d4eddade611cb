// Choosing another large dictionary: the dialog, the setting, the open, and
// what a cancel or a cancelled save prompt leaves.

#include "choose_dictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
// that names it, then ChooseDictionary with the scripted answers.
TEST(ChooseDictionaryTest, OpensAndStoresTheChoiceOrChangesNothing) {
  const struct {
    const char* what;
    std::optional<std::string> choice;  // a name in the folder; nullopt cancels
    bool modified;                      // the loaded dictionary has unsaved changes
    std::vector<int> answers;
    bool result;
    Strings calls;  // after the dialog's
    const char* largeDictionary;
    Strings words;
  } cases[] = {
      {"chosen", "new.txt", false, {}, true, {"cursor: -11", "cursor: 0"}, "new.txt", {"fresh"}},
      {"cancelled", std::nullopt, false, {}, false, {}, "old.txt", {"old"}},
      {"missing file",
       "gone.dic",
       false,
       {},
       true,
       {"message: Dictionary file @gone.dic not found"},
       "gone.dic",
       {}},
      {"save prompt cancelled",
       "new.txt",
       true,
       {mrCancel},
       true,
       {"yes/no/cancel: Save @old.txt?"},
       "new.txt",
       {"old"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    temp.Write("old.txt", "old\n");
    temp.Write("new.txt", "fresh\n");
    temp.Write("Dic.ini", "[Files]\r\nLarge Dictionary=" + temp.Path("old.txt") + "\r\n");
    ScriptedPrompts prompts;
    TDic dic(false, temp.Dir());
    dic.OpenLargeDictionary();
    dic.Modified = c.modified;
    prompts.calls.clear();
    prompts.choices.push_back(c.choice ? std::optional(temp.Path(*c.choice)) : std::nullopt);
    prompts.answers.assign(c.answers.begin(), c.answers.end());

    EXPECT_EQ(ChooseDictionary(dic), c.result);

    Strings calls = {"dialog: Select Large dictionary in " + temp.Dir()};
    for (std::string call : c.calls) {
      if (size_t at = call.find('@'); at != std::string::npos) call.replace(at, 1, temp.Dir());
      calls.push_back(call);
    }
    EXPECT_EQ(prompts.calls, calls);
    EXPECT_EQ(temp.Read("Dic.ini"),
              "[Files]\r\nLarge Dictionary=" + temp.Path(c.largeDictionary) + "\r\n");
    EXPECT_EQ(dic.LargeDicPath, c.result ? temp.Path(c.largeDictionary) : temp.Path("old.txt"));
    EXPECT_EQ(WordsOf(dic), c.words);
  }
}

}  // namespace
}  // namespace vantrel
