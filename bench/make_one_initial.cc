// Writes a packed dictionary of one initial: every word of LETTERS letters
// that starts with INITIAL and goes on with any of a to z, in order, all
// flags clear. With --bad it ends with one more entry, out of order: the
// initial followed by one a, which sorts before every word of the list.
//
//   make_one_initial [--bad] INITIAL LETTERS > FILE.dic

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "packed_entry.h"

int main(int argc, char** argv) {
  const bool bad = argc == 4 && std::strcmp(argv[1], "--bad") == 0;
  const int first = bad ? 2 : 1;
  if (argc != first + 2 || std::strlen(argv[first]) != 1 || argv[first][0] < 'a' ||
      argv[first][0] > 'z' || std::atoi(argv[first + 1]) < 2 || std::atoi(argv[first + 1]) > 8) {
    std::fprintf(stderr, "usage: make_one_initial [--bad] INITIAL LETTERS (2 to 8) > FILE.dic\n");
    return 2;
  }
  const size_t letters = static_cast<size_t>(std::atoi(argv[first + 1]));
  std::string word(letters, 'a');
  word[0] = argv[first][0];
  std::string previous, out;
  for (;;) {
    vantrel::AppendPackedEntry(out, previous, word, false, false, false);
    out += "\r\n";
    if (out.size() >= (1 << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
    previous = word;
    // The next word: the last letter that is not z goes up, the ones after it
    // start again at a.
    size_t i = letters - 1;
    while (i > 0 && word[i] == 'z') word[i--] = 'a';
    if (i == 0) break;
    ++word[i];
  }
  if (bad) {
    vantrel::AppendPackedEntry(out, previous, word.substr(0, 2), false, false, false);
    out += "\r\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
