/*
 * Checks how PuzzleSetter judges a user's words, which swaps it suggests when they have several
 * solutions, and how it leaves the dictionary behind. Check gives a verdict whose record and
 * rivals describe the puzzle, and Suggest takes that verdict with a list of possible answers. The
 * expected swaps come from Solutions, which counts by a full search. Most tests work on a small
 * dictionary in which the built-in puzzle has exactly two solutions.
 */
#include "puzzle_setter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answer_list.h"
#include "dic_fixture.h"
#include "puzzle.h"
#include "solver.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

using Words = std::vector<std::string>;

// The built-in puzzle's words, their rival and a few replacements.
const Words kDictionary = {"apple", "blain", "brain", "bread", "glass", "grass", "gleam",
                           "tulip", "watch", "brawl", "tread", "wheat", "abbey"};

// The solutions of the puzzle that `words` (capitals, sorted) make, counted
// by a plain search.
int Solutions(TDic& dic, const Words& words) {
  tgrid rows;
  for (size_t row = 0; row < 5; ++row) {
    // Row r collects letter r of each word: APPLE and BRAIN start the second row with "PR". Each
    // word must have at least five letters.
    for (const std::string& word : words) rows[row] += word[row];
  }
  dic.SelectRange('a', 5, 'z', 5);
  TPuzzleSolver solver(rows);
  SilentSolverView silent;
  solver.FindPossibleWords(dic, silent);
  int count = 0;
  // The comma expression counts the solution and returns true, so that the search goes on to the
  // next one.
  solver.ForEachSolution([&](const TSolutionWords&) { return ++count, true; });
  return count;
}

TEST(PuzzleSetterTest, SaysWhatIsWrongWithTheWords) {
  auto dic = DicOfWords(kDictionary);
  WordCounts counts;
  PuzzleSetter setter(*dic, counts);
  using Kind = SetterVerdict::Kind;
  const struct {
    Words words;
    Kind kind;
    std::string word;
  } cases[] = {
      {{"apple", "brain"}, Kind::kWrongCount, ""},
      {{"apple", "brain", "glass", "tulip", "watch", "abbey"}, Kind::kWrongLength, "apple"},
      {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, Kind::kWrongCount, ""},
      {{"apple", "brain", "glass", "tulips", "watch"}, Kind::kWrongLength, "tulips"},
      {{"apple", "brain", "glass", "tulip", "wa7ch"}, Kind::kUnknownWord, "wa7ch"},
      {{"apple", "brain", "glass", "tulip", "zebra"}, Kind::kUnknownWord, "zebra"},
      {{"apple", "Brain", "bread", "tulip", "watch"}, Kind::kRepeatedInitial, "bread"},
      {{"Apple", "BREAD", "glass", "tulip", "watch"}, Kind::kOneSolution, ""},
      {{"watch", "tulip", "glass", "brain", "apple"}, Kind::kSeveralSolutions, ""},
  };
  // One setter serves all the cases, so no verdict may depend on the words checked before. The
  // number of words also sets their length: six words make five-letter "apple" wrong, while two or
  // nine words fail on their number before any length is looked at.
  for (const auto& c : cases) {
    const SetterVerdict verdict = setter.Check(c.words, 1);
    EXPECT_EQ(verdict.kind, c.kind) << c.words[0] << " " << c.words.size();
    // The word comes back as it was typed; for a repeated initial it is the later one, "bread"
    // after "Brain".
    EXPECT_EQ(verdict.word, c.word) << c.words[0];
  }
  const SetterVerdict several = setter.Check({"watch", "tulip", "glass", "brain", "apple"}, 9);
  EXPECT_EQ(several.record.words, (Words{"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"}));
  EXPECT_EQ(several.record.rows[0], "ABGTW");
  // The count includes the user's own answer, whereas `rivals` holds only the others: here the one
  // that exchanges the second letters of BRAIN and GLASS.
  EXPECT_EQ(several.record.solutions, 2);
  EXPECT_EQ(several.record.seed, 9u);
  EXPECT_EQ(several.rivals, (std::vector<Words>{{"APPLE", "BLAIN", "GRASS", "TULIP", "WATCH"}}));
  EXPECT_EQ(setter.Check({"watch", "tulip", "glass", "brain", "apple"}, 9).record.rows,
            several.record.rows)
      << "the same seed, the same rows";
}

