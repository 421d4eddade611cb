#pragma once

#include <cstddef>

namespace vantrel {

// Asks the system to back the whole pages inside [begin, begin + bytes) with
// memory now, as if each were written, in one request: a loader about to
// fill a large buffer then pays one call instead of a page fault per page.
// The contents stay as they are. Only a hint: small ranges are left alone,
// and a system that declines (or lacks the request) changes nothing.
void MakeRangeResident(void* begin, size_t bytes);

}  // namespace vantrel
