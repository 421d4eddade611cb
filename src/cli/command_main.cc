#include "command_main.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <iostream>

#include "checked_output.h"
#include "cli_usage.h"
#include "usage_error.h"

namespace vantrel {
namespace {

int RunReporting(Command command, const std::vector<std::string>& args) {
  try {
    return command(args);
  } catch (const UsageError& error) {
    if (!error.message.empty()) std::cerr << "vantrel-cli: " << error.message << "\n";
    std::cerr << kUsage;
    return kBadUsage;
  } catch (const std::exception& error) {
    // A file error, or a message that the window would have shown.
    std::cerr << "vantrel-cli: " << error.what() << "\n";
    return kFailed;
  }
}

}  // namespace

int CommandMain(int argc, char** argv, Command command) {
  // Past a file-size limit (ulimit -f) a write then fails with EFBIG, for
  // standard output as for a saved file, instead of killing the process.
  // SIGPIPE keeps its effect: a reader that goes away ends the tool quietly.
  ::signal(SIGXFSZ, SIG_IGN);
  // Output that cannot be written (a full disk, /dev/full) is reported and
  // fails the command, as coreutils do.
  CheckedOutput output(STDOUT_FILENO);
  std::streambuf* const console = std::cout.rdbuf(&output);
  int status = RunReporting(command, std::vector<std::string>(argv + 1, argv + argc));
  std::cout.rdbuf(console);
  if (!output.Finish()) {
    std::cerr << "vantrel-cli: write error: " << std::strerror(output.Error()) << "\n";
    status = kFailed;
  }
  return status;
}

}  // namespace vantrel
