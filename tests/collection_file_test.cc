/*
 * Checks the text form of a puzzle collection, from a single line up to whole files on disk. The
 * line tests parse text into a PuzzleRecord and format a record back, so that reading and writing
 * are held to the same tab-separated layout. The file tests write bytes into a fresh TempDir and
 * read them through ReadCollection, looking at the puzzles, the count of bad lines and the reports
 * together. The last tests cover the limits on memory, puzzles and file size, and appending to a
 * file that may not exist yet.
 */
#include "collection_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_error.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

// The built-in puzzle with its themed answer and clue.
PuzzleRecord Stems() {
  PuzzleRecord record;
  // Row n holds the nth letters of the five words in any order: ABGTW has the first letters of
  // APPLE, BRAIN, GLASS, TULIP and WATCH, and UARLP the second ones. A change to a word needs the
  // matching change in the rows.
  record.rows = {"ABGTW", "UARLP", "APTLA", "SIILC", "PESHN"};
  record.words = {"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"};
  record.candidates = 28;
  record.clue = "all five words name things that have stems";
  return record;
}

PuzzleRecord Parsed(const std::string& line) {
  PuzzleRecord record;
  std::string error;
  // A failed parse is reported here with its line and message but does not stop the test, so the
  // caller still gets a record to compare.
  EXPECT_TRUE(ParsePuzzleLine(line, record, error)) << line << ": " << error;
  return record;
}

TEST(CollectionFileTest, ReadsEveryFieldThatALineGives) {
  // The expected records grow field by field in the order of the line: rows, words, candidates,
  // clue, then the NAME=VALUE settings. A field left empty or missing must compare equal to one
  // never set.
  PuzzleRecord rowsOnly;
  rowsOnly.rows = Stems().rows;
  PuzzleRecord generated = Stems();
  generated.clue.clear();
  PuzzleRecord full = Stems();
  full.level = PuzzleLevel::kHard;
  full.solutions = 2;
  // This is 2^64 - 1, the largest value an unsigned 64-bit seed can hold, so a parser going
  // through a signed or narrower type would fail here.
  full.seed = 18446744073709551615u;
  full.title = "Stems, from the magazine";
  PuzzleRecord small;
  small.rows = {"CDO", "AOA", "TGT"};
  small.words = {"CAT", "DOG", "OAT"};
  small.clue = "Tiere und Hafer: «三»";

  // The inputs also fix what is forgiven: lower case, spaces around fields and between words,
  // empty trailing fields, and an unknown setting such as colour=blue, which is ignored.
  const struct {
    std::string line;
    PuzzleRecord record;
  } cases[] = {
      {"ABGTW,UARLP,APTLA,SIILC,PESHN", rowsOnly},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t", rowsOnly},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28", generated},
      {" abgtw, uarlp,aptla,siilc,peshn \t apple  brain glass tulip watch\t 28 ", generated},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28\t"
       "all five words name things that have stems",
       Stems()},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28\t"
       "all five words name things that have stems\tlevel=hard\tsolutions=2\t"
       "seed=18446744073709551615\ttitle=Stems, from the magazine\tcolour=blue",
       full},
      {"CDO,AOA,TGT\tCAT DOG OAT\t\tTiere und Hafer: «三»", small},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.line), c.record) << c.line;
}

TEST(CollectionFileTest, SaysWhatIsWrongWithABadLine) {
  // Neighbouring cases differ in one fault. BLAIN for BRAIN keeps five words of five letters but
  // leaves the R of row UARLP unused, so it gets the message about unused letters and not the one
  // about lengths.
  const struct {
    std::string line;
    std::string error;  // a part of the message
  } cases[] = {
      {"ABGTW,UARLP,APTLA,SIILC", "the rows must be"},
      {"ABGTW,UARLP,APTLA,SIILC,PESH", "the rows must be"},
      {"AB,CD", "the rows must be"},
      {"ABCDEFGHI,A,A,A,A,A,A,A,A", "the rows must be"},
      {"ABGTW,UARLP,APTLA,SIILC,PES3N", "the rows must be"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN,", "the rows must be"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP", "5 words of 5 letters"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCHES", "5 words of 5 letters"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BLAIN GLASS TULIP WATCH", "does not use every"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t-3", "not a whole number"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t+3", "not a whole number"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t2x", "not a whole number"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t99999999999", "not a whole number"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\tbad \xff byte", "the clue is not"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\tbell \a", "the clue is not"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\tlevel=tricky", "bad value"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\tsolutions=-1", "bad value"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\tseed=", "bad value"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\tjust text", "is not NAME=VALUE"},
      {"ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\ttitle=\xc0\x80", "the title is not"},
  };
  for (const auto& c : cases) {
    PuzzleRecord record;
    std::string error;
    EXPECT_FALSE(ParsePuzzleLine(c.line, record, error)) << c.line;
    // Searching for a part of the message leaves its wording free to change around that part.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
  }
  // Blank lines and comments also return false, and the empty error is what tells them from bad
  // lines. A caller has to look at both results.
  for (const char* notAPuzzle : {"", "  \t ", "# a comment\twith a tab"}) {
    PuzzleRecord record;
    // Starting with old text proves that the call clears the error itself, and does not merely
    // leave it alone.
    std::string error = "stale";
    EXPECT_FALSE(ParsePuzzleLine(notAPuzzle, record, error));
    EXPECT_EQ(error, "") << '"' << notAPuzzle << '"';
  }
}

