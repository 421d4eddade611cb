#pragma once

// VANTREL_ASSERT(condition) checks a "Requires" clause of a contract, as
// assert does, in the builds made to find faults: Debug (no NDEBUG) and the
// sanitizer build (VANTREL_CHECK_CONTRACTS, which VANTREL_SANITIZE sets).
// A failed check names the condition and its place on standard error and
// aborts. Elsewhere the condition is not evaluated, so a check costs a
// release build nothing and may be as dear as the contract needs.

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(VANTREL_CHECK_CONTRACTS)
#define VANTREL_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::vantrel::ContractFailed(#condition, __FILE__, __LINE__))
#else
#define VANTREL_ASSERT(condition) static_cast<void>(sizeof(condition))
#endif

namespace vantrel {

[[noreturn]] inline void ContractFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace vantrel
