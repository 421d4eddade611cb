// Writes about `megabytes` MB of text made from the words of the given lists:
// mixed capitals, punctuation, digits, blanks and line breaks (LF and CR LF),
// the same bytes on every run.
//
//   make_bench_text MEGABYTES WORDLIST... > text

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_bench_text MEGABYTES WORDLIST...\n");
    return 2;
  }
  const uint64_t target = std::strtoull(argv[1], nullptr, 10) * 1000 * 1000;
  std::vector<std::string> words;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) words.push_back(line);
    }
  }
  if (words.empty()) return 1;

  uint64_t state = 0x9E3779B97F4A7C15u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  static const char* const separators[] = {" ",   " ",  " ",  ", ", ". ",   "; ", " - ",
                                           "'s ", " (", ") ", "! ", " 42 ", "\t"};
  std::string out;
  uint64_t written = 0;
  while (written < target) {
    out.clear();
    for (int n = 0; n < 4096; ++n) {
      std::string word = words[next() % words.size()];
      const uint64_t r = next();
      if (r % 10 == 0 && !word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
      if (r % 97 == 0) {
        for (char& c : word) c = static_cast<char>(std::toupper(c));
      }
      out += word;
      const uint64_t s = (r >> 8) % 40;
      if (s == 0) {
        out += "\n";
      } else if (s == 1) {
        out += ".\r\n";
      } else {
        out += separators[s % (sizeof separators / sizeof *separators)];
      }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    written += out.size();
  }
  return 0;
}
