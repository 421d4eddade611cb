#include "word_set.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "compiler.h"

namespace vantrel {

namespace {

uint64_t Load64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint32_t Load32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Equality of two strings of the same length; inline for the short words of
// a text, where a call to memcmp costs more than the comparison.
bool SameBytes(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n > 16) return a == b;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  if (n < 8) {
    return Load32(a.data()) == Load32(b.data()) &&
           Load32(a.data() + n - 4) == Load32(b.data() + n - 4);
  }
  uint64_t a1, a2, b1, b2;
  std::memcpy(&a1, a.data(), 8);
  std::memcpy(&a2, a.data() + n - 8, 8);
  std::memcpy(&b1, b.data(), 8);
  std::memcpy(&b2, b.data() + n - 8, 8);
  return a1 == b1 && a2 == b2;
}

}  // namespace

uint64_t WordSet::HashOf(std::string_view word) {
  // Reads the word in 8-byte steps, the last step overlapping the one before
  // it, and ends with a mix that brings the high bits into the low ones, which
  // choose the slot. Words are never empty.
  const char* p = word.data();
  const size_t n = word.size();
  uint64_t h = n * 0x9E3779B97F4A7C15u;
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8) h = (h ^ Load64(p + i)) * 0xFF51AFD7ED558CCDu;
    h ^= Load64(p + n - 8);
  } else if (n >= 4) {
    h ^= uint64_t{Load32(p)} << 32 | Load32(p + n - 4);
  } else {
    h ^= static_cast<uint8_t>(p[0]) | static_cast<uint64_t>(static_cast<uint8_t>(p[n / 2])) << 8 |
         static_cast<uint64_t>(static_cast<uint8_t>(p[n - 1])) << 16;
  }
  h *= 0xC4CEB9FE1A85EC53u;
  return h ^ (h >> 32);
}

void WordSet::InsertAll(const std::vector<std::string_view>& words) {
  if (words.empty()) return;
  if (slots_.empty()) slots_.resize(kFirstSlots);
  hashes_.resize(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    hashes_[i] = HashOf(words[i]);
    PrefetchForRead(&slots_[hashes_[i] & (slots_.size() - 1)]);
  }
  // The first word of each home slot is the one most likely to be compared.
  const size_t mask = slots_.size() - 1;
  for (size_t i = 0; i < words.size(); ++i) {
    const Slot& slot = slots_[hashes_[i] & mask];
    if (slot.length != 0) PrefetchForRead(bytes_.data() + slot.offset);
  }
  for (size_t i = 0; i < words.size(); ++i) Insert(words[i], hashes_[i]);
}

void WordSet::Insert(std::string_view word, uint64_t hash) {
  if (word.empty()) return;
  if (slots_.empty()) slots_.resize(kFirstSlots);
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.length == 0) {
      if (word.size() > std::numeric_limits<uint32_t>::max() - bytes_.size()) {
        throw std::length_error("The words of the text exceed 4 GiB");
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
  if (size_ == 0) return views;
  views.reserve(size_);
  for (const Slot& slot : slots_) {
    if (slot.length != 0) views.push_back(WordIn(slot));
  }
  return views;
}

}  // namespace vantrel
