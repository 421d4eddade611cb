#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "cli_prompts.h"

namespace vantrel {

// The prompts of `vantrel-cli pack`: the command-line tool's, which also show
// how far a long pack has got, on a terminal only. Once the command has run
// for longer than `delay`, each report of the read rewrites one line, such as
// "Reading words.txt: 42%", and Writing announces the write; the line is
// cleared again by Clear and at the latest when the prompts end. When `fd` is
// not a terminal nothing is ever written to it.
class PackProgress : public CliPrompts {
 public:
  PackProgress(bool mayOverwrite, int fd,
               std::chrono::milliseconds delay = std::chrono::milliseconds(1000));
  ~PackProgress() override { Clear(); }

  void ShowProgress(const std::string& fileName, uint64_t bytesRead, uint64_t size) override;

  // Says that `fileName` is being written, when the command has run long.
  void Writing(const std::string& fileName);

  // Clears the line, so that the next text starts on an empty line.
  void Clear();

 private:
  bool Late() const;
  void Show(const std::string& text);
  void Put(const std::string& bytes);

  int fd_;
  bool terminal_;
  std::chrono::steady_clock::time_point showFrom_;
  std::string shown_;
};

}  // namespace vantrel
