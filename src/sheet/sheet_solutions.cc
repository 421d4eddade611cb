/*
 * Runs the solver over a grid and collects its solutions as plain lists of words.
 */
#include "sheet_solutions.h"

#include "solver.h"

namespace vantrel {

std::vector<std::vector<std::string>> AllSolutions(const std::vector<std::string>& rows,
                                                   TDic& dic) {
  tgrid grid(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) grid[i] = rows[i];
  TPuzzleSolver solver(grid);
  SilentSolverView view;
  // The candidate words must be found before the solutions, which are combined from them.
  solver.FindPossibleWords(dic, view);
  std::vector<std::vector<std::string>> solutions;
  solver.ForEachSolution([&](const TSolutionWords& words) {
    solutions.emplace_back(words.begin(), words.end());
    // True keeps the search going to the next solution.
    return true;
  });
  return solutions;
}

}  // namespace vantrel
