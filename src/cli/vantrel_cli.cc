// vantrel-cli: opens, converts and queries dictionaries and solves the puzzle,
// over the same core as the window, asking no questions.

#include <signal.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checked_output.h"
#include "cli_prompts.h"
#include "dic.h"
#include "file_util.h"
#include "pack_progress.h"
#include "printing_solver_view.h"
#include "puzzle.h"
#include "puzzle_maker.h"
#include "puzzle_rows.h"
#include "solver.h"
#include "version.h"

namespace vantrel {
namespace {

constexpr const char* kUsage =
    "usage: vantrel-cli solve [--dict FILE] [--rows R1,R2,R3,R4,R5]\n"
    "       vantrel-cli pack SOURCE DEST [--force]\n"
    "       vantrel-cli lookup DICT WORD...\n"
    "       vantrel-cli info DICT\n"
    "       vantrel-cli generate [--dict FILE] [--words FILE] [--seed N] [--count N]\n"
    "                            [--answers]\n"
    "       vantrel-cli --help | --version\n"
    "\n"
    "solve   prints the words that the puzzle rows spell, their count and every\n"
    "        solution; without --dict it opens the \"Large Dictionary\" of Dic.ini\n"
    "        beside the program (or in $XDG_CONFIG_HOME/vantrel, ~/.config/vantrel\n"
    "        by default, when that folder cannot be written); --rows gives five\n"
    "        rows of five capitals A to Z\n"
    "pack    opens SOURCE (packed or plain text) and writes DEST: a word list when\n"
    "        DEST ends in .txt, else a packed dictionary; --force replaces DEST\n"
    "lookup  prints each WORD, a tab and either yes, a tab and its flags 6, 5 and\n"
    "        4 as digits, or no; exits 1 unless every word is found\n"
    "info    prints the word count, the longest length, the flag counts and the\n"
    "        start of each initial in the entries\n"
    "generate prints --count puzzles (default 1) with one solution each, one per\n"
    "        line as R1,R2,R3,R4,R5, made from the answer words of --words (else\n"
    "        answers.txt beside the program) over the dictionary as solve opens it;\n"
    "        --answers adds a tab, the five words, a tab and the candidate count;\n"
    "        without --seed a random seed is printed on standard error\n";

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Bad arguments: the message, if any, and then the usage go to standard error.
struct UsageError {
  std::string message;
};

// A dictionary for a command: `file` when the command line names one, else
// the settings' "Large Dictionary". Names on the command line may be any
// stream (a FIFO, /dev/stdin); a name from the settings must be a regular
// file all the same.
void OpenCommandDictionary(TDic& dic, const std::optional<std::string>& file) {
  dic.AcceptStreams = true;
  if (file) {
    dic.OpenDictionary(*file);
  } else {
    dic.OpenLargeDictionary();
  }
}

int Solve(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  tgrid rows = PuzzleRows;
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--dict" || args[i] == "--rows") && i + 1 == args.size()) {
      throw UsageError{args[i] + " needs a value"};
    }
    if (args[i] == "--dict") {
      dictionary = args[++i];
    } else if (args[i] == "--rows") {
      std::optional<tgrid> parsed = ParseRows(args[++i]);
      if (!parsed) {
        throw UsageError{
            "--rows needs five rows of five capitals A to Z separated by commas, not " + args[i]};
      }
      rows = *parsed;
    } else {
      throw UsageError{"unknown argument " + args[i]};
    }
  }

  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, dictionary);
  // The window selects the 5-letter words right after loading.
  dic.SelectRange('a', 5, 'z', 5);

  TPuzzleSolver solver(rows);
  PrintingSolverView view(std::cout);
  solver.FindPossibleWords(dic, view);
  view.PrintPossibles();
  solver.SearchForSolutions(view);
  return 0;
}

int Pack(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool force = false;
  for (const std::string& arg : args) {
    if (arg == "--force") {
      force = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() > 2) throw UsageError{"unexpected argument " + files[2]};
  if (files.size() != 2) throw UsageError{"pack needs SOURCE and DEST"};

  PackProgress prompts(force, STDERR_FILENO);
  TDic dic(false);
  OpenCommandDictionary(dic, files[0]);
  try {
    prompts.Writing(files[1]);
    dic.WriteDictionary(files[1]);
  } catch (const PromptRefused& question) {
    prompts.Clear();
    std::cerr << question.what() << "\n"
              << "vantrel-cli: nothing was written; --force replaces " << files[1] << "\n";
    return kFailed;
  }
  return 0;
}

int Lookup(const std::vector<std::string>& args) {
  if (args.size() < 2) throw UsageError{"lookup needs DICT and at least one WORD"};
  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, args[0]);

  bool allFound = true;
  for (size_t i = 1; i < args.size(); ++i) {
    bool flag6 = false, flag5 = false, flag4 = false;
    std::cout << args[i] << '\t';
    if (dic.LookupWord(args[i], flag6, flag5, flag4)) {
      std::cout << "yes\t" << flag6 << flag5 << flag4 << '\n';
    } else {
      std::cout << "no\n";
      allFound = false;
    }
  }
  return allFound ? 0 : kFailed;
}

