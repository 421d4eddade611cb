/*
 * Picks a sheet's paper from the environment's locale or from a given name; a locale without a
 * territory, such as "C", settles on A4 at once and later variables are not consulted.
 */
#include "sheet_options.h"

#include <cstdlib>

#include "ascii.h"

namespace vantrel {

Paper DefaultPaper() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    // language[_territory][.codeset][@modifier]
    const std::string locale = value;
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return Paper::A4;
    // "en_US.UTF-8" has its underscore at 2 and its dot at 5, so two characters, "US", are taken.
    // With no dot or @ the count is huge and substr stops at the string's end.
    const std::string territory =
        locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    return territory == "US" || territory == "CA" ? Paper::Letter : Paper::A4;
  }
  return Paper::A4;
}

std::optional<Paper> ParsePaper(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = AsciiLower(c);
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

}  // namespace vantrel
