// The load of a packed file by mapping it (TDic::MapFiles), and the figures
// that wait until they are read, against the same files read into memory
// and the summary of their lines taken one by one; and what a mapped file
// that another program changes does to the dictionary.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dic.h"
#include "entry_summary.h"
#include "file_util.h"
#include "input_file.h"
#include "mapped_file.h"
#include "pack_word_list.h"
#include "packed_entry.h"
#include "reference_lines.h"
#include "run_program.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

// A file changed within the last second is read, not mapped: the files a
// test has just written are mapped once this long has passed.
void WaitTillSettled() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }

// Words of every initial from 'b' on, with every flag, some longer than 15
// bytes, packed with `lineBreak`: 21,000 lines, six chunks of lines.
std::string PackedList(const std::string& lineBreak) {
  std::string text, previous;
  std::mt19937 rng(9);
  for (char initial = 'b'; initial <= 'z'; initial += 4) {
    for (int n = 0; n < 3500; ++n) {
      std::string word(1, initial);
      for (int k = n; k > 0; k /= 5) word.push_back(static_cast<char>('a' + k % 5));
      if (n % 701 == 0) word.append(17 + n % 11, 'y');
      text += PackEntry(previous, word, rng() % 2, rng() % 3 == 0, rng() % 5 == 0) + lineBreak;
      previous = word;
    }
  }
  return text;
}

std::vector<std::string> EntriesOf(const TDic& dic) {
  std::vector<std::string> entries;
  for (int32_t i = 0; i < dic.Entries.Count(); ++i) entries.emplace_back(dic.Entries[i]);
  return entries;
}

struct Fixture {
  const char* what;
  std::string text;
};

std::vector<Fixture> Fixtures() {
  const std::string list = PackedList("\r\n");
  return {
      {"CR LF", list},
      {"LF", PackedList("\n")},
      {"lone CR", PackedList("\r")},
      {"no final line break", list.substr(0, list.size() - 2)},
      {"an entry out of order",
       "\x80"
       "bat\r\n\x81"
       "ee\r\n\x80"
       "ant\r\n\x80"
       "cat\r\n" +
           list},
      {"an empty line and a flag byte alone",
       list.substr(0, 9000) + "\r\n\x80\r\n" + list.substr(9000)},
      {"a first entry that shares bytes", "\x85xyz\r\n" + list},
      {"a byte 0 that ends the text", list.substr(0, 30000) + std::string(1, '\0') + "\x80zz\r\n"},
      {"a long word alone", "\x80" + std::string(5000, 'q') + "\r\n" + list},
      {"an empty file", ""},
      {"plain text", "apple pie\r\nbanana\r\n"},
  };
}

// The figures and entries of a mapped load, and those of a read one, are
// those of the lines taken one by one, whichever is asked first.
TEST(MappedLoadTest, GivesWhatAReadAndTheLinesOneByOneGive) {
  TempDir temp;
  ScriptedPrompts prompts;
  const std::vector<Fixture> fixtures = Fixtures();
  for (size_t i = 0; i < fixtures.size(); ++i) {
    temp.Write("f" + std::to_string(i) + ".dic", fixtures[i].text);
  }
  WaitTillSettled();
  for (size_t i = 0; i < fixtures.size(); ++i) {
    const Fixture& f = fixtures[i];
    const std::string name = temp.Path("f" + std::to_string(i) + ".dic");
    const bool packed = !f.text.empty() && static_cast<unsigned char>(f.text[0]) >= 128;
    EntrySummary oneByOne;
    for (const std::string& line : ReferenceLines(f.text)) oneByOne.Add(line);

    TDic read(false, temp.Dir());
    read.OpenDictionary(name);
    for (const bool lengthFirst : {true, false}) {
      TDic mapped(false, temp.Dir());
      mapped.MapFiles = true;
      mapped.OpenDictionary(name);
      ASSERT_TRUE(mapped.Loaded) << f.what;
      EXPECT_EQ(EntriesOf(mapped), EntriesOf(read)) << f.what;
      EXPECT_EQ(mapped.WordCount(), read.WordCount()) << f.what;
      EXPECT_EQ(mapped.LetterStart(), read.LetterStart()) << f.what;
      if (lengthFirst) {
        // Asked before the figures, in growing lengths, as a solve asks: from
        // the first entries on, up to the longest and past it.
        const size_t longest = oneByOne.MaxLength();
        for (const size_t length : {size_t{0}, size_t{1}, size_t{3}, size_t{5}, size_t{8},
                                    longest - 1, longest, longest + 1, longest + 2}) {
          EXPECT_EQ(mapped.WordsReach(length), static_cast<size_t>(read.MaxWordLength()) >= length)
              << f.what << ", length " << length;
        }
      }
      EXPECT_EQ(mapped.MaxWordLength(), read.MaxWordLength()) << f.what;
      EXPECT_EQ(mapped.Flag6Count(), read.Flag6Count()) << f.what;
      EXPECT_EQ(mapped.Flag5Count(), read.Flag5Count()) << f.what;
      EXPECT_EQ(mapped.Flag4Count(), read.Flag4Count()) << f.what;
      EXPECT_TRUE(mapped.EntriesMatchFile()) << f.what;
    }
    if (packed) {
      EXPECT_EQ(read.WordCount(), oneByOne.Count()) << f.what;
      EXPECT_EQ(read.LetterStart(), oneByOne.LetterStarts()) << f.what;
      EXPECT_EQ(read.MaxWordLength(), oneByOne.MaxWordLength()) << f.what;
      EXPECT_EQ(read.Flag6Count(), oneByOne.Flag6Count()) << f.what;
      EXPECT_EQ(read.Flag4Count(), oneByOne.Flag4Count()) << f.what;
    }
  }
}

