// Runs the real vantrel-cli, which the build puts beside this test, and checks
// its output streams and exit codes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "answer_list.h"
#include "collection_file.h"
#include "file_util.h"
#include "puzzle_grade.h"
#include "puzzle_maker.h"
#include "run_program.h"
#include "temp_dir.h"
#include "version.h"
#include "word_counts.h"

namespace vantrel {
namespace {

// Drives the program as a child process: RunProgram returns its exit code, standard output and
// standard error, and each test compares these with exact text or a required part of it. The tests
// hold one scheme of exit codes: 0 for success, 1 for a command that failed or a word not found, 2
// for bad usage, and the negated signal number for a death by signal. Input files live in a
// TempDir, and tests that need settings of their own run a copy of the program there, because
// Dic.ini and the default dictionary are looked up beside the executable. The later tests feed one
// command's output to another, so generate and make are checked by solve.
const std::string kCli = ProgramDirectory() + "vantrel-cli";

Outcome Cli(const Strings& args) { return RunProgram(kCli, args); }

// cat (Flag6, Flag4), catalog (Flag5), dog (Flag4), packed.
const std::string kFlaggedCatalog =
    "\xD0"
    "cat\r\n\xA3"
    "alog\r\n\x90"
    "dog\r\n";

TEST(CliTest, HelpGoesToStandardOutput) {
  Outcome run = Cli({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
  // and anything else is npos. The tests below use the same idiom for error messages whose tail is
  // not fixed.
  EXPECT_EQ(run.out.rfind("usage: vantrel-cli solve", 0), 0u) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CliTest, BadUsagePrintsTheUsageToStandardError) {
  // The rows cases break one rule each: four rows, six rows, small letters, uneven lengths, a
  // digit. The uneven one has 6+5+5+5+4 = 25 letters, the same total as a good grid, so a check of
  // the total alone would let it through.
  const Strings cases[] = {
      {},
      {"frobnicate"},
      {"pack", "only-source"},
      {"pack", "a", "b", "c"},
      {"info"},
      {"info", "a", "b"},
      {"--help", "extra"},
      {"--version", "extra"},
      {"lookup", "dict"},
      {"solve", "--dict"},
      {"solve", "--bogus"},
      {"solve", "--rows", "ABGTW,UARLP,APTLA,SIILC"},
      {"solve", "--rows", "ABGTW,UARLP,APTLA,SIILC,PESHN,ABCDE"},
      {"solve", "--rows", "abgtw,UARLP,APTLA,SIILC,PESHN"},
      {"solve", "--rows", "ABGTWX,UARLP,APTLA,SIILC,PESH"},
      {"solve", "--rows", "ABGT1,UARLP,APTLA,SIILC,PESHN"},
  };
  for (const Strings& args : cases) {
    Outcome run = Cli(args);
    // back() on an empty vector is undefined, and the first case has no arguments.
    std::string shown = args.empty() ? "(none)" : args.back();
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_NE(run.err.find("usage: vantrel-cli"), std::string::npos) << shown;
  }
  EXPECT_NE(Cli({"solve", "--rows", "ABCDE"}).err.find("--rows needs five rows of five capitals"),
            std::string::npos);
  // A word too many is named as the fault, not the words that were given.
  EXPECT_EQ(Cli({"info", "a", "b"}).err.rfind("vantrel-cli: unexpected argument b\n", 0), 0u);
  EXPECT_EQ(Cli({"pack", "a", "b", "c"}).err.rfind("vantrel-cli: unexpected argument c\n", 0), 0u);
  EXPECT_EQ(Cli({"--help", "x"}).err.rfind("vantrel-cli: unexpected argument x\n", 0), 0u);
}

TEST(CliTest, HelpNamesEveryPlaceOfTheSettings) {
  const std::string help = Cli({"--help"}).out;
  EXPECT_NE(help.find("$XDG_CONFIG_HOME/vantrel"), std::string::npos) << help;
  EXPECT_NE(help.find("~/.config/vantrel"), std::string::npos) << help;
}

// Output that cannot be written fails the command with the system's reason,
// as coreutils do; a reader that goes away still ends it by SIGPIPE.
TEST(CliTest, OutputThatCannotBeWrittenFailsTheCommand) {
  TempDir temp;
  const std::string dic = temp.Write("catalog.dic", kFlaggedCatalog);
  const std::string full = "vantrel-cli: write error: No space left on device\n";
  for (const Strings& args : {Strings{"solve"}, Strings{"info", dic}, Strings{"--help"},
                              Strings{"generate", "--seed", "1", "--count", "3"}}) {
    SCOPED_TRACE(args[0]);
    // Every write to /dev/full fails with ENOSPC. These outputs are short and may sit in a buffer
    // until the program ends, so the command has to notice a failure of the last flush too, not
    // only of a write in the middle.
    const Outcome run = RunProgram(kCli, args, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, full);
  }
  if (!FileExists("/usr/bin/prlimit")) GTEST_SKIP() << "prlimit is missing";
  // A file-size limit: the first puzzles fit, then the write fails.
  const Outcome limited = RunProgram(
      "/usr/bin/prlimit", {"--fsize=1000", kCli, "generate", "--seed", "1", "--count", "300"});
  // A line of rows takes 30 bytes (five rows of five letters, four commas, a line break), so 300
  // puzzles need 9000. The limit of 1000 lets 33 lines and 10 bytes of the next through, and the
  // write after that fails with EFBIG. The kernel also sends SIGXFSZ, which kills by default, so
  // exit code 1 with a message holds only while that signal is not left at its default.
  EXPECT_EQ(limited.exitCode, 1);
  EXPECT_EQ(limited.err, "vantrel-cli: write error: File too large\n");
  EXPECT_EQ(limited.out.size(), 1000u);

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // With the read end closed before the program starts, its first write raises SIGPIPE. The write
  // end has to stay open until RunProgram returns, because the child's output is opened through
  // that descriptor's number.
  close(pipeFds[0]);
  const Outcome closed = RunProgram(kCli, {"solve"}, "/dev/fd/" + std::to_string(pipeFds[1]));
  close(pipeFds[1]);
  EXPECT_EQ(closed.exitCode, -SIGPIPE);
}

// A folder where a dictionary belongs is named with the system's reason.
TEST(CliTest, AFolderAsTheDictionaryGivesTheSystemsReason) {
  TempDir temp;
  const std::string cli = temp.Path("vantrel-cli");
  // The copy has no Dic.ini and no dictionary beside it, so the test can write its own settings
  // without touching the build folder that the other tests use.
  std::filesystem::copy_file(kCli, cli);
  const std::string folder = temp.Path("folder");
  std::filesystem::create_directory(folder);
  const std::string reason = "vantrel-cli: Cannot open file " + folder + ": Is a directory\n";
  const Outcome named = RunProgram(cli, {"solve", "--dict", folder});
  EXPECT_EQ(named.exitCode, 1);
  EXPECT_EQ(named.err, reason);

  temp.Write("Dic.ini", "[Files]\nLarge Dictionary=" + folder + "\n");
  const Outcome configured = RunProgram(cli, {"solve"});
  EXPECT_EQ(configured.exitCode, 1);
  EXPECT_EQ(configured.err, reason);
}

TEST(CliTest, InfoPrintsTheCountsAndTheLetterIndex) {
  TempDir temp;
  Outcome run = Cli({"info", temp.Write("flagged.dic", kFlaggedCatalog)});
  EXPECT_EQ(run.exitCode, 0);
  // Each letter shows how many words sort before the first one that starts with it or a later
  // letter: cat and catalog come before d, so d=2, and from e on the value is the word count, 3.
  // The last entry, '{', is the character after 'z' in ASCII and closes the range of z.
  EXPECT_EQ(run.out,
            "words: 3\nlongest: 7\nflag6: 1\nflag5: 1\nflag4: 2\n"
            "letters: a=0 b=0 c=0 d=2 e=3 f=3 g=3 h=3 i=3 j=3 k=3 l=3 m=3 n=3 o=3 p=3 q=3 r=3 "
            "s=3 t=3 u=3 v=3 w=3 x=3 y=3 z=3 {=3\n");
  EXPECT_EQ(run.err, "");
}

TEST(CliTest, LookupPrintsEachWordAndFailsUnlessAllAreFound) {
  TempDir temp;
  std::string dic = temp.Write("flagged.dic", kFlaggedCatalog);
  Outcome some = Cli({"lookup", dic, "cat", "CATALOG", "cow", "dog"});
  EXPECT_EQ(some.exitCode, 1);
  // The three digits are Flag6, Flag5 and Flag4 in that order, so cat gives 101. A word is found
  // whatever its case but printed as typed, and the answers follow the order of the arguments. One
  // missing word makes the exit code 1, yet the words after it are still looked up.
  EXPECT_EQ(some.out, "cat\tyes\t101\nCATALOG\tyes\t010\ncow\tno\ndog\tyes\t001\n");
  Outcome all = Cli({"lookup", dic, "dog", "cat"});
  EXPECT_EQ(all.exitCode, 0);
  EXPECT_EQ(all.out, "dog\tyes\t001\ncat\tyes\t101\n");
}

TEST(CliTest, PackReplacesAnExistingFileOnlyWithForce) {
  TempDir temp;
  std::string source = temp.Write("source", "Dog, cat; catalog.\n");
  std::string dest = temp.Path("out.dic");
  Outcome created = Cli({"pack", source, dest});
  EXPECT_EQ(created.exitCode, 0) << created.err;
  // The source has capitals and punctuation and is out of order; the packed file is in small
  // letters and sorted. catalog keeps only "alog", as it shares its first three letters with cat.
  // The literals are split after each escape because a following a, c or d would be read as
  // another hex digit.
  EXPECT_EQ(temp.Read("out.dic"),
            "\x80"
            "cat\r\n\x83"
            "alog\r\n\x80"
            "dog\r\n");

  temp.Write("out.dic", "old");
  Outcome refused = Cli({"pack", source, dest});
  EXPECT_EQ(refused.exitCode, 1);
  // The question goes to standard error and counts as answered with no, so the old content must
  // survive byte for byte.
  EXPECT_EQ(refused.err.rfind("Overwrite " + dest + "?\n", 0), 0u) << refused.err;
  EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
  EXPECT_EQ(temp.Read("out.dic"), "old");

  // The extension of the destination chooses the format, in either case of letters: words.TXT
  // becomes a plain list with CR LF line ends. This call and the one below also show that --force
  // may stand before or after the file names.
  Outcome forced = Cli({"pack", "--force", source, temp.Path("words.TXT")});
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_EQ(temp.Read("words.TXT"), "cat\r\ncatalog\r\ndog\r\n");
  Outcome replaced = Cli({"pack", source, dest, "--force"});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(temp.Read("out.dic"),
            "\x80"
            "cat\r\n\x83"
            "alog\r\n\x80"
            "dog\r\n");
}

TEST(CliTest, AMissingFileIsNamedOnStandardError) {
  TempDir temp;
  const std::string missing = temp.Path("missing.dic");
  const Strings cases[] = {
      {"info", missing},
      {"lookup", missing, "cat"},
      {"pack", missing, temp.Path("out.dic")},
      {"solve", "--dict", missing},
  };
  for (const Strings& args : cases) {
    Outcome run = Cli(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_EQ(run.err, "vantrel-cli: Dictionary file " + missing + " not found\n") << args[0];
  }
  // The pack case named a destination that did not exist, so a file there now would mean that it
  // was created although the source was missing.
  EXPECT_FALSE(FileExists(temp.Path("out.dic")));
}

TEST(CliTest, SolvePrintsTheCandidatesTheCountAndTheSolutions) {
  TempDir temp;
  std::string dic = temp.Write("columns.txt", "wpacn tlllh grtis bapie auasp\n");
  // Without --rows the built-in grid is used. The five words are its columns read straight down,
  // for example A, U, A, S, P from the first letters of its rows, so each takes one letter from
  // every row and together they use up the grid.
  Outcome builtIn = Cli({"solve", "--dict", dic});
  EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err;
  EXPECT_EQ(builtIn.out,
            "AUASP\nBAPIE\nGRTIS\nTLLLH\nWPACN\n"
            "The \"Possible words\" list has 5 words\n"
            "\nSolution!\nAUASP\nBAPIE\nGRTIS\nTLLLH\nWPACN\n");

  // Five words read down the columns of the given rows, and one that no row spells.
  std::string other = temp.Write("other.txt", "cider hound mango zebra flask apple\n");
  Outcome given = Cli({"solve", "--dict", other, "--rows", "CHMZF,IOAEL,DUNBA,ENGRS,RDOAK"});
  EXPECT_EQ(given.exitCode, 0) << given.err;
  // The candidates are sorted, but the solution follows the letters of the first row, C H M Z F,
  // which puts FLASK last. apple is no candidate because the first row has no A.
  EXPECT_EQ(given.out,
            "CIDER\nFLASK\nHOUND\nMANGO\nZEBRA\n"
            "The \"Possible words\" list has 5 words\n"
            "\nSolution!\nCIDER\nHOUND\nMANGO\nZEBRA\nFLASK\n");
}

TEST(CliTest, SolveWithoutADictionaryUsesTheLargeDictionaryBesideTheProgram) {
  Outcome run = Cli({"solve"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  Strings candidates;
  while (std::getline(lines, line) && line.rfind("The ", 0) != 0) candidates.push_back(line);
  // The loop above stops at the count line and leaves it in `line`. No candidate can stop it
  // early, since candidates are printed in capitals and the prefix is "The " with small letters.
  EXPECT_EQ(line,
            "The \"Possible words\" list has " + std::to_string(candidates.size()) + " words");
  EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
  EXPECT_NE(run.out.find("\nSolution!\nAPPLE\nBRAIN\nGLASS\nTULIP\nWATCH\n"), std::string::npos)
      << run.out;
}

TEST(CliTest, SolveWithoutADictionaryFollowsTheSettingsOrNamesTheMissingFile) {
  TempDir temp;
  std::string cli = temp.Path("vantrel-cli");
  std::filesystem::copy_file(kCli, cli);
  // Nothing lies beside the copy yet, so the error names the default dictionary, Full.Dic in the
  // program's own folder.
  Outcome missing = RunProgram(cli, {"solve"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "vantrel-cli: Dictionary file " + temp.Path("Full.Dic") + " not found\n");

  temp.Write("Dic.ini", "[Files]\nLarge Dictionary=" + temp.Write("mine.txt", "baaie") + "\n");
  Outcome configured = RunProgram(cli, {"solve"});
  EXPECT_EQ(configured.exitCode, 0) << configured.err;
  EXPECT_EQ(configured.out, "BAAIE\nThe \"Possible words\" list has 1 words\n");
}

// A FIFO or a device where a regular file belongs neither blocks nor streams
// without end: Dic.ini reads as missing, a dictionary it names is refused.
TEST(CliTest, SpecialFilesInTheSettingsNeitherHangNorAbort) {
  TempDir temp;
  const std::string cli = temp.Path("vantrel-cli");
  std::filesystem::copy_file(kCli, cli);
  const std::string dic = temp.Write("other.dic", kFlaggedCatalog);
  ASSERT_EQ(::mkfifo(temp.Path("fifo").c_str(), 0600), 0);

  std::filesystem::create_symlink(temp.Path("fifo"), temp.Path("Dic.ini"));
  EXPECT_EQ(RunProgram(cli, {"info", dic}).exitCode, 0) << "Dic.ini a FIFO";
  // remove deletes the link and not its target, so the FIFO is still there for the last case.
  std::filesystem::remove(temp.Path("Dic.ini"));
  std::filesystem::create_symlink("/dev/zero", temp.Path("Dic.ini"));
  EXPECT_EQ(RunProgram(cli, {"info", dic}).exitCode, 0) << "Dic.ini a link to /dev/zero";

  std::filesystem::remove(temp.Path("Dic.ini"));
  temp.Write("Dic.ini", "[Files]\nLarge Dictionary=" + temp.Path("fifo") + "\n");
  const Outcome solve = RunProgram(cli, {"solve"});
  EXPECT_EQ(solve.exitCode, 1);
  EXPECT_EQ(solve.err,
            "vantrel-cli: Cannot open file " + temp.Path("fifo") + ": not a regular file\n");
}

TEST(CliTest, ANameOnTheCommandLineMayBeAStream) {
  TempDir temp;
  ASSERT_EQ(::mkfifo(temp.Path("fifo").c_str(), 0600), 0);
  // Opening a FIFO for writing blocks until a reader opens it, so the writer needs a thread of its
  // own while the command runs on this one.
  std::thread writer([&] { std::ofstream(temp.Path("fifo"), std::ios::binary) << "cat dog\n"; });
  const Outcome run = Cli({"lookup", temp.Path("fifo"), "dog"});
  writer.join();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "dog\tyes\t000\n");
}

TEST(CliTest, RunningOutOfMemoryNamesTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves address space of its own";
#else
  if (!FileExists("/usr/bin/prlimit")) GTEST_SKIP() << "prlimit is missing";
  // A packed file is held whole: a sparse one of 1 GiB does not fit in 256 MiB.
  TempDir temp;
  const std::string big = temp.Write("big.dic",
                                     "\x80"
                                     "a\r\n");
  // Extending the file with truncate adds zero bytes without filling the disk. The limit of
  // 268435456 bytes is a quarter of the file's size and applies to address space, so the
  // allocation itself fails and the command can report it.
  ASSERT_EQ(::truncate(big.c_str(), off_t{1} << 30), 0);
  const Outcome run = RunProgram("/usr/bin/prlimit", {"--as=268435456", kCli, "info", big});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "vantrel-cli: Cannot read file " + big + ": not enough memory\n");
#endif
}

// The answer words are read in pieces: a file of 1 GiB without a line break
// needs no more memory than a short one.
TEST(CliTest, GenerateReadsTheAnswerWordsInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves address space of its own";
#else
  if (!FileExists("/usr/bin/prlimit")) GTEST_SKIP() << "prlimit is missing";
  // The bundled answers, then a gigabyte of zero bytes.
  TempDir temp;
  const std::string words = temp.Path("words.txt");
  std::filesystem::copy_file(ProgramDirectory() + "answers.txt", words);
  ASSERT_EQ(::truncate(words.c_str(), off_t{1} << 30), 0);
  // The limit, 768 MiB, is below the file's 1 GiB, so a reader that held the file or its one
  // endless line whole would fail. The output must equal that of a run without --words: the zero
  // bytes may neither add a word nor spoil the bundled ones.
  const Outcome run = RunProgram(
      "/usr/bin/prlimit", {"--as=805306368", kCli, "generate", "--seed", "1", "--words", words});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, Cli({"generate", "--seed", "1"}).out);
#endif
}

TEST(CliTest, VersionGoesToStandardOutput) {
  Outcome run = Cli({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, std::string("vantrel-cli ") + kVersion + "\n");
  EXPECT_EQ(run.err, "");
}

// The line break that ends the text gives no empty last entry, so the size of the result is the
// number of lines printed.
Strings LinesOf(const std::string& text) {
  Strings lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CliTest, GeneratePrintsPuzzlesTheirAnswersAndTheSameAgainForTheSameSeed) {
  TempDir temp;
  const std::string dic = temp.Write("five.txt", "cider flask hound mango zebra apple");
  const std::string words = temp.Write("answers.txt", "cider\nflask\nhound\nmango\nzebra\n");
  const Strings generate = {"generate", "--dict", dic, "--words", words, "--seed", "7"};

  Strings withAnswers = generate;
  withAnswers.insert(withAnswers.end(), {"--count", "3", "--answers"});
  Outcome answered = Cli(withAnswers);
  EXPECT_EQ(answered.exitCode, 0) << answered.err;
  EXPECT_EQ(answered.err, "");
  const Strings lines = LinesOf(answered.out);
  ASSERT_EQ(lines.size(), 3u) << answered.out;
  // The answer list holds just five words, so each puzzle has the same answer and the same first
  // row: the initials in alphabetical order, C F H M Z. The other four rows are left open.
  // regex_match has to cover the whole line, so an extra field at the end would fail.
  const std::regex form(
      "CFHMZ(,[A-Z]{5}){4}\tCIDER FLASK HOUND MANGO ZEBRA\t5\t\tlevel=(easy|medium|hard)\t"
      "solutions=1");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, form)) << line;
  EXPECT_EQ(Cli(withAnswers).out, answered.out);

  // Without --count one puzzle, without --answers the rows alone: the first of the three.
  Outcome one = Cli(generate);
  EXPECT_EQ(one.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, lines[0].substr(0, lines[0].find('\t')) + "\n");

  // The largest seed is a seed too.
  Strings largest = generate;
  // Index 6 is the value after --seed. This one is 2^64 - 1; one more is rejected as bad usage in
  // GenerateRejectsBadOptions.
  largest[6] = "18446744073709551615";
  EXPECT_EQ(Cli(largest).exitCode, 0);
}

TEST(CliTest, GenerateWithoutASeedPrintsTheSeedThatRemakesIt) {
  Outcome random = Cli({"generate", "--count", "2"});
  ASSERT_EQ(random.exitCode, 0) << random.err;
  std::smatch seed;
  // The seed goes to standard error, which leaves standard output with nothing but puzzles. The
  // match keeps iterators into random.err, so `random` must stay alive and unchanged while `seed`
  // is in use.
  ASSERT_TRUE(std::regex_match(random.err, seed, std::regex("seed: ([0-9]+)\n"))) << random.err;
  Outcome again = Cli({"generate", "--count", "2", "--seed", seed[1]});
  EXPECT_EQ(again.out, random.out);
  EXPECT_EQ(again.err, "");
}

TEST(CliTest, GeneratedPuzzlesSolveToTheirAnswerAlone) {
  Outcome run = Cli({"generate", "--seed", "7", "--count", "5", "--answers"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Strings lines = LinesOf(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  for (const std::string& line : lines) {
    const size_t tab = line.find('\t');
    // The words lie between the first and second tab. With 29 characters of rows the first tab is
    // at 29 and the second at 59, so the field starts at 30 and is 59 - 29 - 1 = 29 long: five
    // words and four spaces.
    std::string words = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    std::replace(words.begin(), words.end(), ' ', '\n');
    Outcome solved = Cli({"solve", "--rows", line.substr(0, tab)});
    const size_t blocks = solved.out.find("\nSolution!");
    ASSERT_NE(blocks, std::string::npos) << line;
    // The comparison runs from the first solution block to the end of the output, so a second
    // block would fail it as surely as a wrong word.
    EXPECT_EQ(solved.out.substr(blocks), "\nSolution!\n" + words + "\n") << line;
  }
}

TEST(CliTest, GenerateFailsWithoutAPuzzleOfOneSolution) {
  TempDir temp;
  // The built-in puzzle's words: every draw of the five answers has two solutions.
  const std::string dic = temp.Write("two.txt", "apple blain brain glass grass tulip watch");
  // BLAIN with GRASS and BRAIN with GLASS use the same letters at every position, since only the L
  // and R of the second row change places. The dictionary holds both pairs, so the other pair
  // always solves the grid as well.
  const std::string twoWays = temp.Write("two-ways", "apple\nblain\ngrass\ntulip\nwatch\n");
  Outcome none = Cli({"generate", "--dict", dic, "--words", twoWays, "--seed", "1"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "vantrel-cli: no puzzle with exactly one solution turned up in 2000 draws\n");

  const std::string missing = temp.Path("missing");
  Outcome unread = Cli({"generate", "--dict", dic, "--words", missing, "--seed", "1"});
  EXPECT_EQ(unread.exitCode, 1);
  EXPECT_EQ(unread.err.rfind("vantrel-cli: Cannot open file " + missing + ": ", 0), 0u)
      << unread.err;
}

TEST(CliTest, GenerateRejectsBadOptions) {
  // The seeds cover what lenient number parsing lets through: signs, trailing letters, no digits
  // at all, and 2^64, one more than 64 bits can hold.
  const Strings cases[] = {
      {"generate", "--seed"},       {"generate", "--seed", "-1"},
      {"generate", "--seed", "+1"}, {"generate", "--seed", "18446744073709551616"},
      {"generate", "--seed", "7x"}, {"generate", "--seed", ""},
      {"generate", "--count", "0"}, {"generate", "--count", "two"},
      {"generate", "--words"},      {"generate", "--bogus"},
      {"generate", "--jobs", "0"},  {"generate", "--jobs", "1025"},
      {"generate", "--jobs"},
  };
  for (const Strings& args : cases) {
    Outcome run = Cli(args);
    const std::string shown = args.back();
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_NE(run.err.find("usage: vantrel-cli"), std::string::npos) << shown;
  }
}

// The number of solution blocks that `solve --rows` prints for `rows`.
size_t SolutionsOf(const std::string& rows) {
  const std::string out = Cli({"solve", "--rows", rows}).out;
  size_t blocks = 0;
  for (size_t at = out.find("Solution!"); at != std::string::npos;
       at = out.find("Solution!", at + 1)) {
    ++blocks;
  }
  return blocks;
}

TEST(CliTest, MakeNamesTheRivalOfTheBuiltInWordsAndASwapThatRemovesIt) {
  Outcome rival = Cli({"make", "apple", "brain", "glass", "tulip", "watch", "--seed", "3"});
  EXPECT_EQ(rival.exitCode, 1);
  EXPECT_EQ(rival.out, "");
  EXPECT_NE(rival.err.find("the puzzle has 2 solutions; besides yours:\n"
                           "  APPLE BLAIN GRASS TULIP WATCH\n"),
            std::string::npos)
      << rival.err;
  std::smatch swap;
  ASSERT_TRUE(std::regex_search(rival.err, swap, std::regex("\n  BRAIN -> ([A-Z]{5})")))
      << rival.err;

  // The suggested word is in capitals and the others are not, so make has to take both. The clue
  // carries a comma and characters outside ASCII, and must come back unchanged from the parsed
  // line.
  Outcome mended = Cli({"make", "apple", swap[1], "glass", "tulip", "watch", "--seed", "3",
                        "--clue", "things with stems, «more or less»", "--title", "Stems"});
  ASSERT_EQ(mended.exitCode, 0) << mended.err;
  EXPECT_EQ(mended.err, "");
  const Strings lines = LinesOf(mended.out);
  ASSERT_EQ(lines.size(), 1u) << mended.out;
  PuzzleRecord record;
  std::string error;
  ASSERT_TRUE(ParsePuzzleLine(lines[0], record, error)) << error;
  EXPECT_EQ(record.solutions, 1);
  EXPECT_EQ(record.seed, 3u);
  EXPECT_EQ(record.clue, "things with stems, «more or less»");
  EXPECT_EQ(record.title, "Stems");
  EXPECT_TRUE(record.level.has_value());
  // solve counts the solutions again from the rows alone, independently of the count that make
  // wrote into the line.
  EXPECT_EQ(SolutionsOf(lines[0].substr(0, lines[0].find('\t'))), 1u);

  // --allow-several prints the ambiguous puzzle's line with its count.
  Outcome several =
      Cli({"make", "apple", "brain", "glass", "tulip", "watch", "--seed", "3", "--allow-several"});
  EXPECT_EQ(several.exitCode, 0) << several.err;
  ASSERT_TRUE(ParsePuzzleLine(LinesOf(several.out).at(0), record, error)) << error;
  EXPECT_EQ(record.solutions, 2);
  EXPECT_EQ(record.words, (Strings{"APPLE", "BRAIN", "GLASS", "TULIP", "WATCH"}));
  EXPECT_EQ(record.rows[0], "ABGTW");
}

TEST(CliTest, MakeNamesTheFaultInTheWordsAndRejectsBadUsage) {
  // Each case passes the checks that earlier ones fail: the number of words, their length, the
  // dictionary, the initials. The grid is square, so four words would need four letters each. In
  // the last case bread and brain share the B, and the later word is named, spelled as it was
  // typed.
  const struct {
    Strings words;
    std::string error;
  } faults[] = {
      {{"apple", "brain"}, "a puzzle needs 3 to 8 words of as many letters, not 2 words"},
      {{"apple", "brain", "glass", "tulip"},
       "apple has 5 letters, but a puzzle of 4 words needs words of 4"},
      {{"apple", "brains", "glass", "tulip", "watch"},
       "brains has 6 letters, but a puzzle of 5 words needs words of 5"},
      {{"apple", "brxin", "glass", "tulip", "watch"}, "brxin is not in the dictionary"},
      {{"APPLE", "bread", "brain", "tulip", "watch"},
       "brain starts with the same letter as an earlier word"},
  };
  for (const auto& fault : faults) {
    Strings args = {"make"};
    args.insert(args.end(), fault.words.begin(), fault.words.end());
    Outcome run = Cli(args);
    EXPECT_EQ(run.exitCode, 1) << fault.error;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vantrel-cli: " + fault.error + "\n");
  }
  // Tabs separate the fields of a puzzle line, so a clue must not contain one, and the byte 0xFF
  // never occurs in valid UTF-8. These are faults of the command line and give 2, while the
  // unsuitable words above give 1.
  const Strings usage[] = {
      {"make"},
      {"make", "apple", "--clue"},
      {"make", "apple", "--bogus"},
      {"make", "apple", "--seed", "x"},
      {"make", "apple", "--clue", "a tab\there"},
      {"make", "apple", "--title", "bad \xff byte"},
  };
  for (const Strings& args : usage) {
    Outcome run = Cli(args);
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_NE(run.err.find("usage: vantrel-cli"), std::string::npos) << args.back();
  }
}

// The words of `file` beside the program, in capitals.
std::set<std::string> CapitalWordsOf(const std::string& file) {
  std::set<std::string> words;
  for (std::string word : ReadAnswerWords(ProgramDirectory() + file)) {
    // The shift is right only for the letters a to z; ReadAnswerWords has to deliver nothing else.
    for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
    words.insert(word);
  }
  return words;
}

// Each level's hardness band, and its answer words: those of the bundled
// size-35 lists at every level, the size-50 ones besides at the hard level.
TEST(CliTest, GenerateAtALevelGivesPuzzlesInItsBandAtEverySize) {
  const WordCounts counts = WordCounts::Read(ProgramDirectory() + kWordCountsFile);
  const std::set<std::string> wider = CapitalWordsOf(kWiderAnswersFile);
  for (int size : {3, 5, 8}) {
    const std::set<std::string> smaller = CapitalWordsOf(AnswerWordsFile(size));
    const LevelBands bands = *BandsOf(static_cast<size_t>(size));
    const struct {
      const char* level;
      double low, high;
    } levels[] = {{"easy", -1e9, bands.mediumFrom},
                  {"medium", bands.mediumFrom, bands.hardFrom},
                  {"hard", bands.hardFrom, 1e9}};
    for (const auto& level : levels) {
      SCOPED_TRACE(std::to_string(size) + " " + level.level);
      Outcome run = Cli({"generate", "--size", std::to_string(size), "--seed", "11", "--count",
                         size == 5 ? "20" : "5", "--level", level.level, "--answers"});
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const Strings lines = LinesOf(run.out);
      ASSERT_EQ(lines.size(), size == 5 ? 20u : 5u);
      for (const std::string& line : lines) {
        PuzzleRecord record;
        std::string error;
        ASSERT_TRUE(ParsePuzzleLine(line, record, error)) << line << ": " << error;
        EXPECT_EQ(record.Size(), static_cast<size_t>(size));
        EXPECT_EQ(record.level, ParseLevel(level.level)) << line;
        // The hardness is computed afresh from the parsed line and the bundled word counts, so the
        // level printed in the line is not taken on its word.
        const double hardness = Hardness(*record.candidates, record.words, counts);
        EXPECT_TRUE(hardness >= level.low && hardness < level.high) << line << ": " << hardness;
        for (const std::string& word : record.words) {
          const bool allowed =
              smaller.count(word) || (std::string(level.level) == "hard" && wider.count(word));
          EXPECT_TRUE(allowed) << word << " in " << line;
        }
      }
    }
  }
  Outcome bad = Cli({"generate", "--level", "tricky"});
  EXPECT_EQ(bad.exitCode, 2);
}

TEST(CliTest, MakeWorksAtEverySize) {
  Outcome three = Cli({"make", "cat", "dog", "emu", "--seed", "1"});
  EXPECT_EQ(three.exitCode, 1);
  // COG, DAT and EMU reuse the letters of cat, dog and emu position by position: C D E, then O A
  // M, then G T U.
  EXPECT_NE(three.err.find("the puzzle has 3 solutions; besides yours:\n  COG DAT EMU\n"),
            std::string::npos)
      << three.err;
  EXPECT_NE(three.err.find("\n  CAT -> "), std::string::npos) << three.err;

  for (const Strings& words :
       {Strings{"eat", "fox", "jug"},
        Strings{"affords", "chaster", "denying", "funnier", "radials", "totting", "wanting"}}) {
    Strings args = {"make"};
    args.insert(args.end(), words.begin(), words.end());
    Outcome run = Cli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    PuzzleRecord record;
    std::string error;
    ASSERT_TRUE(ParsePuzzleLine(LinesOf(run.out).at(0), record, error)) << error;
    EXPECT_EQ(record.Size(), words.size());
    EXPECT_EQ(record.solutions, 1);
    EXPECT_EQ(SolutionsOf(run.out.substr(0, run.out.find('\t'))), 1u);
  }
}

TEST(CliTest, GenerateDrawsNoProfaneAnswer) {
  TempDir temp;
  // Only these five words, one of them in the bundled profane list: no puzzle.
  const std::string dic = temp.Write("five.txt", "cider flask hound mango whore");
  const std::string words = temp.Write("answers.txt", "cider\nflask\nhound\nmango\nwhore\n");
  // The dictionary holds all five words, so only the profane list can rule one out. That leaves
  // four, too few for five rows, and the command fails. With zebra as the fifth word the same list
  // gives puzzles in an earlier test.
  Outcome run = Cli({"generate", "--dict", dic, "--words", words, "--seed", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace vantrel
