#include "printing_solver_view.h"

#include <cstring>

#include "small_copy.h"

namespace vantrel {
namespace {

// The size of the buffer the lines are gathered in, and the bytes past it
// that a fixed-size copy of a short line may overwrite.
constexpr size_t kBufferSize = size_t{1} << 16;
constexpr size_t kSlack = SolutionBlocks::kReadable;

}  // namespace

PrintingSolverView::PrintingSolverView(std::ostream& out)
    : out_(out), buffer_(new char[kBufferSize + kSlack]) {}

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
  // The heading, padded for one 16-byte move.
  constexpr char kHeading[kSlack + 1] = "\nSolution!\n";
  constexpr size_t kHeadingSize = 11;
  const auto size = static_cast<size_t>(blocks.size);
  const size_t mostBytes = kHeadingSize + size * blocks.longestLine;
  if (blocks.longestLine > kSlack || mostBytes > kBufferSize) {
    // Long words: line by line.
    for (size_t b = 0; b < blocks.count; ++b) {
      Put(kHeading, kHeadingSize);
      for (size_t n = 0; n < size; ++n) {
        const std::string_view line = blocks.Line(blocks.chosen[b * size + n]);
        Put(line.data(), line.size());
      }
    }
    return;
  }
  // Each block has room in the buffer once its longest form has: its lines
  // are then copied with no check, each as one 16-byte move into the buffer
  // or its slack.
  const int32_t* chosen = blocks.chosen;
  if (blocks.lineSize != 0) {
    // Lines of one size: every block has that one form.
    const size_t lineSize = blocks.lineSize;
    for (size_t b = 0; b < blocks.count; ++b) {
      if (mostBytes > kBufferSize - used_) Flush();
      char* out = buffer_.get() + used_;
      std::memcpy(out, kHeading, kSlack);
      out += kHeadingSize;
      for (size_t n = 0; n < size; ++n, ++chosen, out += lineSize) {
        std::memcpy(out, blocks.text + static_cast<size_t>(*chosen) * lineSize, kSlack);
      }
      used_ = static_cast<size_t>(out - buffer_.get());
    }
    return;
  }
  for (size_t b = 0; b < blocks.count; ++b) {
    if (mostBytes > kBufferSize - used_) Flush();
    char* out = buffer_.get() + used_;
    std::memcpy(out, kHeading, kSlack);
    out += kHeadingSize;
    for (size_t n = 0; n < size; ++n, ++chosen) {
      const uint32_t begin = blocks.lineStart[*chosen];
      std::memcpy(out, blocks.text + begin, kSlack);
      out += blocks.lineStart[*chosen + 1] - begin;
    }
    used_ = static_cast<size_t>(out - buffer_.get());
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
