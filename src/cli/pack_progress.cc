#include "pack_progress.h"

#include <unistd.h>

namespace vantrel {
namespace {

// Back to the start of the line, and the line erased.
const std::string kEraseLine = "\r\033[K";

}  // namespace

PackProgress::PackProgress(bool mayOverwrite, int fd, std::chrono::milliseconds delay)
    : CliPrompts(mayOverwrite),
      fd_(fd),
      terminal_(isatty(fd) == 1),
      showFrom_(std::chrono::steady_clock::now() + delay) {}

void PackProgress::ShowProgress(const std::string& fileName, uint64_t bytesRead, uint64_t size) {
  if (!Late()) return;
  // A stream tells no size, and a file may grow while it is read.
  const std::string amount = size > 0 && bytesRead <= size
                                 ? std::to_string(bytesRead * 100 / size) + "%"
                                 : std::to_string(bytesRead >> 20) + " MiB";
  Show("Reading " + fileName + ": " + amount);
}

void PackProgress::Writing(const std::string& fileName) {
  if (Late()) Show("Writing " + fileName);
}

void PackProgress::Clear() {
  if (shown_.empty()) return;
  Put(kEraseLine);
  shown_.clear();
}

bool PackProgress::Late() const {
  return terminal_ && std::chrono::steady_clock::now() >= showFrom_;
}

void PackProgress::Show(const std::string& text) {
  if (text == shown_) return;
  Put(kEraseLine + text);
  shown_ = text;
}

void PackProgress::Put(const std::string& bytes) {
  // Progress is a courtesy: a terminal that takes no more fails nothing.
  [[maybe_unused]] const ssize_t written = write(fd_, bytes.data(), bytes.size());
}

}  // namespace vantrel
