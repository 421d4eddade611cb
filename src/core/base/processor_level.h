#pragma once

#include "compiler.h"

// Whether this build holds copies for processors above Debian's amd64
// baseline (see VANTREL_TARGET_V3) and can tell which of them the processor
// runs: GCC on x86-64, with the C library's <sys/platform/x86.h>.
#if VANTREL_HAS_TARGETS && __has_include(<sys/platform/x86.h>)
#define VANTREL_PICKS_COPIES 1
#else
#define VANTREL_PICKS_COPIES 0
#endif

namespace vantrel {

// The copies of a function compiled with VANTREL_TARGET_POPCNT or
// VANTREL_TARGET_V3 that this processor can run.
enum class ProcessorLevel { kBaseline, kPopcnt, kV3 };

// Told from the features the C library found at start, rather than by GCC's
// target_clones, whose resolver asks the processor itself at start of every
// run: in a virtual machine each such question is a trip to the host, some
// 50 microseconds in all here. kBaseline where the build picks no copies.
ProcessorLevel RunnableLevel();

}  // namespace vantrel
