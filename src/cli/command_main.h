#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The exit statuses of a command besides 0.
inline constexpr int kFailed = 1;
inline constexpr int kBadUsage = 2;

// A command: its arguments in, its exit status out. It throws UsageError for
// a bad command line and any other std::exception for a failure.
using Command = int (*)(const std::vector<std::string>& args);

// main() of vantrel-cli and of the sheet program, which runs as a part of it:
// runs `command` with the arguments after argv[0] and returns its exit status.
// Standard output goes through CheckedOutput, so that a failed write fails the
// command; errors go to standard error after "vantrel-cli: ", and a bad
// command line also prints the usage text.
int CommandMain(int argc, char** argv, Command command);

}  // namespace vantrel
