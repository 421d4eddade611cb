#pragma once

#include <cstddef>

namespace vantrel {

// Asks the system to back the whole pages inside [begin, begin + bytes) with
// memory now, as if each were written, in one request: a loader about to
// fill a large buffer then pays one call instead of a page fault per page.
// The contents stay as they are. Only a hint: small ranges are left alone,
// and a system that declines (or lacks the request) changes nothing.
void MakeRangeResident(void* begin, size_t bytes);

// Room for a buffer that is about to be filled: an anonymous mapping of at
// least `bytes` bytes that begins on a 2 MiB boundary and asks for large
// pages, so that its first megabytes become resident in a few steps instead
// of hundreds of page faults. Unlike an aligned block from malloc it keeps
// no unused lead. Returns nullptr when the system gives no mapping.
void* MapLargePageRoom(size_t bytes);

// Changes the size of a room from MapLargePageRoom, moving it when it must
// grow; keeps the contents up to the smaller size. Returns nullptr and
// leaves the room as it was when the system declines.
void* ResizeLargePageRoom(void* room, size_t oldBytes, size_t newBytes);

// Gives back a room of `bytes` bytes from MapLargePageRoom.
void UnmapLargePageRoom(void* room, size_t bytes);

// The bytes in rooms from MapLargePageRoom now, for measuring memory beside
// what malloc reports.
size_t LargePageRoomBytes();

}  // namespace vantrel
