#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "check.h"
#include "compact_offsets.h"
#include "compiler.h"
#include "line_text.h"
#include "pod_buffer.h"

namespace vantrel {

// An append-only list of byte strings, the dictionary's packed entries.
//
// All strings live back to back in one buffer; offsets_ holds Count() + 1
// ascending positions, entry i being bytes_[offsets_[i], offsets_[i + 1]).
// Short entries thus cost their bytes plus about 1.1 bytes each (see
// CompactOffsets), instead of one heap string each. The buffer holds at most
// 4 GiB, and the list at most 2^31 - 1 entries.
//
// A list loaded from a file may keep the file's lines instead (see
// LineText), until its first change: Add first moves the entries
// into the buffer of their own.
class EntryList {
 public:
  EntryList() { offsets_.Push(0); }
  // Copies and moves take the entries, not the hook (see CallBeforeChange).
  EntryList(const EntryList& other);
  EntryList(EntryList&& other) noexcept;
  EntryList& operator=(const EntryList& other);
  EntryList& operator=(EntryList&& other) noexcept;

  // Makes the list call `hook` before every change of its entries: Add,
  // Clear, Assign, and assignment to or moving from it. Lets an owner that
  // keeps state derived from the entries settle or drop it first.
  void CallBeforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }

  void Clear();
  int32_t Count() const {
    return text_.has_value() ? text_->Count() : static_cast<int32_t>(offsets_.Size() - 1);
  }
  bool Empty() const { return Count() == 0; }

  // Appends a copy of `entry` at the end; rejects and merges nothing.
  // Throws std::length_error when the buffer would pass 4 GiB or the list
  // 2^31 - 1 entries.
  void Add(std::string_view entry);

  // Gives back the room that growing left unused.
  void ShrinkToFit();

  // Replaces the whole list: entry i becomes bytes[offsets[i], offsets[i + 1]).
  // Requires offsets to start at 0, ascend, end at bytes.Size() and number
  // at most 2^31; throws std::length_error when bytes passes 4 GiB.
  void Assign(PodBuffer<char> bytes, CompactOffsets offsets);

  // Replaces the whole list with the lines of `text`.
  void Assign(LineText text);

  // The entry at `index`; throws std::out_of_range with the message
  // "List index out of bounds (index)" outside 0 to Count() - 1.
  // The view stays valid until the next Add or Clear.
  std::string_view At(int32_t index) const;

  // The same without the bounds check, for callers that have checked.
  std::string_view operator[](int32_t index) const {
    VANTREL_ASSERT(index >= 0 && index < Count());
    if (text_.has_value()) return (*text_)[index];
    const auto i = static_cast<size_t>(index);
    const uint32_t begin = offsets_[i];
    return std::string_view(bytes_.Data() + begin, offsets_[i + 1] - begin);
  }

  // Calls f(index, entry) for the entries from `begin` to `end` in order,
  // until f returns false; cheaper per entry than operator[]. Requires
  // 0 <= begin <= end <= Count().
  template <typename F>
  void ForEach(int32_t begin, int32_t end, F&& f) const {
    VANTREL_ASSERT(0 <= begin && begin <= end && end <= Count());
    if (text_.has_value()) {
      text_->ForEach(begin, end, f);
      return;
    }
    uint32_t from = offsets_[static_cast<size_t>(begin)];
    for (int32_t i = begin; i < end; ++i) {
      const uint32_t to = offsets_[static_cast<size_t>(i) + 1];
      if (!f(i, std::string_view(bytes_.Data() + from, to - from))) return;
      from = to;
    }
  }

  // The end of the bytes that follow any entry's and may be read past it.
  const char* ReadableEnd() const {
    return text_.has_value() ? text_->ReadableEnd() : bytes_.Data() + bytes_.Size();
  }

  // The lines the entries are kept in, or null for entries of their own.
  // The pointer stays valid until the next change.
  const LineText* Lines() const { return text_.has_value() ? &*text_ : nullptr; }

  // About the bytes that the entries take: theirs, or those of the lines
  // they are kept in.
  size_t BytesHeld() const { return text_.has_value() ? text_->Text().size() : bytes_.Size(); }

  // The same entries in the same order, however each list keeps them.
  bool operator==(const EntryList& other) const;

 private:
  void BeforeChange() {
    if (beforeChange_) beforeChange_();
  }

  void Reset();
  // Moves the entries of a list that keeps lines into bytes_ and offsets_.
  void MoveOutOfText();

  PodBuffer<char> bytes_;
  CompactOffsets offsets_;
  std::optional<LineText> text_;  // the lines, while the list keeps them
  std::function<void()> beforeChange_;
};

}  // namespace vantrel
