#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "solver.h"

namespace vantrel {

// Prints the solver's window effects: PrintPossibles writes the final lines
// of the possible-words list and then the messages shown so far; solution
// lines are written as they come. Cursor and button effects are dropped.
//
// What is printed is gathered in a buffer and written to the stream in large
// pieces: a solve can print millions of short lines, and a stream insertion
// per line costs more than building the line. Flush writes what is gathered;
// the view flushes when it is destroyed too.
class PrintingSolverView : public SolverView {
 public:
  explicit PrintingSolverView(std::ostream& out);
  ~PrintingSolverView() override { Flush(); }
  PrintingSolverView(const PrintingSolverView&) = delete;
  PrintingSolverView& operator=(const PrintingSolverView&) = delete;

  void ClearPossibleWords() override { possibleWords_.clear(); }
  void AddPossibleWord(const std::string& word) override { possibleWords_.push_back(word); }
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }
  void SetCursor(int) override {}
  void EnableSearch() override {}
  void ClearSolutions() override {}
  void AddSolutionLine(const std::string& line) override;
  void AddSolutionBlock(const TSolutionWords& words) override;
  void AddSolutionBlocks(const SolutionBlocks& blocks) override;

  void PrintPossibles();
  void Flush();

 private:
  void AddLine(const std::string& line);
  void Put(const char* text, size_t size);

  std::ostream& out_;
  // Printed, not yet written to out_: the first used_ bytes.
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  std::vector<std::string> possibleWords_;
  std::vector<std::string> messages_;
};

}  // namespace vantrel
