#include "printing_solver_view.h"

#include <algorithm>
#include <cstring>

#include "small_copy.h"

namespace vantrel {
namespace {

// The size of the buffer the lines are gathered in, and the bytes past it
// that a fixed-size copy of a short line may overwrite.
constexpr size_t kBufferSize = size_t{1} << 16;
constexpr size_t kSlack = SolutionBlocks::kReadable;

// A block's heading, padded for one 16-byte move.
constexpr char kHeading[kSlack + 1] = "\nSolution!\n";
constexpr size_t kHeadingSize = 11;

// Writes `count` blocks of N-letter words from `chosen` at `out`, and returns
// their end. Each line (N + 1 bytes, candidate i's at text + i * (N + 1))
// has its fixed place in a block and is copied as one 16-byte move, which may
// run on into the next line's place or past the end by up to 15 bytes.
template <size_t N>
char* PutWordBlocks(char* out, const char* text, const int32_t* chosen, size_t count) {
  constexpr size_t kLine = N + 1;
  for (size_t b = 0; b < count; ++b, chosen += N) {
    std::memcpy(out, kHeading, kSlack);
    for (size_t n = 0; n < N; ++n) {
      std::memcpy(out + kHeadingSize + n * kLine, text + static_cast<size_t>(chosen[n]) * kLine,
                  kSlack);
    }
    out += kHeadingSize + N * kLine;
  }
  return out;
}

char* PutWordBlocks(size_t size, char* out, const char* text, const int32_t* chosen, size_t count) {
  switch (size) {
    case 3:
      return PutWordBlocks<3>(out, text, chosen, count);
    case 4:
      return PutWordBlocks<4>(out, text, chosen, count);
    case 5:
      return PutWordBlocks<5>(out, text, chosen, count);
    case 6:
      return PutWordBlocks<6>(out, text, chosen, count);
    case 7:
      return PutWordBlocks<7>(out, text, chosen, count);
    default:
      return PutWordBlocks<8>(out, text, chosen, count);
  }
}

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
  Put(kHeading, kHeadingSize);
  for (const std::string& word : words) AddLine(word);
}

void PrintingSolverView::AddSolutionBlocks(const SolutionBlocks& blocks) {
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
  if (blocks.lineSize == size + 1 && size >= 3 && size <= 8) {
    // Words of the puzzle's size, as a solve finds them: every block has one
    // form, so as many as have room go in at once.
    for (size_t b = 0; b < blocks.count;) {
      const size_t room = std::min((kBufferSize - used_) / mostBytes, blocks.count - b);
      if (room == 0) {
        Flush();
        continue;
      }
      char* const end =
          PutWordBlocks(size, buffer_.get() + used_, blocks.text, chosen + b * size, room);
      used_ = static_cast<size_t>(end - buffer_.get());
      b += room;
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
