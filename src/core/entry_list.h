#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// An append-only list of byte strings, the dictionary's packed entries.
//
// All strings live back to back in one buffer; offsets_ holds Count() + 1
// ascending positions, entry i being bytes_[offsets_[i], offsets_[i + 1]).
// Half a million short entries thus cost their bytes plus four bytes each,
// instead of one heap string each. The buffer holds at most 4 GiB.
class EntryList {
 public:
  EntryList() = default;
  // Copies and moves take the entries, not the hook (see CallBeforeChange).
  EntryList(const EntryList& other);
  EntryList(EntryList&& other) noexcept;
  EntryList& operator=(const EntryList& other);
  EntryList& operator=(EntryList&& other) noexcept;

  // Makes the list call `hook` before every change of its entries: Add,
  // Clear, Assign, and assignment to or moving from it. Lets an owner that
  // keeps state derived from the entries settle or drop it first.
  void CallBeforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }

  // The messages of the std::length_error that Add and Assign throw.
  static constexpr const char* kEntriesTooLarge = "the entries exceed 4 GiB";
  static constexpr const char* kTooManyEntries = "more than 2147483647 entries";

  void Clear();
  int32_t Count() const { return static_cast<int32_t>(offsets_.size() - 1); }
  bool Empty() const { return offsets_.size() == 1; }

  // Appends a copy of `entry` at the end; rejects and merges nothing.
  // Throws std::length_error when the buffer would pass 4 GiB or the count
  // 2147483647.
  void Add(std::string_view entry);

  // Makes room for `entries` more entries of `bytes` bytes in all.
  void Reserve(size_t entries, size_t bytes);

  // Gives back the room that growing left unused.
  void ShrinkToFit();

  // Replaces the whole list: entry i becomes bytes[offsets[i], offsets[i + 1]).
  // Requires offsets to start at 0, ascend and end at bytes.size(); throws
  // std::length_error when bytes passes 4 GiB or the count 2147483647.
  void Assign(std::string bytes, std::vector<uint32_t> offsets);

  // The entry at `index`; throws std::out_of_range with the message
  // "List index out of bounds (index)" outside 0 to Count() - 1.
  // The view stays valid until the next Add, Reserve or Clear.
  std::string_view At(int32_t index) const;

  // The same without the bounds check, for callers that have checked.
  std::string_view operator[](int32_t index) const {
    return std::string_view(bytes_.data() + offsets_[index], offsets_[index + 1] - offsets_[index]);
  }

  // All entry bytes, back to back, without separators.
  std::string_view Bytes() const { return bytes_; }

  // Bytes held on the heap by the buffer and the offsets.
  size_t HeapBytes() const;

 private:
  void BeforeChange() {
    if (beforeChange_) beforeChange_();
  }

  std::string bytes_;
  std::vector<uint32_t> offsets_{0};
  std::function<void()> beforeChange_;
};

}  // namespace vantrel
