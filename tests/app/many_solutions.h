#pragma once

// A puzzle with many solutions and a dictionary of its words: rows 4 and 5
// hold one letter each, so that every initial's 25 words fit anywhere, and
// the 5! x 5! ways to share rows 2 and 3 are 14,400 solutions.

#include <QByteArray>
#include <string>

#include "puzzle.h"

namespace vantrel {

inline const tgrid kManySolutions = {"ABCDE", "FGHIJ", "KLMNO", "PPPPP", "QQQQQ"};
inline constexpr int kManySolutionsCount = 14400;

// Every word that takes one letter from each row, one per line, lower case.
inline QByteArray ManySolutionsWords() {
  QByteArray words;
  for (char a : kManySolutions[0]) {
    for (char b : kManySolutions[1]) {
      for (char c : kManySolutions[2]) {
        words += QByteArray::fromStdString(std::string{a, b, c, 'P', 'Q', '\n'}).toLower();
      }
    }
  }
  return words;
}

}  // namespace vantrel
