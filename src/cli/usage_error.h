#pragma once

#include <string>

namespace vantrel {

// Bad arguments: the message, if any, and then the usage go to standard error.
struct UsageError {
  std::string message;
};

}  // namespace vantrel