TEST(CollectionFileTest, WritesTheShortestLineThatReadsBackEqual) {
  PuzzleRecord rowsOnly;
  rowsOnly.rows = Stems().rows;
  PuzzleRecord levelOnly = rowsOnly;
  levelOnly.level = PuzzleLevel::kEasy;
  PuzzleRecord full = Stems();
  full.level = PuzzleLevel::kMedium;
  full.solutions = 1;
  full.seed = 7;
  full.title = "Stems";
  // Empty fields at the end are dropped, but those before a later field keep their tabs: a level
  // without words, count or clue comes after four tabs in a row.
  const struct {
    PuzzleRecord record;
    std::string line;
  } cases[] = {
      {rowsOnly, "ABGTW,UARLP,APTLA,SIILC,PESHN"},
      {levelOnly, "ABGTW,UARLP,APTLA,SIILC,PESHN\t\t\t\tlevel=easy"},
      {Stems(),
       "ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28\t"
       "all five words name things that have stems"},
      {full,
       "ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28\t"
       "all five words name things that have stems\tlevel=medium\tsolutions=1\tseed=7\t"
       "title=Stems"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPuzzleLine(c.record), c.line);
    EXPECT_EQ(Parsed(c.line), c.record) << c.line;
  }
  PuzzleRecord tabbed = Stems();
  // A tab separates fields, so a clue holding one would read back as two fields. The formatter
  // throws before such a line can be written.
  tabbed.clue = "a tab\there";
  EXPECT_THROW(FormatPuzzleLine(tabbed), std::invalid_argument);
}

// The collection file `bytes` as read.
Collection ReadBytes(const TempDir& temp, const std::string& bytes) {
  // The name is fixed, so expected reports can be built from temp.Path("puzzles.txt"), and a later
  // call in the same test replaces the earlier bytes.
  return ReadCollection(temp.Write("puzzles.txt", bytes));
}

TEST(CollectionFileTest, ReportsABadLineByNumberAndReadsTheRest) {
  TempDir temp;
  const Collection collection =
      ReadBytes(temp,
                "# made for the newsletter\r\n"
                "\r\n"
                "ABGTW,UARLP,APTLA,SIILC,PESHN\tAPPLE BRAIN GLASS TULIP WATCH\t28\r\n"
                "ABGTW,UARLP\r\n"
                "CDO,AOA,TGT\tCAT DOG OAT");
  // The size is asserted, not just expected, because the next lines index into the vector.
  ASSERT_EQ(collection.puzzles.size(), 2u);
  EXPECT_EQ(collection.puzzles[0].words, Stems().words);
  EXPECT_EQ(collection.puzzles[1].rows, (std::vector<std::string>{"CDO", "AOA", "TGT"}));
  EXPECT_EQ(collection.badLines, 1);
  ASSERT_EQ(collection.problems.size(), 1u);
  EXPECT_EQ(collection.problems[0].rfind(temp.Path("puzzles.txt") + ":4: the rows must be", 0), 0u)
      << collection.problems[0];
}

TEST(CollectionFileTest, AnEmptyFileHasNoPuzzlesAndNoProblems) {
  TempDir temp;
  for (const char* bytes : {"", "\n\n", "\xEF\xBB\xBF", "# only a comment\n"}) {
    const Collection collection = ReadBytes(temp, bytes);
    EXPECT_TRUE(collection.puzzles.empty()) << bytes;
    EXPECT_EQ(collection.badLines, 0) << bytes;
  }
}

TEST(CollectionFileTest, SkipsAByteOrderMarkAtTheStartOnly) {
  TempDir temp;
  const std::string bom = "\xEF\xBB\xBF";
  // The same row follows a mark twice: the first is read, the second is a bad line.
  Collection collection = ReadBytes(temp, bom + "CDO,AOA,TGT\n" + bom + "CDO,AOA,TGT\n");
  EXPECT_EQ(collection.puzzles.size(), 1u);
  EXPECT_EQ(collection.badLines, 1) << "a mark inside the file is no part of a row";
  // The mark has to be gone before the line is looked at, or the # would not be its first
  // character and the comment would count as bad.
  collection = ReadBytes(temp, bom + "# a comment after the mark\nCDO,AOA,TGT\n");
  EXPECT_EQ(collection.puzzles.size(), 1u);
  EXPECT_EQ(collection.badLines, 0);
}

