#include "printing_solver_view.h"

#include "small_copy.h"

namespace vantrel {
namespace {

// The size of the buffer the lines are gathered in.
constexpr size_t kBufferSize = size_t{1} << 16;

}  // namespace

PrintingSolverView::PrintingSolverView(std::ostream& out)
    : out_(out), buffer_(new char[kBufferSize]) {}

void PrintingSolverView::Put(const char* text, size_t size) {
  if (size > kBufferSize - used_) {
    Flush();
    if (size > kBufferSize) {
      out_.write(text, static_cast<std::streamsize>(size));
      return;
    }
  }
  // Most pieces are a few bytes: a call to memcpy would cost more.
  CopyExact(buffer_.get() + used_, text, size);
  used_ += size;
}

void PrintingSolverView::AddLine(const std::string& line) {
  Put(line.data(), line.size());
  Put("\n", 1);
}

void PrintingSolverView::AddSolutionLine(const std::string& line) { AddLine(line); }

void PrintingSolverView::AddSolutionBlock(const TSolutionWords& words) {
  constexpr char kHeading[] = "\nSolution!\n";
  Put(kHeading, sizeof kHeading - 1);
  for (const std::string& word : words) AddLine(word);
}

void PrintingSolverView::PrintPossibles() {
  for (const std::string& word : possibleWords_) AddLine(word);
  for (const std::string& message : messages_) AddLine(message);
  messages_.clear();
}

void PrintingSolverView::Flush() {
  if (used_ == 0) return;
  out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

}  // namespace vantrel
