/*
 * Turns the command line into a StartOptions record, and that record into the puzzle to start
 * with. Parsing judges nothing about the rows; StartPuzzle does, and falls back to the built-in
 * puzzle.
 */
#include "start_options.h"

#include "ascii.h"
#include "prompts.h"
#include "puzzle_rows.h"
#include "version.h"

namespace vantrel {

StartOptions ParseStartOptions(const std::vector<std::string>& arguments) {
  StartOptions options;
  // Argument 0 is the program's own name.
  for (size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--version") {
      options.version = true;
    } else if (arguments[i] == "--rows") {
      // Takes the next argument whatever it looks like: "--rows --help" gives the rows "--help"
      // and no help. With nothing after it, rows holds an empty string, which StartPuzzle still
      // parses.
      options.rows = i + 1 < arguments.size() ? arguments[++i] : std::string();
    } else if (arguments[i] == "--help" || arguments[i] == "-h") {
      options.help = true;
    } else if (arguments[i] != "-iconic") {
      options.unknown.push_back(arguments[i]);
    }
  }
  return options;
}

std::string StartUsage() {
  return "usage: Vantrel [--rows R1,...,RN] [-iconic] [Qt options such as -style NAME]\n"
         "       Vantrel --help | --version\n"
         "Opens the window over the dictionary that Dic.ini beside the program names, with\n"
         "the puzzle that --rows gives (N rows of N letters, N from 3 to 8, separated by\n"
         "commas) or the built-in one; -iconic starts it minimised.\n";
}

std::string VersionText() { return std::string("Vantrel ") + kVersion; }

tgrid StartPuzzle(const StartOptions& options) {
  if (!options.rows) return PuzzleRows;
  std::string capitals = *options.rows;
  for (char& c : capitals) {
    // Moves a letter down by 32, so 'c' (99) becomes 'C' (67). Only this copy changes; the message
    // quotes the rows as typed.
    if (IsLowerLetter(c)) c = static_cast<char>(c - ('a' - 'A'));
  }
  std::string fault;
  if (std::optional<tgrid> rows = ParseRows(capitals, &fault)) return *rows;
  CurrentPrompts().ShowMessage("The rows \"" + *options.rows + "\" are not a puzzle: " + fault +
                               ". --rows needs " + RowsWanted(*options.rows) +
                               ", such as ABGTW,UARLP,APTLA,SIILC,PESHN or CAT,ORE,WEN. Vantrel "
                               "starts with the built-in puzzle.");
  return PuzzleRows;
}

}  // namespace vantrel