TEST(CollectionFileTest, KeepsTheFirstReportsAndCountsThemAll) {
  TempDir temp;
  std::string bytes;
  for (int i = 0; i < 250; ++i) bytes += "not a puzzle\n";
  const Collection collection = ReadBytes(temp, bytes + "CDO,AOA,TGT\n");
  EXPECT_EQ(collection.puzzles.size(), 1u);
  EXPECT_EQ(collection.badLines, 250);
  ASSERT_EQ(collection.problems.size(), CollectionReader::kMaxReports);
  EXPECT_NE(collection.problems.back().find(":100: "), std::string::npos);
}

// Runs `read` in a child process and gives its exit status, or -1 when the
// child's peak resident memory went past `maxMegabytes`.
int InChildWithin(long maxMegabytes, int (*read)(const std::string&), const std::string& path) {
  // The peak of a process does not fall again, so one read can only be measured in a process of
  // its own.
  const pid_t child = fork();
  if (child == 0) {
    const int status = read(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, hence the factor 1024. 255 is reserved for too much
    // memory, so `read` must return a smaller status. _exit keeps the child from running the
    // parent's exit handlers and destructors, which would remove the folder still in use.
    _exit(usage.ru_maxrss > maxMegabytes * 1024 ? 255 : status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit status; -2 keeps a crash apart from the other results.
  if (!WIFEXITED(status)) return -2;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

TEST(CollectionFileTest, AHundredMegabyteLineIsSkippedInBoundedMemory) {
  TempDir temp;
  const std::string path = temp.Path("huge.txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << "CDO,AOA,TGT\n";
    // Writing one 1 MiB block 100 times keeps the long line out of the test's own memory, which
    // the forked child would start with.
    const std::string block(1 << 20, 'A');
    for (int i = 0; i < 100; ++i) out << block;
    out << "\nCDO,AOA,TGT\n";
  }
  // The function parameter is a plain pointer, so the lambda cannot capture anything and gets the
  // path as its argument.
  const int status = InChildWithin(
      32,
      [](const std::string& name) {
        const Collection collection = ReadCollection(name);
        // The result travels as an exit status because a failed expectation in the child would not
        // reach the parent. The count is tested before problems[0] is touched.
        const bool right =
            collection.puzzles.size() == 2 && collection.badLines == 1 &&
            collection.problems[0] == name + ":2: the line is longer than 4096 bytes";
        return right ? 0 : 1;
      },
      path);
  EXPECT_EQ(status, 0) << "-1: too much memory; 1: wrong result";
}

TEST(CollectionFileTest, KeepsTheFirstPuzzlesOfALongCollection) {
  TempDir temp;
  std::string bytes;
  // The <= gives one puzzle more than the limit.
  for (size_t i = 0; i <= Collection::kMaxCollectionPuzzles; ++i) bytes += "CDO,AOA,TGT\n";
  const Collection collection = ReadBytes(temp, bytes);
  EXPECT_EQ(collection.puzzles.size(), Collection::kMaxCollectionPuzzles);
  EXPECT_TRUE(collection.cut);
  // One line is 11 characters and a break, so dropping 12 bytes leaves exactly the limit, which
  // must not count as cut.
  EXPECT_FALSE(ReadBytes(temp, bytes.substr(12)).cut);
}

TEST(CollectionFileTest, AppendsALineThatReadsBackEqual) {
  TempDir temp;
  const std::string path = temp.Path("saved.txt");
  PuzzleRecord made = Stems();
  made.solutions = 2;
  made.title = "Stems";
  // Nothing has written saved.txt before, so the first append also has to create it.
  AppendToCollection(path, made);
  AppendToCollection(path, Stems());
  EXPECT_EQ(ReadCollection(path).puzzles, (std::vector<PuzzleRecord>{made, Stems()}));

  // Without a break added first, the new puzzle would become part of the comment and be lost on
  // reading.
  temp.Write("unbroken.txt", "# no break at the end");
  AppendToCollection(temp.Path("unbroken.txt"), Stems());
  EXPECT_EQ(temp.Read("unbroken.txt"),
            "# no break at the end\n" + FormatPuzzleLine(Stems()) + "\n");

  EXPECT_THROW(AppendToCollection(temp.Dir(), Stems()), FileError) << "a folder";

  // A sparse file past the bound is refused before a byte of it is read.
  const std::string huge = temp.Write("huge.txt", "");
  std::filesystem::resize_file(huge, kMaxAppendSize + 1);
  try {
    AppendToCollection(huge, Stems());
    ADD_FAILURE() << "appended to a file past the bound";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot append to file " + huge + ": it is larger than 256 MiB");
  }
  // The unchanged size shows that the refusal comes before anything is written.
  EXPECT_EQ(std::filesystem::file_size(huge), kMaxAppendSize + 1);
}

}  // namespace
}  // namespace vantrel
