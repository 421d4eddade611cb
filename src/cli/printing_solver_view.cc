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

void PrintingSolverView::AddSolutionBlocks(const SolutionBlocks& blocks) {
  constexpr char kHeading[] = "\nSolution!\n";
  constexpr size_t kHeadingSize = sizeof kHeading - 1;
  const auto size = static_cast<size_t>(blocks.size);
  for (size_t b = 0; b < blocks.count; ++b) {
    const int32_t* const chosen = blocks.chosen + b * size;
    size_t bytes = kHeadingSize;
    for (size_t n = 0; n < size; ++n) bytes += blocks.Line(chosen[n]).size();
    if (bytes > kBufferSize - used_) {
      Flush();
      if (bytes > kBufferSize) {
        // Words longer than the buffer: line by line.
        Put(kHeading, kHeadingSize);
        for (size_t n = 0; n < size; ++n) {
          const std::string_view line = blocks.Line(chosen[n]);
          Put(line.data(), line.size());
        }
        continue;
      }
    }
    // The block fits: copies with no check of the room left.
    char* out = buffer_.get() + used_;
    CopyExact(out, kHeading, kHeadingSize);
    out += kHeadingSize;
    for (size_t n = 0; n < size; ++n) {
      const std::string_view line = blocks.Line(chosen[n]);
      CopyExact(out, line.data(), line.size());
      out += line.size();
    }
    used_ += bytes;
  }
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
