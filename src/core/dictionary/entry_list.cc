/*
 * Keeps the entries in one of two forms: their bytes run together with a table of offsets, or the
 * lines of a text held in text_. Assigning a whole list replaces either form, while Add first
 * turns lines into bytes of its own. Changes to the entries call BeforeChange while the old ones
 * are still in place, so that an owner such as TDic can settle what it derived from them.
 */
#include "entry_list.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace vantrel {

EntryList::EntryList(const EntryList& other)
    : bytes_(other.bytes_), offsets_(other.offsets_), text_(other.text_) {}

EntryList::EntryList(EntryList&& other) noexcept {
  other.BeforeChange();
  bytes_.Swap(other.bytes_);
  offsets_ = std::move(other.offsets_);
  text_ = std::move(other.text_);
  other.Reset();
}

// Only the entries are taken over; a callback set on this list stays in force.
EntryList& EntryList::operator=(const EntryList& other) {
  if (this != &other) {
    BeforeChange();
    bytes_ = other.bytes_;
    offsets_ = other.offsets_;
    text_.reset();
    if (other.text_.has_value()) text_.emplace(*other.text_);
  }
  return *this;
}

EntryList& EntryList::operator=(EntryList&& other) noexcept {
  if (this != &other) {
    BeforeChange();
    other.BeforeChange();
    bytes_ = std::move(other.bytes_);
    offsets_ = std::move(other.offsets_);
    text_ = std::move(other.text_);
    other.Reset();
  }
  return *this;
}

void EntryList::Reset() {
  bytes_.Release();
  offsets_.Clear();
  // The table starts with 0 even when empty, one offset more than entries: "ab" and "c" give 0, 2,
  // 3.
  offsets_.Push(0);
  text_.reset();
}

void EntryList::MoveOutOfText() {
  // Taken out first, because Reset drops text_ while the loop still reads its lines.
  const LineText text = std::move(*text_);
  Reset();
  // No more bytes than the lines hold, and about a byte an offset.
  bytes_.Reserve(text.Text().size());
  offsets_.Reserve(static_cast<size_t>(text.Count()) + 1);
  text.ForEach(0, text.Count(), [&](int32_t, std::string_view entry) {
    bytes_.Append(entry.data(), entry.size());
    offsets_.Push(static_cast<uint32_t>(bytes_.Size()));
    return true;
  });
}

void EntryList::Clear() {
  BeforeChange();
  Reset();
}

void EntryList::Add(std::string_view entry) {
  // Subtracting from the limit avoids a sum that could wrap. Both checks precede BeforeChange, so
  // a refused entry leaves the list and its owner's index as they were.
  if (entry.size() > std::numeric_limits<uint32_t>::max() - BytesHeld()) {
    throw std::length_error("Dictionary entries exceed 4 GiB");
  }
  if (Count() == std::numeric_limits<int32_t>::max()) {
    throw std::length_error("Dictionary entries exceed 2147483647");
  }
  BeforeChange();
  if (text_.has_value()) MoveOutOfText();
  bytes_.Append(entry.data(), entry.size());
  offsets_.Push(static_cast<uint32_t>(bytes_.Size()));
}

void EntryList::Assign(PodBuffer<char> bytes, CompactOffsets offsets) {
  if (bytes.Size() > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("Dictionary entries exceed 4 GiB");
  }
  VANTREL_ASSERT(offsets.Size() >= 1 && offsets[0] == 0 &&
                 offsets[offsets.Size() - 1] == bytes.Size() &&
                 offsets.Size() - 1 <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
  BeforeChange();
  bytes_ = std::move(bytes);
  offsets_ = std::move(offsets);
  text_.reset();
}

void EntryList::Assign(LineText text) {
  BeforeChange();
  Reset();
  text_.emplace(std::move(text));
}

// Changes no entry, so BeforeChange is not called.
void EntryList::ShrinkToFit() {
  bytes_.ShrinkToFit();
  offsets_.ShrinkToFit();
}

std::string_view EntryList::At(int32_t index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  return (*this)[index];
}

// Compares entry by entry, so the two lists may differ in form.
bool EntryList::operator==(const EntryList& other) const {
  if (Count() != other.Count()) return false;
  for (int32_t i = 0; i < Count(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}

}  // namespace vantrel
