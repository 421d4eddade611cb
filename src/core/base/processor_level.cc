/*
 * Tests the C library's processor features from the highest level down; the first match wins.
 */
#include "processor_level.h"

#if VANTREL_PICKS_COPIES
#include <sys/platform/x86.h>
#endif

namespace vantrel {

ProcessorLevel RunnableLevel() {
#if VANTREL_PICKS_COPIES
  // All nine must be active: code compiled for x86-64-v3 may use any of them.
  if (CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(BMI2) &&
      CPU_FEATURE_ACTIVE(FMA) && CPU_FEATURE_ACTIVE(LZCNT) && CPU_FEATURE_ACTIVE(MOVBE) &&
      CPU_FEATURE_ACTIVE(POPCNT) && CPU_FEATURE_ACTIVE(F16C) && CPU_FEATURE_ACTIVE(SSE4_2)) {
    return ProcessorLevel::kV3;
  }
  if (CPU_FEATURE_ACTIVE(POPCNT)) return ProcessorLevel::kPopcnt;
#endif
  return ProcessorLevel::kBaseline;
}

}  // namespace vantrel
