// A broken contract stops the program in the builds that check contracts
// (Debug and the sanitizer build), naming the condition and its place.

#include "check.h"

#include <gtest/gtest.h>

#include "compact_offsets.h"

namespace vantrel {
namespace {

TEST(CheckTest, ABrokenContractAbortsWhereContractsAreChecked) {
#if !defined(NDEBUG) || defined(VANTREL_CHECK_CONTRACTS)
  CompactOffsets offsets;
  offsets.Push(10);
  EXPECT_DEATH(offsets.Push(9), "compact_offsets.h:[0-9]+: contract broken: .*offset >=");
#else
  GTEST_SKIP() << "contracts are checked in Debug and sanitizer builds";
#endif
}

}  // namespace
}  // namespace vantrel
