/*
 * Makes a printable sheet from a puzzle collection or from one puzzle given on the command line.
 * SheetCommand parses the arguments, settles the output format, gathers the puzzles, titles them,
 * has them rendered in memory and only then replaces the output files. The dictionary is shared by
 * the puzzles through an object that opens it at the first request, so a sheet that never asks for
 * it never loads one. Unreadable collection lines don't stop the sheet, but they do change the
 * exit status.
 */
#include "sheet_command.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <optional>

#include "cli_prompts.h"
#include "collection_file.h"
#include "dic.h"
#include "file_util.h"
#include "file_writer.h"
#include "page_file_names.h"
#include "sheet_program.h"
#include "sheet_record.h"
#include "sheet_renderer.h"
#include "sheet_title.h"
#include "usage_error.h"

namespace vantrel {
namespace {

// An unset optional leaves the choice to later code: no input and no rows means standard input, no
// output means a PDF on standard output, and no dictionary means the large one of the settings.
struct SheetArguments {
  std::optional<std::string> input;  // a collection's file name, or "-"
  std::optional<std::string> rows;
  std::optional<std::string> output;
  std::optional<std::string> dictionary;
  std::string title;
  SheetOptions options;
};

// A repeated option overwrites its earlier value, while a second collection name is an error.
SheetArguments ParseArguments(const std::vector<std::string>& args) {
  SheetArguments parsed;
  parsed.options.paper = DefaultPaper();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--large") {
      parsed.options.large = true;
      continue;
    }
    if (arg == "--no-key") {
      parsed.options.key = false;
      continue;
    }
    // The size test lets a lone "-" through as a collection name; anything longer that starts with
    // a dash must be a known option.
    if (arg.size() > 1 && arg[0] == '-') {
      if (arg != "--rows" && arg != "-o" && arg != "--paper" && arg != "--per-page" &&
          arg != "--title" && arg != "--dict") {
        throw UsageError{"unknown argument " + arg};
      }
      // The next argument is taken as the value whatever it looks like, so "--title --large" gives
      // the title "--large".
      if (i + 1 == args.size()) throw UsageError{arg + " needs a value"};
      const std::string& value = args[++i];
      if (arg == "--rows") {
        parsed.rows = value;
      } else if (arg == "-o") {
        parsed.output = value;
      } else if (arg == "--title") {
        parsed.title = value;
      } else if (arg == "--dict") {
        parsed.dictionary = value;
      } else if (arg == "--paper") {
        std::optional<Paper> paper = ParsePaper(value);
        if (!paper) throw UsageError{"--paper needs a4 or letter, not " + value};
        parsed.options.paper = *paper;
      } else {
        // Only these one-character strings pass, which is what lets the first character alone be
        // converted below: '4' - '0' is 4.
        if (value != "1" && value != "2" && value != "4") {
          throw UsageError{"--per-page needs 1, 2 or 4, not " + value};
        }
        parsed.options.perPage = value[0] - '0';
      }
      continue;
    }
    if (parsed.input) throw UsageError{"sheet takes one collection, not " + arg};
    parsed.input = arg;
  }
  // Checked after the loop, so that the order of the two on the command line doesn't matter.
  if (parsed.input && parsed.rows) throw UsageError{"sheet takes a collection or --rows, not both"};
  return parsed;
}

// The dictionary for the puzzles whose answer is not known, opened once when
// the first of them needs it.
class LazyDictionary {
 public:
  explicit LazyDictionary(std::optional<std::string> file) : file_(std::move(file)) {}

  // The reference stays valid as long as this object lives; later calls return the same
  // dictionary.
  TDic& Get() {
    if (!dic_) {
      // Dic.ini and the bundled dictionary are vantrel-cli's.
      dic_ = std::make_unique<TDic>(false, CliFolderOfSheet(ProgramDirectory()));
      dic_->AcceptStreams = true;
      if (file_) {
        dic_->OpenDictionary(*file_);
      } else {
        dic_->OpenLargeDictionary();
      }
    }
    return *dic_;
  }

 private:
  // Members are destroyed in reverse order, so prompts_ exists before dic_ is made and outlasts
  // it.
  std::optional<std::string> file_;
  CliPrompts prompts_{false};
  std::unique_ptr<TDic> dic_;
};

