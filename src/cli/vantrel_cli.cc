// vantrel-cli: opens, converts and queries dictionaries and solves the puzzle,
// over the same core as the window, asking no questions.

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
#include "worker_pool.h"

namespace vantrel {
namespace {

constexpr const char* kUsage =
    "usage: vantrel-cli solve [--dict FILE] [--rows R1,R2,...,RN]\n"
    "       vantrel-cli pack SOURCE DEST [--force]\n"
    "       vantrel-cli lookup DICT WORD...\n"
    "       vantrel-cli info DICT\n"
    "       vantrel-cli generate [--dict FILE] [--words FILE] [--size N] [--seed N]\n"
    "                            [--count N] [--answers] [--jobs N]\n"
    "       vantrel-cli --help | --version\n"
    "\n"
    "solve   prints the words that the puzzle rows spell, their count and every\n"
    "        solution; without --dict it opens the \"Large Dictionary\" of Dic.ini\n"
    "        beside the program (or in ~/.config/vantrel when that folder cannot\n"
    "        be written); --rows gives N rows of N capitals A to Z, N from 3 to 8\n"
    "        (default: the built-in 5 x 5 puzzle)\n"
    "pack    opens SOURCE (packed or plain text) and writes DEST: a word list when\n"
    "        DEST ends in .txt, else a packed dictionary; --force replaces DEST\n"
    "lookup  prints each WORD, a tab and either yes, a tab and its flags 6, 5 and\n"
    "        4 as digits, or no; exits 1 unless every word is found\n"
    "info    prints the word count, the longest length, the flag counts and the\n"
    "        start of each initial in the entries\n"
    "generate prints --count puzzles (default 1) of --size N x N (3 to 8, default\n"
    "        5) with one solution each, one per line as R1,R2,...,RN, made from the\n"
    "        answer words of --words (else answers.txt beside the program, for\n"
    "        other sizes answers-N.txt) over the dictionary as solve opens it;\n"
    "        --answers adds a tab, the N words, a tab and the candidate count;\n"
    "        without --seed a random seed is printed on standard error; --jobs\n"
    "        checks the draws on N threads (default: one for each core), which\n"
    "        changes nothing that is printed\n";

constexpr int kFailed = 1;
// The most threads --jobs asks for.
constexpr int kMaxJobs = 1024;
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
      std::string fault;
      std::optional<tgrid> parsed = ParseRows(args[++i], &fault);
      if (!parsed) {
        throw UsageError{"--rows needs " + RowsWanted(args[i]) + ", not " + args[i] + ": " + fault};
      }
      rows = *parsed;
    } else {
      throw UsageError{"unknown argument " + args[i]};
    }
  }

  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, dictionary);
  // The window selects the words of the puzzle's size right after loading.
  const auto length = static_cast<uint8_t>(rows.Size());
  dic.SelectRange('a', length, 'z', length);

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
  if (args.size() != 1) throw UsageError{"info needs DICT"};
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

std::string Joined(const PuzzleLines& parts, char separator) {
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) text += separator + parts[i];
  return text;
}

int Generate(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  std::optional<std::string> answerFile;
  std::optional<uint64_t> seed;
  int count = 1;
  int size = kDefaultPuzzleSize;
  size_t jobs = std::max(1u, std::thread::hardware_concurrency());
  bool showAnswers = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--answers") {
      showAnswers = true;
      continue;
    }
    if (option != "--dict" && option != "--words" && option != "--seed" && option != "--count" &&
        option != "--size" && option != "--jobs") {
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
    } else if (option == "--size") {
      std::optional<int> parsed = ParseDecimal<int>(value);
      if (!parsed || !IsPuzzleSize(*parsed)) {
        throw UsageError{"--size needs a whole number from 3 to 8, not " + value};
      }
      size = *parsed;
    } else if (option == "--jobs") {
      std::optional<int> parsed = ParseDecimal<int>(value);
      if (!parsed || *parsed < 1 || *parsed > kMaxJobs) {
        throw UsageError{"--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) +
                         ", not " + value};
      }
      jobs = static_cast<size_t>(*parsed);
    } else {
      std::optional<int> parsed = ParseDecimal<int>(value);
      if (!parsed || *parsed < 1) {
        throw UsageError{"--count needs a whole number above 0, not " + value};
      }
      count = *parsed;
    }
  }
  CliPrompts prompts(false);
  TDic dic(false);
  const MakerSource source = ChooseMakerSource(dic.ProgramDir, size, answerFile, seed);
  if (source.randomSeed) std::cerr << "seed: " << source.seed << std::endl;

  OpenCommandDictionary(dic, dictionary);
  PuzzleMaker maker(dic, ReadAnswerWords(source.answerFile), source.seed, size);
  // No more threads than puzzles: one puzzle takes a few draws, fewer than
  // starting the threads would cost.
  WorkerPool pool(std::min(jobs, static_cast<size_t>(count)));
  // The puzzles come in batches, each printed as soon as it is made.
  constexpr int kBatch = 65536;
  for (int made = 0; made < count;) {
    const int wanted = std::min(kBatch, count - made);
    const std::vector<MadePuzzle> puzzles = maker.Make(static_cast<size_t>(wanted), pool);
    for (const MadePuzzle& puzzle : puzzles) {
      std::cout << Joined(puzzle.rows, ',');
      if (showAnswers) {
        std::cout << '\t' << Joined(puzzle.answer, ' ') << '\t' << puzzle.candidates;
      }
      std::cout << '\n';
    }
    std::cout.flush();
    if (puzzles.size() < static_cast<size_t>(wanted)) {
      std::cerr << "vantrel-cli: no puzzle with exactly one solution turned up in "
                << PuzzleMaker::kMaxDraws << " draws\n";
      return kFailed;
    }
    made += wanted;
  }
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{};
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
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

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  // Only the C++ streams write here (progress goes straight to the descriptor), so
  // they need not stay in step with C's stdio; a solve prints many short lines.
  std::ios::sync_with_stdio(false);
  try {
    return vantrel::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const vantrel::UsageError& error) {
    if (!error.message.empty()) std::cerr << "vantrel-cli: " << error.message << "\n";
    std::cerr << vantrel::kUsage;
    return vantrel::kBadUsage;
  } catch (const std::exception& error) {
    // A file error, or a message that the window would have shown.
    std::cerr << "vantrel-cli: " << error.what() << "\n";
    return vantrel::kFailed;
  }
}