// A dictionary whose entries changed since the rebuild keeps the figures of
// the entries it was rebuilt from, also when they are first read after the
// change.
TEST(MappedLoadTest, FiguresReadAfterAChangeAreThoseOfTheLastRebuild) {
  TempDir temp;
  ScriptedPrompts prompts;
  const std::string name = temp.Write("list.dic", PackedList("\r\n"));
  WaitTillSettled();
  TDic reference(false, temp.Dir());
  reference.OpenDictionary(name);
  const int32_t longest = reference.MaxWordLength(), flag6 = reference.Flag6Count();

  TDic dic(false, temp.Dir());
  dic.MapFiles = true;
  dic.OpenDictionary(name);
  dic.Entries.Add("\x80" + std::string(300, 'z'));
  EXPECT_EQ(dic.MaxWordLength(), longest);
  EXPECT_EQ(dic.Flag6Count(), flag6);
  dic.OpenDictionary(temp.Path("missing.dic"));
  EXPECT_EQ(dic.MaxWordLength(), longest);
  dic.RebuildLetterIndex();
  EXPECT_EQ(dic.MaxWordLength(), 0);
}

// Another program changes a mapped file: truncating it takes its pages away,
// which reads as zeros instead of ending the process with SIGBUS; rewriting
// it in place changes its bytes. Either way EntriesMatchFile() says so, and
// a load that reads the file then has its new words. A file replaced by a
// rename leaves the mapping whole, but the old file's link count, and so
// its time of change, has changed: that counts as a change too, and a
// solve reads the new file.
TEST(MappedLoadTest, AMappedFileChangedMeanwhileIsToldAndCrashesNothing) {
  const std::string list = PackedList("\r\n");
  std::string other = list;
  other[1] = 'c';  // the first word's initial
  struct Case {
    const char* what;
    void (*change)(const std::string& name, const std::string& other);
    bool matches;
    const char* initialRead;  // the first word's initial, read afterwards
  };
  const Case cases[] = {
      {"left alone", [](const std::string&, const std::string&) {}, true, "b"},
      {"truncated",
       [](const std::string& name, const std::string&) {
         ASSERT_EQ(::truncate(name.c_str(), 0), 0);
       },
       false, ""},
      {"truncated and written again",
       [](const std::string& name, const std::string& bytes) {
         std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
       },
       false, "c"},
      {"one byte rewritten in place",
       [](const std::string& name, const std::string&) {
         const int fd = ::open(name.c_str(), O_WRONLY);
         ASSERT_EQ(::pwrite(fd, "c", 1, 1), 1);
         ::close(fd);
       },
       false, "c"},
      {"replaced by a rename",
       [](const std::string& name, const std::string& bytes) {
         std::ofstream(name + ".new", std::ios::binary) << bytes;
         std::filesystem::rename(name + ".new", name);
       },
       false, "c"},
  };
  TempDir temp;
  ScriptedPrompts prompts;
  for (size_t i = 0; i < std::size(cases); ++i) {
    temp.Write("list" + std::to_string(i) + ".dic", list);
  }
  WaitTillSettled();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string name = temp.Path("list" + std::to_string(i) + ".dic");
    TDic dic(false, temp.Dir());
    dic.MapFiles = true;
    dic.OpenDictionary(name);
    const std::vector<std::string> before = EntriesOf(dic);
    c.change(name, other);
    // Every page read again, those a truncation took away too.
    const std::vector<std::string> after = EntriesOf(dic);
    EXPECT_EQ(dic.EntriesMatchFile(), c.matches) << c.what;
    if (c.matches) {
      EXPECT_EQ(after, before) << c.what;
    }

    TDic now(false, temp.Dir());
    now.OpenDictionary(name);
    const std::string initial = now.Entries.Empty() ? "" : std::string(now.Entries[0].substr(1, 1));
    EXPECT_EQ(initial, c.initialRead) << c.what;
  }
}

