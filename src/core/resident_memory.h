#pragma once

#include <cstddef>

namespace vantrel {

// Asks the system to back the whole pages inside [begin, begin + bytes) with
// memory now, as if each were written, in one request: a loader about to
// fill a large buffer then pays one call instead of a page fault per page.
// The contents stay as they are. Only a hint: small ranges are left alone,
// and a system that declines (or lacks the request) changes nothing.
void MakeRangeResident(void* begin, size_t bytes);

// Asks the system to back the 2 MiB blocks, aligned, that lie in the mapping
// holding [begin, begin + bytes) with large pages as they become resident: a
// buffer of some megabytes then costs a few page requests instead of
// hundreds. The hint covers the range's pages. The contents stay as they
// are. Only a hint, like MakeRangeResident; ranges under 2 MiB are left alone.
void PreferLargePages(void* begin, size_t bytes);

}  // namespace vantrel
