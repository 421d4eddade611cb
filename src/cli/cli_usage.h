/*
 * Holds the help text as one compile-time string. CommandMain writes it to standard error when a
 * command throws UsageError, after the error's own message if there is one, and then returns
 * kBadUsage; for other exceptions it prints just their message and returns kFailed. Nothing is
 * filled in at run time: the defaults, ranges and file names are typed out here, so a change to an
 * option's behaviour has to be repeated in this text by hand.
 */
#pragma once

// The usage text of vantrel-cli, which every bad command line prints, the
// sheet command's (run by a program of its own) among them.

namespace vantrel {

// The adjacent literals join into one string, so each source line has to carry its own \n; the
// last one matters too, since CommandMain adds none after the text. The synopsis comes first, then
// an empty line, then the explanations in the same order of commands. In the collection line
// described under generate, the two tabs in a row leave an empty field: split at tabs, the line
// has six fields, namely rows, words, candidate count, nothing, level and solutions. Being inline,
// the constant is one object however many source files include this header.
inline constexpr const char kUsage[] =
    "usage: vantrel-cli solve [--dict FILE] [--rows R1,R2,...,RN]\n"
    "       vantrel-cli pack SOURCE DEST [--force]\n"
    "       vantrel-cli lookup DICT WORD...\n"
    "       vantrel-cli info DICT\n"
    "       vantrel-cli generate [--dict FILE] [--words FILE] [--size N] [--seed N]\n"
    "                            [--count N] [--level easy|medium|hard] [--answers]\n"
    "                            [--jobs N]\n"
    "       vantrel-cli make WORD... [--clue TEXT] [--title TEXT] [--seed N] [--dict FILE]\n"
    "                            [--allow-several]\n"
    "       vantrel-cli sheet [FILE|-] [--rows ROWS] [-o OUT] [--paper a4|letter]\n"
    "                         [--per-page 1|2|4] [--large] [--no-key] [--title TEXT]\n"
    "                         [--dict FILE]\n"
    "       vantrel-cli --help | --version\n"
    "\n"
    "solve   prints the words that the puzzle rows spell, their count and every\n"
    "        solution; without --dict it opens the \"Large Dictionary\" of Dic.ini\n"
    "        beside the program (or in $XDG_CONFIG_HOME/vantrel, ~/.config/vantrel\n"
    "        by default, when that folder cannot be written); --rows gives N rows\n"
    "        of N capitals A to Z, N from 3 to 8 (default: the built-in 5 x 5 puzzle)\n"
    "pack    opens SOURCE (packed or plain text) and writes DEST: a word list when\n"
    "        DEST ends in .txt, else a packed dictionary; --force replaces DEST\n"
    "lookup  prints each WORD, a tab and either yes, a tab and its flags 6, 5 and\n"
    "        4 as digits, or no; exits 1 unless every word is found\n"
    "info    prints the word count, the longest length, the flag counts and the\n"
    "        start of each initial in the entries\n"
    "generate prints --count puzzles (default 1) of --size N x N (3 to 8, default\n"
    "        5) with one solution each, one per line as R1,R2,...,RN, made from the\n"
    "        answer words of --words (else answers.txt beside the program, for\n"
    "        other sizes answers-N.txt; the hard level adds answers-scowl50.txt),\n"
    "        less those of profane.txt, over the dictionary as solve opens it;\n"
    "        --level keeps those of one difficulty;\n"
    "        --answers prints collection lines: the rows, a tab, the N words, a\n"
    "        tab, the candidate count, two tabs, level=LEVEL, a tab, solutions=1;\n"
    "        without --seed a random seed is printed on standard error; --jobs\n"
    "        checks the draws on N threads (default: one for each core), which\n"
    "        changes nothing that is printed\n"
    "make    makes a puzzle of the WORDs (N words of N letters, 3 to 8, with\n"
    "        different initials) and prints its collection line when it has one\n"
    "        solution; else prints the other solutions and the swaps that make it\n"
    "        unique on standard error and exits 1, or with --allow-several prints\n"
    "        the line all the same\n"
    "sheet   writes the puzzles of a collection (FILE, or standard input), or of\n"
    "        --rows, with their answer keys after them, to OUT: one PDF, or one SVG\n"
    "        or PNG (300 dpi) a page, OUT-1.svg, OUT-2.svg, ...; a puzzle without\n"
    "        its answer gets every solution from the dictionary as solve opens it\n";

}  // namespace vantrel
