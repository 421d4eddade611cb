#pragma once

#include <optional>
#include <string>

#include "puzzle.h"

namespace vantrel {

// The puzzle that `text` gives as five comma-separated rows of five capitals
// A to Z, top row first ("ABGTW,UARLP,APTLA,SIILC,PESHN"), else nullopt.
std::optional<tgrid> ParseRows(const std::string& text);

}  // namespace vantrel
