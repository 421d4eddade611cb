/*
 * Chooses a puzzle's title: "Quiz" stays "Quiz" for one puzzle, but becomes "Quiz 2" for the
 * second of three.
 */
#include "sheet_title.h"

namespace vantrel {

std::string SheetTitle(const std::string& custom, const std::string& own, int number, int count) {
  if (!custom.empty()) return count == 1 ? custom : custom + " " + std::to_string(number);
  if (!own.empty()) return own;
  return "Vantrel puzzle " + std::to_string(number);
}

}  // namespace vantrel
