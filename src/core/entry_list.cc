/*
 * Keeps the entries end to end in one byte buffer, with 32-bit offsets that start with a 0 and go
 * on with the end of each entry. Code that replaces or extends the contents of an existing list
 * calls BeforeChange first.
 */
#include "entry_list.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace vantrel {
EntryList::EntryList(const EntryList& other) : bytes_(other.bytes_), offsets_(other.offsets_) {}

EntryList::EntryList(EntryList&& other) noexcept {
  other.BeforeChange();
  bytes_.swap(other.bytes_);
  offsets_.swap(other.offsets_);
}

EntryList& EntryList::operator=(const EntryList& other) {
  if (this != &other) {
    BeforeChange();
    bytes_ = other.bytes_;
    offsets_ = other.offsets_;
  }
  return *this;
}

EntryList& EntryList::operator=(EntryList&& other) noexcept {
  if (this != &other) {
    BeforeChange();
    other.BeforeChange();
    // Emptied before the swap, so that `other` is left as an empty list with its lone offset 0,
    // not with the old contents.
    bytes_.clear();
    offsets_.assign(1, 0);
    bytes_.swap(other.bytes_);
    offsets_.swap(other.offsets_);
  }
  return *this;
}

void EntryList::Clear() {
  BeforeChange();
  bytes_.clear();
  offsets_.assign(1, 0);
}

void EntryList::Add(std::string_view entry) {
  // Subtracting from the limit avoids a sum that could wrap. Both checks come before any change,
  // so a refused entry leaves the list as it was.
  if (entry.size() > std::numeric_limits<uint32_t>::max() - bytes_.size()) {
    throw std::length_error(kEntriesTooLarge);
  }
  if (Count() == std::numeric_limits<int32_t>::max()) throw std::length_error(kTooManyEntries);
  BeforeChange();
  bytes_.append(entry);
  // Adding "ab" and then "cde" to an empty list gives the offsets 0, 2, 5.
  offsets_.push_back(static_cast<uint32_t>(bytes_.size()));
}

void EntryList::Assign(std::string bytes, std::vector<uint32_t> offsets) {
  if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error(kEntriesTooLarge);
  }
  // Empty `offsets` wrap around here to a huge count and are refused too.
  if (offsets.size() - 1 > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error(kTooManyEntries);
  }
  BeforeChange();
  bytes_ = std::move(bytes);
  offsets_ = std::move(offsets);
}

void EntryList::Reserve(size_t entries, size_t bytes) {
  // Both arguments count what is still to come, on top of what is held.
  offsets_.reserve(offsets_.size() + entries);
  bytes_.reserve(bytes_.size() + bytes);
}

void EntryList::ShrinkToFit() {
  bytes_.shrink_to_fit();
  offsets_.shrink_to_fit();
}

std::string_view EntryList::At(int32_t index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  return (*this)[index];
}

size_t EntryList::HeapBytes() const {
  return bytes_.capacity() + offsets_.capacity() * sizeof(uint32_t);
}

}  // namespace vantrel
