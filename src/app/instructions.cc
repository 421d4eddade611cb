/*
 * Supplies the wording of the instructions as one string with its line breaks written out.
 */
#include "instructions.h"

namespace vantrel {

// Nothing computes the figures in this text. 3,125 follows from five rows of five letters; the 30
// words and two solutions depend on the dictionary too and must be edited by hand if it changes.
const char* const kInstructions =
    "The puzzle: take one letter from each row,\n"
    "going from the top row to the bottom row,\n"
    "to form five 5-letter words. The next letter\n"
    "may come from any column. The letters are\n"
    "not rearranged, and every letter is used\n"
    "exactly once.\n"
    "\n"
    "The clue that came with the puzzle is that\n"
    "all five words name things that have\n"
    "stems.\n"
    "\n"
    "The clue is of no help to the programmed\n"
    "search, which finds two solutions, only one\n"
    "of which consists of things with stems.\n"
    "There are 5 x 5 x 5 x 5 x 5 (3,125) ways to\n"
    "pick the letters, of which only 30 are\n"
    "words of the dictionary.\n"
    "\"Find possible solution words\" finds these\n"
    "30 words. \"Search for solutions\" then\n"
    "finds the sets of five of them that use all\n"
    "25 letters.";

}  // namespace vantrel
