#include "printing_solver_view.h"

namespace vantrel {

void PrintingSolverView::AddSolutionLine(const std::string& line) { out_ << line << '\n'; }

void PrintingSolverView::PrintPossibles() {
  for (const std::string& word : possibleWords_) out_ << word << '\n';
  for (const std::string& message : messages_) out_ << message << '\n';
  messages_.clear();
}

}  // namespace vantrel
