#include "start_options.h"

#include "prompts.h"
#include "puzzle_rows.h"
#include "version.h"

namespace vantrel {

StartOptions ParseStartOptions(const std::vector<std::string>& arguments) {
  StartOptions options;
  for (size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--version") {
      options.version = true;
    } else if (arguments[i] == "--rows") {
      options.rows = i + 1 < arguments.size() ? arguments[++i] : std::string();
    }
  }
  return options;
}

std::string VersionText() { return std::string("Vantrel ") + kVersion; }

tgrid StartPuzzle(const StartOptions& options) {
  if (!options.rows) return PuzzleRows;
  if (std::optional<tgrid> rows = ParseRows(*options.rows)) return *rows;
  CurrentPrompts().ShowMessage("The rows \"" + *options.rows +
                               "\" are not a puzzle: --rows needs five rows of five capitals A to "
                               "Z separated by commas, such as ABGTW,UARLP,APTLA,SIILC,PESHN. "
                               "Vantrel starts with the built-in puzzle.");
  return PuzzleRows;
}

}  // namespace vantrel
