#include "text_file_reader.h"

#include <algorithm>
#include <cstring>

#include "input_file.h"

namespace vantrel {
namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr char kCtrlZ = 26;

}  // namespace

TextFileReader::TextFileReader(const std::string& path)
    : owned_(std::make_unique<InputFile>(path, false)),
      file_(*owned_),
      buffer_(std::make_unique<char[]>(kBufferSize)) {}

TextFileReader::TextFileReader(InputFile& file)
    : file_(file), buffer_(std::make_unique<char[]>(kBufferSize)) {}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::Fill() {
  if (begin_ < end_) return true;
  begin_ = 0;
  end_ = file_.Read(buffer_.get(), kBufferSize);
  return end_ > 0;
}

void TextFileReader::SkipRestOfLine() {
  while (Fill()) {
    const char* start = buffer_.get() + begin_;
    const void* lf = std::memchr(start, '\n', end_ - begin_);
    if (lf) {
      begin_ += static_cast<size_t>(static_cast<const char*>(lf) - start) + 1;
      return;
    }
    begin_ = end_;
  }
}

bool TextFileReader::ReadLine(std::string& line, size_t limit) {
  line.clear();
  if (ended_ || !Fill() || buffer_[begin_] == kCtrlZ) {
    ended_ = true;
    return false;
  }
  // Copies each stretch of ordinary bytes at once, and handles the three
  // special bytes one at a time.
  while (Fill()) {
    size_t i = begin_;
    const size_t stop = begin_ + std::min(end_ - begin_, limit - line.size());
    while (i < stop && buffer_[i] != '\n' && buffer_[i] != '\r' && buffer_[i] != kCtrlZ) ++i;
    line.append(buffer_.get() + begin_, i - begin_);
    begin_ = i;
    if (line.size() == limit) return true;
    if (i == end_) continue;
    char special = buffer_[i];
    ++begin_;
    if (special == '\n') return true;
    if (special == kCtrlZ) {
      SkipRestOfLine();
      return true;
    }
    // A CR is dropped; before an LF that LF ends the line on the next round.
  }
  return true;
}

}  // namespace vantrel
