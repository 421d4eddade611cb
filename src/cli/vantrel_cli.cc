// vantrel-cli: opens, converts and queries dictionaries and solves the puzzle,
// over the same core as the window, asking no questions.

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "answer_list.h"
#include "ascii.h"
#include "cli_prompts.h"
#include "cli_usage.h"
#include "collection_file.h"
#include "command_main.h"
#include "dic.h"
#include "file_util.h"
#include "level_maker.h"
#include "pack_progress.h"
#include "printing_solver_view.h"
#include "puzzle.h"
#include "puzzle_grade.h"
#include "puzzle_maker.h"
#include "puzzle_rows.h"
#include "puzzle_setter.h"
#include "sheet_program.h"
#include "solver.h"
#include "usage_error.h"
#include "utf8_text.h"
#include "version.h"
#include "word_counts.h"
#include "worker_pool.h"

namespace vantrel {
namespace {

// The most threads --jobs asks for.
constexpr int kMaxJobs = 1024;

// A dictionary for a command: `file` when the command line names one, else
// the settings' "Large Dictionary". Names on the command line may be any
// stream (a FIFO, /dev/stdin); a name from the settings must be a regular
// file all the same.
void OpenCommandDictionary(TDic& dic, const std::optional<std::string>& file) {
  // Must be set before the opening below, which is where the name's kind matters.
  dic.AcceptStreams = true;
  if (file) {
    dic.OpenDictionary(*file);
  } else {
    dic.OpenLargeDictionary();
  }
}

// Parses the arguments, then makes a pass over the dictionary that is repeated from the opening if
// the mapped file changed before the first output.
int Solve(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  tgrid rows = PuzzleRows;
  for (size_t i = 0; i < args.size(); ++i) {
    // Checked for both options at once, so the ++i in the branches below can't step past the last
    // argument.
    if ((args[i] == "--dict" || args[i] == "--rows") && i + 1 == args.size()) {
      throw UsageError{args[i] + " needs a value"};
    }
    if (args[i] == "--dict") {
      dictionary = args[++i];
    } else if (args[i] == "--rows") {
      // ++i has already moved on when the message is built, so args[i] there is the value and not
      // "--rows".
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
  // The entries are read only until the possible words are found: the file
  // is mapped, and read after all when it changed meanwhile, so that what is
  // printed comes from one version of it.
  dic.MapFiles = true;
  // Each pass builds a new solver and view. A dropped pass takes its possible words and messages
  // with it, since the view only collects them until PrintPossibles.
  for (;;) {
    OpenCommandDictionary(dic, dictionary);
    // The window selects the words of the puzzle's size right after loading.
    SelectPuzzleWords(dic, rows.Size());

    TPuzzleSolver solver(rows);
    PrintingSolverView view(std::cout);
    solver.FindPossibleWords(dic, view);
    // This has to stand after the search for possible words, the last use of the entries, and
    // before the first print: once output has begun, a pass can't be taken back.
    if (!dic.EntriesMatchFile()) {
      dic.MapFiles = false;
      continue;
    }
    view.PrintPossibles();
    // Solution lines go to the same view after the list; returning destroys the view, which writes
    // out whatever it still holds.
    solver.SearchForSolutions(view);
    return 0;
  }
}

// Anything but --force counts as a file name, in any position, so "--force" may stand before,
// between or after SOURCE and DEST.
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
  // Separate from the next check so that the message can name the first surplus argument.
  if (files.size() > 2) throw UsageError{"unexpected argument " + files[2]};
  if (files.size() != 2) throw UsageError{"pack needs SOURCE and DEST"};

  PackProgress prompts(force, STDERR_FILENO);
  TDic dic(false);
  OpenCommandDictionary(dic, files[0]);
  // Only the writing is covered: a prompt refused while SOURCE is opened passes on to the caller,
  // as the message about --force and DEST wouldn't fit it.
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

// Prints one line for each word, in the order given, and goes on after a missing one; a single
// missing word is enough for the failing status.
int Lookup(const std::vector<std::string>& args) {
  if (args.size() < 2) throw UsageError{"lookup needs DICT and at least one WORD"};
  CliPrompts prompts(false);
  TDic dic(false);
  OpenCommandDictionary(dic, args[0]);

  bool allFound = true;
  for (size_t i = 1; i < args.size(); ++i) {
    // Reset for each word, so no flags carry over from the word before.
    bool flag6 = false, flag5 = false, flag4 = false;
    std::cout << args[i] << '\t';
    if (dic.LookupWord(args[i], flag6, flag5, flag4)) {
      // A bool prints as 0 or 1, so the flags form a three-digit field in the order 6, 5, 4: a
      // word with only flag5 set ends in "yes", a tab and "010".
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

  std::cout << "words: " << dic.WordCount() << "\n"
            << "longest: " << dic.MaxWordLength() << "\n"
            << "flag6: " << dic.Flag6Count() << "\n"
            << "flag5: " << dic.Flag5Count() << "\n"
            << "flag4: " << dic.Flag4Count() << "\n"
            << "letters:";
  // Slot 0 stands for 'a', so slot 2 is printed as "c=" and its start.
  for (size_t slot = 0; slot < dic.LetterStart().size(); ++slot) {
    std::cout << ' ' << static_cast<char>('a' + slot) << '=' << dic.LetterStart()[slot];
  }
  std::cout << '\n';
  return 0;
}

// A whole decimal number that fits `Number`, else nullopt.
template <typename Number>
std::optional<Number> ParseDecimal(const std::string& text) {
  // from_chars skips no blanks and takes no plus sign. For "12x" it stops at the x, short of the
  // end, and the number is refused; an empty text or one too large for Number sets the error
  // instead.
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// `parts` must not be empty, as the first one is read unchecked. The separator goes before each
// later part: "ABC" and "DEF" with ',' give "ABC,DEF".
std::string Joined(const PuzzleLines& parts, char separator) {
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) text += separator + parts[i];
  return text;
}

// Makes and prints puzzles batch by batch. The seed and the answer file are settled first, then
// the dictionary, the counts and the answers are loaded, side by side when more than one thread is
// worth having, and the maker draws from them.
int Generate(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  std::optional<std::string> answerFile;
  std::optional<uint64_t> seed;
  int count = 1;
  std::optional<PuzzleLevel> level;
  int size = kDefaultPuzzleSize;
  // hardware_concurrency may return 0 when the number is unknown; the maximum keeps at least one
  // job.
  size_t jobs = std::max(1u, std::thread::hardware_concurrency());
  bool showAnswers = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--answers") {
      showAnswers = true;
      continue;
    }
    if (option != "--dict" && option != "--words" && option != "--seed" && option != "--count" &&
        option != "--size" && option != "--level" && option != "--jobs") {
      throw UsageError{"unknown argument " + option};
    }
    if (i + 1 == args.size()) throw UsageError{option + " needs a value"};
    const std::string& value = args[++i];
    if (option == "--dict") {
      dictionary = value;
    } else if (option == "--words") {
      answerFile = value;
    } else if (option == "--level") {
      level = ParseLevel(value);
      if (!level) throw UsageError{"--level needs easy, medium or hard, not " + value};
    } else if (option == "--seed") {
      seed = ParseDecimal<uint64_t>(value);
      if (!seed) throw UsageError{"--seed needs a whole number from 0 to 2^64-1, not " + value};
    } else if (option == "--size") {
      std::optional<int> parsed = ParseDecimal<int>(value);
      // The value must have parsed before it is dereferenced for the range test.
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
      // Only --count is left here, as the check above has let no other name through. Zero and
      // negative numbers are refused.
      std::optional<int> parsed = ParseDecimal<int>(value);
      if (!parsed || *parsed < 1) {
        throw UsageError{"--count needs a whole number above 0, not " + value};
      }
      count = *parsed;
    }
  }
  CliPrompts prompts(false);
  TDic dic(false);
  // Chosen before any reading starts, because both the answer file and the seed come from it.
  const MakerSource source = ChooseMakerSource(dic.ProgramDir, size, answerFile, seed);
  // Written to standard error, so that standard output holds nothing but puzzles; the number can
  // be given back with --seed.
  if (source.randomSeed) std::cerr << "seed: " << source.seed << std::endl;

  // No more threads than puzzles: one puzzle takes a few draws, fewer than
  // starting the threads would cost.
  const size_t threads = std::min(jobs, static_cast<size_t>(count));
  // The counts and the answer words are files of their own, so where there
  // are threads they are read on threads of their own while the dictionary
  // loads and the maker decodes it; the dictionary's error comes first, then
  // the counts', then the answers'.
  const std::string programDir = dic.ProgramDir;
  // The lambdas capture by reference. They use the copied programDir and not dic, which is being
  // loaded while they may run on other threads.
  const auto readCounts = [&] { return WordCounts::Read(programDir + kWordCountsFile); };
  const auto readAnswers = [&] {
    return ReadLevelAnswers(source.answerFile, programDir,
                            level == PuzzleLevel::kHard && !answerFile);
  };
  // Declared after everything the lambdas refer to. If opening the dictionary throws, the futures
  // are destroyed first, and a future from std::async waits for its thread, so no thread outlives
  // the locals it reads.
  std::future<WordCounts> countsRead;
  std::future<std::vector<std::string>> answersRead;
  if (threads > 1) {
    countsRead = std::async(std::launch::async, readCounts);
    answersRead = std::async(std::launch::async, readAnswers);
  }
  OpenCommandDictionary(dic, dictionary);
  WorkerPool pool(threads);
  WordCounts counts;
  // With a single thread nothing was started, and the counts are read here, before the answers,
  // which keeps the order of errors the same as with threads.
  if (!countsRead.valid()) counts = readCounts();
  std::optional<PuzzleMaker> maker;
  std::exception_ptr makerError;
  // An error from the answers or the maker is held back until the counts' future has been asked,
  // since a failure of the counts is to be reported first.
  try {
    // The maker gets the pool's address; the pool is declared earlier and so is destroyed later.
    maker.emplace(dic, answersRead.valid() ? answersRead.get() : readAnswers(), source.seed, size,
                  &pool);
  } catch (...) {
    makerError = std::current_exception();
  }
  // get() rethrows what the reading thread threw, ahead of the held maker error.
  if (countsRead.valid()) counts = countsRead.get();
  if (makerError) std::rethrow_exception(makerError);
  // The puzzles come in batches, each printed as soon as it is made.
  constexpr int kBatch = 65536;
  // A count of 150000 runs as batches of 65536, 65536 and 18928. `made` moves on only after a full
  // batch, so `wanted` stays above 0.
  for (int made = 0; made < count;) {
    const int wanted = std::min(kBatch, count - made);
    const std::vector<GradedPuzzle> puzzles =
        MakeGradedPuzzles(*maker, counts, level, static_cast<size_t>(wanted), pool);
    for (const GradedPuzzle& graded : puzzles) {
      const MadePuzzle& puzzle = graded.puzzle;
      if (showAnswers) {
        PuzzleRecord record;
        record.rows.assign(puzzle.rows.begin(), puzzle.rows.end());
        record.words.assign(puzzle.answer.begin(), puzzle.answer.end());
        record.candidates = puzzle.candidates;
        record.level = graded.level;
        record.solutions = 1;
        std::cout << FormatPuzzleLine(record);
      } else {
        std::cout << Joined(puzzle.rows, ',');
      }
      std::cout << '\n';
    }
    // Flushing makes a failed write show in the stream's state now, which ends the run before
    // another batch is made for an output that is gone.
    std::cout.flush();
    if (!std::cout) return kFailed;  // main reports why
    // A short batch means the draws ran out. What was made has already been printed, and the
    // status still tells that the count wasn't reached.
    if (puzzles.size() < static_cast<size_t>(wanted)) {
      std::cerr << "vantrel-cli: no puzzle with exactly one solution"
                << (level ? std::string(" at level ") + LevelName(*level) : std::string())
                << " turned up in " << PuzzleMaker::kMaxDraws << " draws\n";
      return kFailed;
    }
    made += wanted;
  }
  return 0;
}

std::string LowerCase(std::string word) {
  for (char& c : word) c = AsciiLower(c);
  return word;
}

// The setter's words as a line of text.
std::string WordsText(const std::vector<std::string>& words) {
  // A space goes before each word but the first: "CAT" and "DOG" give "CAT DOG".
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Why the setter's words make no puzzle.
std::string FaultOf(const SetterVerdict& verdict, size_t wordCount) {
  using Kind = SetterVerdict::Kind;
  // A puzzle has as many words as each word has letters, so the word count also serves as the
  // wanted length: among 4 words, HOUSE is reported as having 5 letters where 4 are needed. The
  // default's empty text is for verdicts without a fault, which Make doesn't pass here.
  switch (verdict.kind) {
    case Kind::kWrongCount:
      return "a puzzle needs 3 to 8 words of as many letters, not " + std::to_string(wordCount) +
             " words";
    case Kind::kWrongLength:
      return verdict.word + " has " + std::to_string(verdict.word.size()) +
             " letters, but a puzzle of " + std::to_string(wordCount) + " words needs words of " +
             std::to_string(wordCount);
    case Kind::kUnknownWord:
      return verdict.word + " is not in the dictionary";
    case Kind::kRepeatedInitial:
      return verdict.word + " starts with the same letter as an earlier word";
    default:
      return "";
  }
}

// The verdict must carry a solution count, which is dereferenced unchecked; Make calls this only
// for a verdict of several solutions. All of it goes to standard error, leaving standard output to
// the puzzle line.
void PrintRivalsAndSwaps(const SetterVerdict& verdict, const std::vector<SetterSwap>& swaps) {
  const int32_t solutions = *verdict.record.solutions;
  std::cerr << "vantrel-cli: the puzzle has " << solutions << " solutions; besides yours:\n";
  for (const std::vector<std::string>& rival : verdict.rivals) {
    std::cerr << "  " << WordsText(rival) << "\n";
  }
  // The 1 is the setter's own solution: with 12 solutions and 5 rivals listed, 12 - 1 - 5 leaves
  // "and 6 more".
  const int32_t unshown = solutions - 1 - static_cast<int32_t>(verdict.rivals.size());
  if (unshown > 0) std::cerr << "  and " << unshown << " more\n";
  if (swaps.empty()) {
    std::cerr << "No swap of one word for an answer word leaves one solution.\n";
    return;
  }
  std::cerr << "Swaps that leave one solution, the commonest words first:\n";
  for (const SetterSwap& swap : swaps) {
    std::cerr << "  " << swap.word << " -> " << WordsText(swap.replacements) << "\n";
  }
}

// Checks the setter's words as a puzzle, works out its level and, when it has several solutions,
// the swaps that would leave one. Everything is computed before the first output, so the whole
// pass can be repeated if the mapped dictionary changed.
int Make(const std::vector<std::string>& args) {
  std::optional<std::string> dictionary;
  std::optional<uint64_t> seed;
  std::vector<std::string> words;
  // Holds the clue and title outside the loop, because each pass gets a new record from its
  // verdict.
  PuzzleRecord given;
  bool allowSeveral = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--allow-several") {
      allowSeveral = true;
      continue;
    }
    // True unless the argument begins with "--", so an argument with a single dash is taken as a
    // word and left to the check.
    if (option.rfind("--", 0) != 0) {
      words.push_back(option);
      continue;
    }
    if (option != "--dict" && option != "--seed" && option != "--clue" && option != "--title") {
      throw UsageError{"unknown argument " + option};
    }
    if (i + 1 == args.size()) throw UsageError{option + " needs a value"};
    const std::string& value = args[++i];
    if (option == "--dict") {
      dictionary = value;
    } else if (option == "--seed") {
      seed = ParseDecimal<uint64_t>(value);
      if (!seed) throw UsageError{"--seed needs a whole number from 0 to 2^64-1, not " + value};
    } else {
      // Handles both --clue and --title. The text is checked because it becomes part of a one-line
      // record, which a tab or line break would split.
      if (!IsOneLineText(value)) {
        throw UsageError{option +
                         " needs one line of UTF-8 text without tabs or control characters"};
      }
      (option == "--clue" ? given.clue : given.title) = value;
    }
  }
  if (words.empty()) throw UsageError{"make needs the puzzle's words"};

  CliPrompts prompts(false);
  TDic dic(false);
  // As for solve: the file is mapped, and read after all when it changed
  // before anything was printed.
  dic.MapFiles = true;
  for (;;) {
    OpenCommandDictionary(dic, dictionary);
    // The check needs no counts, the level those of the words alone, and
    // only the suggestions need them all.
    const std::string countsFile = dic.ProgramDir + kWordCountsFile;
    // Empty during the check; it is filled further down, just before Suggest, and only when there
    // are several solutions.
    WordCounts counts;
    PuzzleSetter setter(dic, counts);
    // The bundled answers of the words' size give the swaps.
    const int size = IsPuzzleSize(static_cast<int>(words.size())) ? static_cast<int>(words.size())
                                                                  : kDefaultPuzzleSize;
    const MakerSource source = ChooseMakerSource(dic.ProgramDir, size, std::nullopt, seed);
    SetterVerdict verdict = setter.Check(words, source.seed);
    const bool several = verdict.kind == SetterVerdict::Kind::kSeveralSolutions;
    std::vector<SetterSwap> swaps;
    if (verdict.IsPuzzle()) {
      PuzzleRecord& record = verdict.record;
      record.clue = given.clue;
      record.title = given.title;
      // Lower-case copies serve to look up the counts; the record keeps its words as they are for
      // the output.
      std::vector<std::string> lower;
      for (const std::string& word : record.words) lower.push_back(LowerCase(word));
      record.level = LevelOf(record.Size(), Hardness(*record.candidates, record.words,
                                                     WordCounts::Read(countsFile, lower)));
      if (several) {
        counts = WordCounts::Read(countsFile);
        swaps = setter.Suggest(
            verdict, ReadClassroomAnswers(source.answerFile, dic.ProgramDir + kProfaneWordsFile));
      }
    }
    // Stands after the check and the suggestions, which work from the dictionary, and before
    // anything is printed, faults included: a verdict from a changed file is dropped, not
    // reported.
    if (!dic.EntriesMatchFile()) {
      dic.MapFiles = false;
      continue;
    }
    if (!verdict.IsPuzzle()) {
      std::cerr << "vantrel-cli: " << FaultOf(verdict, words.size()) << "\n";
      return kFailed;
    }
    // The rivals and swaps are shown with --allow-several too; the option only lets the puzzle
    // line follow them instead of ending with the failing status.
    if (several) {
      PrintRivalsAndSwaps(verdict, swaps);
      if (!allowSeveral) return kFailed;
    }
    std::cout << FormatPuzzleLine(verdict.record) << std::endl;
    return 0;
  }
}

// The first argument picks the command, and each command parses the rest itself. Bad arguments
// leave as a UsageError, here without a message when there is no command at all.
int Run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{};
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const bool help = command == "--help" || command == "-h";
  // Help and version take nothing after them; other commands judge their own arguments.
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
  if (command == "make") return Make(rest);
  // Needs no return: the call either replaces this process or throws, so the error below is
  // reached only for an unknown command.
  if (command == "sheet") RunSheetProgram(rest);
  throw UsageError{"unknown command " + command};
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) { return vantrel::CommandMain(argc, argv, vantrel::Run); }
