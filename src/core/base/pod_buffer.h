#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "check.h"
#include "resident_memory.h"

namespace vantrel {

// A growable array of trivially copyable values in one block from malloc, or
// in a mapping of its own when reserved with ReserveToFill.
//
// Unlike std::vector it grows and shrinks with realloc, which moves a large
// block by remapping its pages instead of copying them, and it leaves
// reserved room untouched: a large reservation costs address space, not
// memory, until it is written. A loader can thus reserve for the largest
// input it may meet and give the rest back at the end without ever holding
// two copies.
template <typename T>
class PodBuffer {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  PodBuffer() = default;
  PodBuffer(const PodBuffer& other) { Append(other.data_, other.size_); }
  PodBuffer(PodBuffer&& other) noexcept { Swap(other); }
  PodBuffer& operator=(const PodBuffer& other) {
    if (this != &other) {
      size_ = 0;
      Append(other.data_, other.size_);
    }
    return *this;
  }
  PodBuffer& operator=(PodBuffer&& other) noexcept {
    PodBuffer(std::move(other)).Swap(*this);
    return *this;
  }
  ~PodBuffer() { Free(); }

  void Swap(PodBuffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
  }

  size_t Size() const { return size_; }
  size_t Capacity() const { return capacity_; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

  // Makes room for `capacity` values in all. Throws std::bad_alloc.
  void Reserve(size_t capacity) {
    if (capacity > capacity_) Reallocate(capacity);
  }

  // Reserve for an empty buffer that is about to be filled: a room of 2 MiB
  // or more is a mapping of its own that asks for large pages (see
  // MapLargePageRoom); anything else, or a system that declines, gets
  // Reserve. The buffer grows, shrinks and frees as any other.
  void ReserveToFill(size_t capacity) {
    constexpr size_t kLargePage = size_t{2} << 20;
    if (data_ == nullptr && capacity >= kLargePage / sizeof(T)) {
      if (void* room = MapLargePageRoom(capacity * sizeof(T))) {
        data_ = static_cast<T*>(room);
        capacity_ = capacity;
        mapped_ = true;
        return;
      }
    }
    Reserve(capacity);
  }

  // Makes room for `more` values beyond Size(), growing geometrically.
  void ReserveMore(size_t more) {
    if (more > capacity_ - size_) Reallocate(std::max(size_ + more, capacity_ + capacity_ / 2));
  }

  void Push(T value) {
    ReserveMore(1);
    data_[size_++] = value;
  }

  // Push for a caller that has made room; requires Size() < Capacity().
  void PushWithinCapacity(T value) {
    VANTREL_ASSERT(size_ < capacity_);
    data_[size_++] = value;
  }

  // Makes the room for the next `count` values, within the capacity, resident
  // now, in one request to the system instead of a page fault per page as it
  // is first written. Only a hint: nothing changes when the system declines.
  void MakeResident(size_t count) {
    MakeRangeResident(data_ + size_, std::min(count, capacity_ - size_) * sizeof(T));
  }

  void Append(const T* values, size_t count) {
    ReserveMore(count);
    if (count > 0) std::memcpy(data_ + size_, values, count * sizeof(T));
    size_ += count;
  }

  // Sets the size; values past the old size are left unset. Requires
  // `size` <= Capacity().
  void SetSize(size_t size) {
    VANTREL_ASSERT(size <= capacity_);
    size_ = size;
  }

  // Empties the buffer and gives its memory back.
  void Release() {
    Free();
    data_ = nullptr;
    size_ = capacity_ = 0;
    mapped_ = false;
  }

  // Gives back the room beyond Size().
  void ShrinkToFit() {
    if (size_ == 0) {
      Release();
    } else if (capacity_ > size_) {
      Reallocate(size_);
    }
  }

 private:
  void Reallocate(size_t capacity) {
    void* grown = mapped_ ? ResizeLargePageRoom(data_, capacity_ * sizeof(T), capacity * sizeof(T))
                          : std::realloc(data_, capacity * sizeof(T));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

  void Free() {
    if (mapped_) {
      UnmapLargePageRoom(data_, capacity_ * sizeof(T));
    } else {
      std::free(data_);
    }
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool mapped_ = false;  // data_ is a room from MapLargePageRoom
};

}  // namespace vantrel