int Info(const std::vector<std::string>& args) {
  if (args.size() > 1) throw UsageError{"unexpected argument " + args[1]};
  if (args.empty()) throw UsageError{"info needs DICT"};
  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, args[0]);

  std::cout << "words: " << dic.WordCount << "\n"
            << "longest: " << dic.MaxWordLength << "\n"
            << "flag6: " << dic.Flag6Count << "\n"
            << "flag5: " << dic.Flag5Count << "\n"
            << "flag4: " << dic.Flag4Count << "\n"
            << "letters:";
  for (size_t slot = 0; slot < dic.LetterStart.size(); ++slot) {
    std::cout << ' ' << static_cast<char>('a' + slot) << '=' << dic.LetterStart[slot];
  }
  std::cout << '\n';
  return 0;
}

// A whole decimal number that fits `Number`, else nullopt.
template <typename Number>
std::optional<Number> ParseDecimal(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A seed for a run without --seed, from the system's entropy.
uint64_t RandomSeed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

std::string Joined(const std::array<std::string, 5>& parts, char separator) {
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) text += separator + parts[i];
  return text;
}

int Generate(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  std::optional<std::string> answerFile;
  std::optional<uint64_t> seed;
  int count = 1;
  bool showAnswers = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--answers") {
      showAnswers = true;
      continue;
    }
    if (option != "--dict" && option != "--words" && option != "--seed" && option != "--count") {
      throw UsageError{"unknown argument " + option};
    }
    if (i + 1 == args.size()) throw UsageError{option + " needs a value"};
    const std::string& value = args[++i];
    if (option == "--dict") {
      dictionary = value;
    } else if (option == "--words") {
      answerFile = value;
    } else if (option == "--seed") {
      seed = ParseDecimal<uint64_t>(value);
      if (!seed) throw UsageError{"--seed needs a whole number from 0 to 2^64-1, not " + value};
    } else {
      std::optional<int> parsed = ParseDecimal<int>(value);
      if (!parsed || *parsed < 1) {
        throw UsageError{"--count needs a whole number above 0, not " + value};
      }
      count = *parsed;
    }
  }
  if (!seed) {
    seed = RandomSeed();
    std::cerr << "seed: " << *seed << std::endl;
  }

  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, dictionary);
  PuzzleMaker maker(dic, ReadAnswerWords(answerFile.value_or(dic.ProgramDir + kAnswerWordsFile)),
                    *seed);
  for (int made = 0; made < count; ++made) {
    std::optional<MadePuzzle> puzzle = maker.Make();
    if (!puzzle) {
      std::cerr << "vantrel-cli: no puzzle with exactly one solution turned up in "
                << PuzzleMaker::kMaxDraws << " draws\n";
      return kFailed;
    }
    std::cout << Joined(puzzle->rows, ',');
    if (showAnswers) {
      std::cout << '\t' << Joined(puzzle->answer, ' ') << '\t' << puzzle->candidates;
    }
    std::cout << std::endl;
    if (!std::cout) return kFailed;  // main reports why
  }
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{};
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const bool help = command == "--help" || command == "-h";
  if ((help || command == "--version") && !rest.empty()) {
    throw UsageError{"unexpected argument " + rest[0]};
  }
  if (help) {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "vantrel-cli " << kVersion << "\n";
    return 0;
  }
  if (command == "solve") return Solve(rest);
  if (command == "pack") return Pack(rest);
  if (command == "lookup") return Lookup(rest);
  if (command == "info") return Info(rest);
  if (command == "generate") return Generate(rest);
  throw UsageError{"unknown command " + command};
}

// The command's exit status; its errors go to standard error.
int RunReporting(const std::vector<std::string>& args) {
  try {
    return Run(args);
  } catch (const UsageError& error) {
    if (!error.message.empty()) std::cerr << "vantrel-cli: " << error.message << "\n";
    std::cerr << kUsage;
    return kBadUsage;
  } catch (const std::exception& error) {
    // A file error, or a message that the window would have shown.
    std::cerr << "vantrel-cli: " << error.what() << "\n";
    return kFailed;
  }
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) a write then fails with EFBIG, for
  // standard output as for a saved file, instead of killing the process.
  // SIGPIPE keeps its effect: a reader that goes away ends the tool quietly.
  ::signal(SIGXFSZ, SIG_IGN);
  // Output that cannot be written (a full disk, /dev/full) is reported and
  // fails the command, as coreutils do.
  vantrel::CheckedOutput output(STDOUT_FILENO);
  std::streambuf* const console = std::cout.rdbuf(&output);
  int status = vantrel::RunReporting(std::vector<std::string>(argv + 1, argv + argc));
  std::cout.rdbuf(console);
  if (!output.Finish()) {
    std::cerr << "vantrel-cli: write error: " << std::strerror(output.Error()) << "\n";
    status = vantrel::kFailed;
  }
  return status;
}