// A word the setter gives is known exactly when IsWord knows it, also on a
// list whose entries break the order, and the check leaves the dictionary's
// cursor and range where IsWord leaves them.
TEST(PuzzleSetterTest, KnowsTheWordsThatIsWordKnowsAndLeavesTheCursorAsItDoes) {
  // "abbey" and "apple" out of order after "azure"; a count above the
  // length of the word before ("breadl"); a longer word after "tulip".
  const std::vector<std::string> entries = {
      "\x80"
      "azure",
      "\x80"
      "abbey",
      "\x81"
      "pple",
      "\x80"
      "bread",
      "\x87"
      "l",
      "\x80"
      "glass",
      "\x80"
      "tulip",
      "\x83"
      "ips",
      "\x80"
      "watch",
      "\x80"
      "wheat"};
  // Words from the entries are mixed with near misses, such as "tulis" beside "tulip", so that
  // failed lookups also end at many places in the list.
  const Words words = {"azure", "abbey", "apple", "aaaaa", "bread", "brawl", "glass",
                       "gloss", "tulip", "tulis", "watch", "wheat", "whelp", "zebra"};
  for (const bool anyForm : {false, true}) {
    for (const std::string& word : words) {
      SCOPED_TRACE(word + (anyForm ? ", any form" : ""));
      auto checked = DicOfEntries(entries, anyForm);
      // A twin with the same entries, on which plain IsWord calls replay what the check should
      // have done to the first.
      auto looked = DicOfEntries(entries, anyForm);
      WordCounts counts;
      PuzzleSetter setter(*checked, counts);
      // A known word is followed by one that no list here holds, so that
      // the check ends there, after the same two lookups.
      const SetterVerdict verdict = setter.Check({word, "yyyyy", "xxxxx", "vvvvv", "uuuuu"}, 1);
      const bool known = looked->IsWord(word);
      // Check stops at the first unknown word, so an unknown `word` costs one lookup and a known
      // one two. The twin must make the same number, or the cursors below would differ.
      if (known) looked->IsWord("yyyyy");
      EXPECT_EQ(verdict.kind, SetterVerdict::Kind::kUnknownWord);
      EXPECT_EQ(verdict.word, known ? "yyyyy" : word);
      EXPECT_EQ(checked->Position(), looked->Position());
      EXPECT_EQ(checked->CurrentWord(), looked->CurrentWord());
      EXPECT_EQ(checked->PreviousWord(), looked->PreviousWord());
      EXPECT_EQ(checked->FromLetter, looked->FromLetter);
      EXPECT_EQ(checked->MinLength, looked->MinLength);
      EXPECT_EQ(checked->SavedRange, looked->SavedRange);
    }
  }
}

TEST(PuzzleSetterTest, SuggestsTheSwapsThatAPlainSearchOfEveryAnswerFinds) {
  auto dic = DicOfWords(kDictionary);
  WordCounts counts;
  PuzzleSetter setter(*dic, counts);
  const SetterVerdict verdict = setter.Check({"apple", "brain", "glass", "tulip", "watch"}, 1);
  const Words answers = {"bread", "gleam", "brawl", "tread", "wheat", "abbey", "grass", "zebra"};

  // The reference: every answer in every place, checked by a search.
  std::vector<SetterSwap> expected;
  for (size_t i = 0; i < 5; ++i) {
    SetterSwap swap{verdict.record.words[i], {}};
    for (const std::string& lower : answers) {
      std::string answer = lower;
      // Both spellings are kept: IsWord gets the lower case form, while the record and the swaps
      // hold capitals.
      for (char& c : answer) c = static_cast<char>(c - 'a' + 'A');
      Words changed = verdict.record.words;
      changed[i] = answer;
      Words initials;
      for (const std::string& word : changed) initials.push_back(word.substr(0, 1));
      // Sorting brings equal initials together for adjacent_find. BREAD in place of APPLE would
      // stand beside BRAIN with the same initial and is passed over.
      std::sort(initials.begin(), initials.end());
      // Also drops a word put in its own place, and "zebra", which the dictionary lacks.
      if (answer == verdict.record.words[i] || !dic->IsWord(lower) ||
          std::adjacent_find(initials.begin(), initials.end()) != initials.end()) {
        continue;
      }
      std::sort(changed.begin(), changed.end());
      if (Solutions(*dic, changed) == 1) swap.replacements.push_back(answer);
    }
    // A word without any replacement gets no entry, and Suggest must leave it out too for the
    // sizes to agree.
    if (!swap.replacements.empty()) expected.push_back(swap);
  }
  // Without this, two empty lists would agree and the test would prove nothing.
  ASSERT_FALSE(expected.empty());

  const std::vector<SetterSwap> swaps = setter.Suggest(verdict, answers);
  ASSERT_EQ(swaps.size(), expected.size());
  for (size_t i = 0; i < swaps.size(); ++i) {
    EXPECT_EQ(swaps[i].word, expected[i].word);
    // The order of replacements is left to the next test, so both sides are sorted; the order of
    // the swapped words themselves is still compared.
    Words got = swaps[i].replacements, want = expected[i].replacements;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << swaps[i].word;
  }
}

TEST(PuzzleSetterTest, SuggestsTheCommonestReplacementsFirst) {
  auto dic = DicOfWords(kDictionary);
  TempDir temp;
  const WordCounts counts = WordCounts::Read(temp.Write("counts.txt", "brawl\t5\nbread\t900\n"));
  PuzzleSetter setter(*dic, counts);
  const SetterVerdict verdict = setter.Check({"apple", "brain", "glass", "tulip", "watch"}, 1);
  // "BRAWL" comes first both in this list and in the alphabet, so only the counts, 900 against 5,
  // can put BREAD ahead. The third word is not in the dictionary and must not appear.
  const std::vector<SetterSwap> swaps = setter.Suggest(verdict, {"BRAWL", "bread", "whore"});
  ASSERT_FALSE(swaps.empty());
  EXPECT_EQ(swaps[0].word, "BRAIN");
  EXPECT_EQ(swaps[0].replacements, (Words{"BREAD", "BRAWL"}));
}

// The words kept stay in their order, and an unwanted word that the list does not hold, such as
// "zebra", changes nothing.
TEST(AnswerListTest, LeavesOutTheUnwantedWordsInAnyCase) {
  EXPECT_EQ(WithoutWords({"apple", "Whore", "brain", "SLUTS"}, {"whore", "sluts", "zebra"}),
            (Words{"apple", "brain"}));
}

}  // namespace
}  // namespace vantrel
