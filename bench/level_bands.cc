// Measures where the difficulty levels start: makes PUZZLES puzzles of each
// size from the bundled answers (profane words left out) over the bundled
// dictionary, grades each, and prints the hardness at a third and at two
// thirds of them, which puzzle_grade.cc holds as the bands, with the spread
// of candidate counts and mean Zipf values in each level for the README.
//
//   level_bands [PUZZLES [SEED]]      (defaults 10000 and 2026)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "answer_list.h"
#include "dic.h"
#include "file_util.h"
#include "puzzle_grade.h"
#include "puzzle_maker.h"

namespace vantrel {
namespace {

struct Graded {
  double hardness;
  int32_t candidates;
  double meanZipf;
};

// The value at `fraction` of the sorted `values`.
template <typename T>
T At(std::vector<T> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void PrintLevel(const char* name, const std::vector<Graded>& puzzles) {
  std::vector<int32_t> candidates;
  std::vector<double> zipfs;
  for (const Graded& puzzle : puzzles) {
    candidates.push_back(puzzle.candidates);
    zipfs.push_back(puzzle.meanZipf);
  }
  std::printf(
      "  %-6s %5zu puzzles  candidates %3d..%3d (median %3d)  mean Zipf %.2f..%.2f (median %.2f)\n",
      name, puzzles.size(), At(candidates, 0.05), At(candidates, 0.95), At(candidates, 0.5),
      At(zipfs, 0.05), At(zipfs, 0.95), At(zipfs, 0.5));
}

int RunSize(TDic& dic, const WordCounts& counts, int size, int puzzles, uint64_t seed) {
  const std::string dir = ProgramDirectory();
  PuzzleMaker maker(dic, ReadClassroomAnswers(dir + AnswerWordsFile(size), dir + kProfaneWordsFile),
                    seed, size);
  std::vector<Graded> graded;
  for (int i = 0; i < puzzles; ++i) {
    std::optional<MadePuzzle> puzzle = maker.Make();
    if (!puzzle) {
      std::fprintf(stderr, "level_bands: no puzzle at size %d\n", size);
      return 1;
    }
    const std::vector<std::string> words(puzzle->answer.begin(), puzzle->answer.end());

    const double hardness = Hardness(puzzle->candidates, words, counts);
    graded.push_back({hardness, puzzle->candidates,
                      std::log2(static_cast<double>(puzzle->candidates)) - hardness});
  }
  std::sort(graded.begin(), graded.end(),
            [](const Graded& a, const Graded& b) { return a.hardness < b.hardness; });
  const double mediumFrom = graded[graded.size() / 3].hardness;
  const double hardFrom = graded[graded.size() * 2 / 3].hardness;
  std::printf("size %d: {%d, %.2f, %.2f}\n", size, size, mediumFrom, hardFrom);
  std::vector<Graded> levels[3];
  for (const Graded& puzzle : graded) {
    levels[puzzle.hardness < mediumFrom ? 0 : puzzle.hardness < hardFrom ? 1 : 2].push_back(puzzle);
  }
  PrintLevel("easy", levels[0]);
  PrintLevel("medium", levels[1]);
  PrintLevel("hard", levels[2]);
  return 0;
}

int Run(int puzzles, uint64_t seed) {
  const std::string dir = ProgramDirectory();
  TDic dic(false, dir);
  dic.OpenDictionary(dir + "Full.Dic");
  const WordCounts counts = WordCounts::Read(dir + kWordCountsFile);
  for (int size = kMinPuzzleSize; size <= kMaxPuzzleSize; ++size) {
    if (int failed = RunSize(dic, counts, size, puzzles, seed)) return failed;
  }
  return 0;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  const int puzzles = argc > 1 ? std::atoi(argv[1]) : 10000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;
  if (puzzles < 3) {
    std::fprintf(stderr, "usage: level_bands [PUZZLES [SEED]]\n");
    return 2;
  }
  return vantrel::Run(puzzles, seed);
}
