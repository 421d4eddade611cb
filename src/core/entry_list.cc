#include "entry_list.h"

#include <atomic>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vantrel {
namespace {

uint64_t NextStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

void EntryList::Clear() {
  bytes_.clear();
  offsets_.assign(1, 0);
  stampStale_ = true;
}

void EntryList::Add(std::string_view entry) {
  if (entry.size() > std::numeric_limits<uint32_t>::max() - bytes_.size()) {
    throw std::length_error("Dictionary entries exceed 4 GiB");
  }
  bytes_.append(entry);
  offsets_.push_back(static_cast<uint32_t>(bytes_.size()));
  stampStale_ = true;
}

void EntryList::Assign(std::string bytes, std::vector<uint32_t> offsets) {
  if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("Dictionary entries exceed 4 GiB");
  }
  bytes_ = std::move(bytes);
  offsets_ = std::move(offsets);
  stampStale_ = true;
}

uint64_t EntryList::Stamp() const {
  if (stampStale_) {
    stamp_ = NextStamp();
    stampStale_ = false;
  }
  return stamp_;
}

void EntryList::Reserve(size_t entries, size_t bytes) {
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
