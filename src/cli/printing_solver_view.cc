#include "printing_solver_view.h"

namespace vantrel {
namespace {

// Gathered output is written once it passes this size.
constexpr size_t kFlushAt = size_t{1} << 16;

}  // namespace

void PrintingSolverView::AddLine(const std::string& line) {
  pending_ += line;
  pending_ += '\n';
}

void PrintingSolverView::FlushWhenFull() {
  if (pending_.size() >= kFlushAt) Flush();
}

void PrintingSolverView::AddSolutionLine(const std::string& line) {
  AddLine(line);
  FlushWhenFull();
}

void PrintingSolverView::AddSolutionBlock(const TSolutionWords& words) {
  pending_ += "\nSolution!\n";
  for (const std::string& word : words) AddLine(word);
  FlushWhenFull();
}

void PrintingSolverView::PrintPossibles() {
  for (const std::string& word : possibleWords_) AddLine(word);
  for (const std::string& message : messages_) AddLine(message);
  messages_.clear();
  FlushWhenFull();
}

void PrintingSolverView::Flush() {
  if (pending_.empty()) return;
  out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
}

}  // namespace vantrel