// The command line's solve and make map a settled file and read a fresh one:
// both print the same, on a list in order of every word of three or four of
// the letters a to e.
TEST(MappedLoadTest, SolveAndMakeOfAMappedFilePrintWhatTheyPrintOfAReadOne) {
  std::vector<std::string> words;
  for (int length = 3; length <= 4; ++length) {
    for (int n = 0; n < 625; ++n) {
      std::string word;
      for (int k = n, i = 0; i < length; k /= 5, ++i)
        word.push_back(static_cast<char>('a' + k % 5));
      words.push_back(word);
    }
  }
  const EntryList packed = PackWordList(words);
  std::string list;
  for (int32_t i = 0; i < packed.Count(); ++i) list += std::string(packed[i]) + "\r\n";
  TempDir temp;
  const std::string settled = temp.Write("settled.dic", list);
  WaitTillSettled();
  const std::string cli = ProgramDirectory() + "vantrel-cli";
  for (const std::string rows : {"ABC,ABC,CDE", "ABCD,ABCD,BCDE,ACDE"}) {
    const Outcome read =
        RunProgram(cli, {"solve", "--dict", temp.Write("fresh.dic", list), "--rows", rows});
    const Outcome mapped = RunProgram(cli, {"solve", "--dict", settled, "--rows", rows});
    EXPECT_EQ(mapped.exitCode, 0) << rows << ": " << mapped.err;
    EXPECT_EQ(mapped.out, read.out) << rows;
    EXPECT_NE(read.out.find("Solution!"), std::string::npos) << rows;
  }
  // Puzzles with rivals, told on standard error; the first one's line is
  // printed all the same.
  const std::vector<std::vector<std::string>> puzzles = {
      {"abcd", "bcde", "cdea", "deab", "--allow-several"}, {"abc", "bcd", "cde"}};
  for (const std::vector<std::string>& puzzle : puzzles) {
    std::vector<std::string> read = {"make", "--dict", temp.Write("fresh.dic", list), "--seed",
                                     "1"};
    std::vector<std::string> mapped = {"make", "--dict", settled, "--seed", "1"};
    read.insert(read.end(), puzzle.begin(), puzzle.end());
    mapped.insert(mapped.end(), puzzle.begin(), puzzle.end());
    const Outcome fromRead = RunProgram(cli, read);
    const Outcome fromMap = RunProgram(cli, mapped);
    EXPECT_EQ(fromMap.exitCode, fromRead.exitCode) << puzzle[0];
    EXPECT_EQ(fromMap.out, fromRead.out) << puzzle[0];
    EXPECT_EQ(fromMap.err, fromRead.err) << puzzle[0];
    EXPECT_NE(fromRead.out + fromRead.err, "") << puzzle[0];
  }
}

// Only files that a later check can vouch for are mapped; the rest are read.
TEST(MappedLoadTest, MapsOnlySettledRegularFilesOnLocalFilesystems) {
  TempDir temp;
  const std::string settled = temp.Write("settled.dic", "\x80word\r\n");
  temp.Write("empty.dic", "");
  WaitTillSettled();
  const std::string fresh = temp.Write("fresh.dic", "\x80word\r\n");
  const std::string fifo = temp.Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string name;
    bool mapped;
  };
  const Case cases[] = {
      {settled, true},
      {fresh, false},
      {temp.Path("empty.dic"), false},
      {"/proc/self/status", false},
  };
  for (const Case& c : cases) {
    InputFile file(c.name, true);
    EXPECT_EQ(MappedFile::Map(file) != nullptr, c.mapped) << c.name;
  }
  // A FIFO, with a writer so that its open does not wait.
  const int writer = ::open(fifo.c_str(), O_RDWR);
  InputFile stream(fifo, false);
  EXPECT_EQ(MappedFile::Map(stream), nullptr);
  ::close(writer);
  // Bytes already read cannot be mapped again.
  InputFile partly(settled, true);
  char byte;
  ASSERT_EQ(partly.Read(&byte, 1), 1u);
  EXPECT_EQ(MappedFile::Map(partly), nullptr);
}

}  // namespace
}  // namespace vantrel
