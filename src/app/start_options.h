#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle.h"

namespace vantrel {

// What the window program's command line asks for.
struct StartOptions {
  bool version = false;             // --version: print VersionText() and exit
  std::optional<std::string> rows;  // --rows R1,...,RN (empty when no value follows)
  bool help = false;                // --help or -h: print StartUsage() and exit
  // Arguments that are none of these nor -iconic (the start-up show mode), in
  // order. Run on the arguments that QApplication leaves, this is what
  // neither the program nor Qt knows.
  std::vector<std::string> unknown;
};

StartOptions ParseStartOptions(const std::vector<std::string>& arguments);

// The window program's usage, several lines ending in a line break.
std::string StartUsage();

// "Vantrel" and the program's version, as --version prints it.
std::string VersionText();

// The puzzle to start with: the one that --rows gives, in capitals or lower
// case, else the built-in one; bad rows are reported in a message box first.
tgrid StartPuzzle(const StartOptions& options);

}  // namespace vantrel
