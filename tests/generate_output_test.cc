// What `vantrel-cli generate` prints for a seed: the same lines whatever the
// number of threads that check the draws, and the same as before the draws
// were checked on many threads, held in files captured from that build.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "file_util.h"
#include "run_program.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

const std::string kCli = ProgramDirectory() + "vantrel-cli";

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rows of each line, without the answers that follow them.
std::string RowsOnly(const std::string& lines) {
  std::istringstream in(lines);
  std::string rows;
  for (std::string line; std::getline(in, line);) rows += line.substr(0, line.find('\t')) + "\n";
  return rows;
}

// The bundled dictionary and answer words, seed 7, as captured from the build
// before the draws were checked on many threads.
TEST(GenerateOutputTest, ASeedPrintsTheCapturedLinesOnAnyNumberOfThreads) {
  const struct {
    const char* size;
    const char* count;
    const char* level;  // "" for any
    const char* captured;
  } cases[] = {
      {"5", "1000", "", "generate-seed7.txt"},
      {"3", "20", "", "generate-seed7-size3.txt"},
      {"4", "20", "", "generate-seed7-size4.txt"},
      {"6", "20", "", "generate-seed7-size6.txt"},
      {"7", "20", "", "generate-seed7-size7.txt"},
      {"8", "20", "", "generate-seed7-size8.txt"},
      // A level passes over the puzzles of the others, many of a batch.
      {"5", "50", "hard", "generate-seed7-hard.txt"},
      {"4", "30", "easy", "generate-seed7-size4-easy.txt"},
  };
  for (const auto& c : cases) {
    const std::string captured = ReadFile(VANTREL_TEST_DATA_DIR + std::string(c.captured));
    ASSERT_FALSE(captured.empty()) << c.captured;
    Strings generate = {"generate", "--size", c.size, "--seed", "7", "--count", c.count};
    if (*c.level != '\0') generate.insert(generate.end(), {"--level", c.level});
    for (const char* jobs : {"1", "2", "15"}) {
      SCOPED_TRACE(std::string("size ") + c.size + ", " + jobs + " threads");
      Strings withAnswers = generate;
      withAnswers.insert(withAnswers.end(), {"--answers", "--jobs", jobs});
      const Outcome answered = RunProgram(kCli, withAnswers);
      ASSERT_EQ(answered.exitCode, 0) << answered.err;
      EXPECT_EQ(answered.out, captured);
      Strings plain = generate;
      plain.insert(plain.end(), {"--jobs", jobs});
      const Outcome rows = RunProgram(kCli, plain);
      ASSERT_EQ(rows.exitCode, 0) << rows.err;
      EXPECT_EQ(rows.out, RowsOnly(captured));
    }
  }
}

// Debian's largest list rejects about nine draws in ten, so thousands of
// draws go by: on three threads they go round the draws in flight several
// times.
TEST(GenerateOutputTest, OnALargeListOneThreadAndManyPrintTheSame) {
  const std::string list = "/usr/share/dict/american-english-insane";
  if (ReadFile(list).empty()) GTEST_SKIP() << list << " is not installed";
  TempDir temp;
  const std::string dic = temp.Path("insane.dic");
  ASSERT_EQ(RunProgram(kCli, {"pack", list, dic, "--force"}).exitCode, 0);
  const Strings generate = {"generate", "--dict",  dic,   "--seed",
                            "11",       "--count", "300", "--answers"};
  Strings one = generate;
  one.insert(one.end(), {"--jobs", "1"});
  const Outcome alone = RunProgram(kCli, one);
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_EQ(std::count(alone.out.begin(), alone.out.end(), '\n'), 300);
  for (const char* jobs : {"3", "15"}) {
    Strings many = generate;
    many.insert(many.end(), {"--jobs", jobs});
    EXPECT_EQ(RunProgram(kCli, many).out, alone.out) << jobs << " threads";
  }
}

}  // namespace
}  // namespace vantrel
