#include "word_set.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace vantrel {

namespace {

// Equality of two strings of the same length; inline for the short words of
// a text, where a call to memcmp costs more than the comparison.
bool SameBytes(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n > 16 || n < 8) return a == b;
  uint64_t a1, a2, b1, b2;
  std::memcpy(&a1, a.data(), 8);
  std::memcpy(&a2, a.data() + n - 8, 8);
  std::memcpy(&b1, b.data(), 8);
  std::memcpy(&b2, b.data() + n - 8, 8);
  return a1 == b1 && a2 == b2;
}

}  // namespace

uint64_t WordSet::HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

void WordSet::InsertAll(const std::vector<std::string_view>& words) {
  hashes_.resize(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    hashes_[i] = HashOf(words[i]);
    __builtin_prefetch(&slots_[hashes_[i] & (slots_.size() - 1)]);
  }
  // The first word of each home slot is the one most likely to be compared.
  const size_t mask = slots_.size() - 1;
  for (size_t i = 0; i < words.size(); ++i) {
    const Slot& slot = slots_[hashes_[i] & mask];
    if (slot.length != 0) __builtin_prefetch(bytes_.data() + slot.offset);
  }
  for (size_t i = 0; i < words.size(); ++i) Insert(words[i], hashes_[i]);
}

void WordSet::Insert(std::string_view word, uint64_t hash) {
  if (word.empty()) return;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.length == 0) {
      if (word.size() > std::numeric_limits<uint32_t>::max() - bytes_.size()) {
        throw std::length_error("the words of the text exceed 4 GiB");
      }
      slot = {static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(word.size())};
      bytes_.append(word);
      // At most three quarters full: probes stay short, and the table small
      // enough to stay in the cache of a text of a million distinct words.
      if (++size_ * 4 > slots_.size() * 3) Grow();
      return;
    }
    if (slot.length == word.size() && SameBytes(WordIn(slot), word)) return;
  }
}

void WordSet::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == 0) continue;
    size_t i = HashOf(WordIn(slot)) & mask;
    while (slots_[i].length != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

std::vector<std::string_view> WordSet::Views() const {
  std::vector<std::string_view> views;
  views.reserve(size_);
  for (const Slot& slot : slots_) {
    if (slot.length != 0) views.push_back(WordIn(slot));
  }
  return views;
}

}  // namespace vantrel