// The puzzles of the collection or of --rows; a bad line of the collection is
// reported on standard error and counted in `badLines`.
std::vector<SheetPuzzle> ReadPuzzles(const SheetArguments& args, LazyDictionary& dictionary,
                                     int64_t& badLines) {
  std::vector<PuzzleRecord> records;
  if (args.rows) {
    PuzzleRecord record;
    std::string error;
    // A tab is refused even when the line parses, because --rows takes the rows alone and no
    // further fields; the message gets its parenthesis only when the parser gave a reason.
    if (!ParsePuzzleLine(*args.rows, record, error) || args.rows->find('\t') != std::string::npos) {
      throw UsageError{
          "--rows needs N rows of N letters A to Z (N from 3 to 8) separated by "
          "commas, not " +
          *args.rows + (error.empty() ? "" : " (" + error + ")")};
    }
    records.push_back(record);
  } else {
    const std::string input = args.input.value_or("-");
    // Only the name that is opened changes; messages go on calling standard input "-".
    Collection collection = ReadCollection(input == "-" ? "/dev/stdin" : input);
    for (const std::string& problem : collection.problems)
      std::cerr << "vantrel-cli: " << problem << "\n";
    badLines = collection.badLines;
    if (collection.cut) {
      std::cerr << "vantrel-cli: only the first " << Collection::kMaxCollectionPuzzles
                << " puzzles of " << input << " are on the sheet\n";
    }
    // Thrown after the problems are printed, so a collection with nothing but bad lines still
    // shows what was wrong with them.
    if (collection.puzzles.empty()) throw std::runtime_error("no puzzle in " + input);
    records = std::move(collection.puzzles);
  }
  std::vector<SheetPuzzle> puzzles;
  for (const PuzzleRecord& record : records) {
    // Passing a callback instead of the dictionary leaves the opening to the first record that
    // calls it.
    puzzles.push_back(SheetPuzzleOf(record, [&]() -> TDic& { return dictionary.Get(); }));
  }
  return puzzles;
}

}  // namespace

int SheetCommand(const std::vector<std::string>& args) {
  const SheetArguments parsed = ParseArguments(args);
  std::string output = parsed.output.value_or("/dev/stdout");
  // Tested before any puzzle is read, so the refusal comes before standard input is consumed.
  if (!parsed.output && isatty(STDOUT_FILENO)) {
    throw UsageError{
        "sheet writes a PDF to standard output only when it is not a terminal; -o OUT names a "
        "file"};
  }
  // Without -o there is no file ending to go by, and the format is PDF.
  const std::optional<SheetFormat> format =
      parsed.output ? FormatOfName(output) : std::optional<SheetFormat>(SheetFormat::Pdf);
  if (!format) throw UsageError{"-o needs a name ending in .pdf, .svg or .png, not " + output};

  LazyDictionary dictionary(parsed.dictionary);
  int64_t badLines = 0;
  std::vector<SheetPuzzle> puzzles = ReadPuzzles(parsed, dictionary, badLines);
  // At least 1 here: --rows gives one puzzle and an empty collection has thrown, so puzzles[0]
  // below exists.
  const int count = static_cast<int>(puzzles.size());
  for (int i = 0; i < count; ++i) {
    SheetPuzzle& puzzle = puzzles[i];
    puzzle.title = SheetTitle(parsed.title, puzzle.title, i + 1, count);
  }
  const std::string title =
      parsed.title.empty() ? (count == 1 ? puzzles[0].title : "Vantrel puzzles") : parsed.title;

  // Every page is rendered before the first file is replaced, so an error in the layout or
  // painting leaves existing files as they were.
  const RenderedSheet rendering = RenderSheetFiles(puzzles, parsed.options, *format, title);
  // A notice, not a failure: with 4 asked for and 2 taken, it says "2 puzzles to a page: 4 do not
  // fit".
  if (rendering.perPage < parsed.options.perPage) {
    std::cerr << "vantrel-cli: " << rendering.perPage
              << (rendering.perPage == 1 ? " puzzle" : " puzzles")
              << " to a page: " << parsed.options.perPage << " do not fit\n";
  }
  const std::vector<std::string> names =
      *format == SheetFormat::Pdf ? std::vector<std::string>{output}
                                  : PageFileNames(output, static_cast<int>(rendering.files.size()));
  for (size_t i = 0; i < names.size(); ++i) ReplaceFile(names[i], rendering.files[i]);
  // Status 1 means that some collection lines were bad, though the sheet of the others has been
  // written.
  return badLines == 0 ? 0 : 1;
}

}  // namespace vantrel
