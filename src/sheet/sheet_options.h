#pragma once

#include <optional>
#include <string>

namespace vantrel {

enum class Paper { A4, Letter };

// How the pages of a sheet are laid out.
struct SheetOptions {
  Paper paper = Paper::A4;
  int perPage = 1;     // puzzles to a page: 1, 2 or 4
  bool large = false;  // grid boxes of 18 mm instead of 12 mm
  bool key = true;     // answer-key pages after the puzzle pages
};

// The paper that the locale asks for: Letter where the territory of LC_ALL,
// else LC_PAPER, else LANG (the first one set and not empty) is the United
// States or Canada ("en_US.UTF-8", "fr_CA"), A4 everywhere else.
Paper DefaultPaper();

// "a4" or "letter" in any case, else nullopt.
std::optional<Paper> ParsePaper(const std::string& name);

}  // namespace vantrel
