#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "solver.h"

namespace vantrel {

// Prints the solver's window effects: PrintPossibles writes the final lines
// of the possible-words list and then the messages shown so far; solution
// lines are written as they come. Cursor and button effects are dropped.
class PrintingSolverView : public SolverView {
 public:
  explicit PrintingSolverView(std::ostream& out) : out_(out) {}

  void ClearPossibleWords() override { possibleWords_.clear(); }
  void AddPossibleWord(const std::string& word) override { possibleWords_.push_back(word); }
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }
  void SetCursor(int) override {}
  void EnableSearch() override {}
  void ClearSolutions() override {}
  void AddSolutionLine(const std::string& line) override;

  void PrintPossibles();

 private:
  std::ostream& out_;
  std::vector<std::string> possibleWords_;
  std::vector<std::string> messages_;
};

}  // namespace vantrel
