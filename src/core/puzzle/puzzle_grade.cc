/*
 * Scores a puzzle from its candidate count and answer words, then places that score in the bands
 * measured for the puzzle's size.
 */
#include "puzzle_grade.h"

#include <algorithm>
#include <cmath>

#include "ascii.h"

namespace vantrel {
namespace {

// Measured with bench/level_bands.cc on 10,000 puzzles a size, seed 2026.
constexpr LevelBands kBands[] = {
    {3, -1.27, -0.23}, {4, 0.43, 1.24}, {5, 1.72, 2.48},
    {6, 2.63, 3.37},   {7, 3.49, 4.21}, {8, 3.59, 4.23},
};

}  // namespace

double Hardness(int32_t candidates, const std::vector<std::string>& words,
                const WordCounts& counts) {
  double zipf = 0;
  for (std::string word : words) {
    std::transform(word.begin(), word.end(), word.begin(), AsciiLower);
    zipf += counts.Zipf(word);
  }
  const double meanZipf = words.empty() ? 0.0 : zipf / static_cast<double>(words.size());
  // A count below 1 is raised to 1, so log2 stays finite; 1024 candidates and a mean Zipf of 4
  // give 10 - 4 = 6.
  return std::log2(static_cast<double>(std::max(candidates, int32_t{1}))) - meanZipf;
}

std::optional<LevelBands> BandsOf(size_t size) {
  for (const LevelBands& bands : kBands) {
    if (bands.size == size) return bands;
  }
  return std::nullopt;
}

std::optional<PuzzleLevel> LevelOf(size_t size, double hardness) {
  std::optional<LevelBands> bands = BandsOf(size);
  if (!bands) return std::nullopt;
  // A hardness equal to a bound goes to the harder level: at size 5, 1.72 is medium and 2.48 is
  // hard.
  if (hardness < bands->mediumFrom) return PuzzleLevel::kEasy;
  if (hardness < bands->hardFrom) return PuzzleLevel::kMedium;
  return PuzzleLevel::kHard;
}

}  // namespace vantrel
