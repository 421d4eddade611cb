#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle.h"

namespace vantrel {

// What the window program's command line asks for. Arguments other than
// these two are left to Qt (such as -iconic).
struct StartOptions {
  bool version = false;             // --version: print VersionText() and exit
  std::optional<std::string> rows;  // --rows R1,...,RN (empty when no value follows)
};

StartOptions ParseStartOptions(const std::vector<std::string>& arguments);

// "Vantrel" and the program's version, as --version prints it.
std::string VersionText();

// The puzzle to start with: the one that --rows gives, else the built-in one;
// bad rows are reported in a message box first.
tgrid StartPuzzle(const StartOptions& options);

}  // namespace vantrel
