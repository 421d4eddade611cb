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
  std::string fault;
  if (std::optional<tgrid> rows = ParseRows(*options.rows, &fault)) return *rows;
  CurrentPrompts().ShowMessage("The rows \"" + *options.rows + "\" are not a puzzle: " + fault +
                               ". --rows needs " + RowsWanted(*options.rows) +
                               ", such as ABGTW,UARLP,APTLA,SIILC,PESHN or CAT,ORE,WEN. Vantrel "
                               "starts with the built-in puzzle.");
  return PuzzleRows;
}

}  // namespace vantrel
