#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrel {

// Where the initials of a packed text start, as InitialStarts tells them
// (the first line starts 'a' or its own letter, and a later line that
// shares nothing starts its letter when that comes after the last initial
// started), found by bytes and only as far as asked: a solve needs the
// initials of its top row, and the lines of the others are passed over 128
// bytes at a time, looking only for lines that share nothing. No line is
// counted. The text ends at its first byte 0.
//
// A walk is for one thread at a time.
class InitialWalk {
 public:
  // `bytes` hold the text up to their first byte 0, or whole when there is
  // none; the bytes after that 0 do not count.
  explicit InitialWalk(std::string_view bytes) : bytes_(bytes) {}

  struct Place {
    // Where the first line of the initial, or of the next initial present,
    // starts; the text's end when no later initial starts.
    size_t byte = 0;
    // Whether the initial has lines of its own.
    bool present = false;
  };
  // The place of `letter`, 'a' to 'z'.
  Place Find(char letter);

  // Tells the walk that the lines of `letter`, which Find found present,
  // run on to `byte`: a line start that starts no initial up to `letter`,
  // or the text's end when `textEnds`. None of the lines before it starts
  // a later initial, so the walk, when it has not passed `byte` yet, goes
  // on from there.
  void PassTo(char letter, size_t byte, bool textEnds);

  // The text's end, once the walk has met it; else 0 and false.
  bool Ended() const { return ended_; }
  size_t End() const { return end_; }

 private:
  // Walks on to the next line that starts an initial, or to the text's end.
  void Step();
  // Notes that the line at `start` starts `initial`, when it does.
  void Take(unsigned initial, size_t start);

  std::string_view bytes_;
  size_t at_ = 0;  // every line that starts before this byte is walked
  bool ended_ = false;
  size_t end_ = 0;
  unsigned last_ = 'a' - 1;          // the last initial started
  uint32_t present_ = 0;             // bit c - 'a': initial c started
  std::array<size_t, 26> starts_{};  // the slots up to last_
};

}  // namespace vantrel
