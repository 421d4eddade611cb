/*
 * Converts puzzle records to tab-separated lines and back, and reads or extends whole files of
 * such lines. Parsing splits a line at its tabs, fills the record field by field and lets
 * CheckRecord judge the result; formatting runs the same check before it builds anything. The
 * reader feeds lines to the parser one by one, counting them so that its reports can name the
 * line, and ReadCollection drains it up to a fixed number of puzzles. Appending formats the new
 * line first, then rewrites the file from its old content plus that line.
 */
#include "collection_file.h"

#include <charconv>
#include <stdexcept>

#include "ascii.h"
#include "file_util.h"
#include "file_writer.h"
#include "input_file.h"
#include "text_file_reader.h"

namespace vantrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The pieces of `text` between the `separator`s, each trimmed; with
// `skipEmpty`, runs of separators count as one.
std::vector<std::string_view> Split(std::string_view text, char separator, bool skipEmpty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    // At the last piece `end` is npos, and substr cuts the huge count down to what is left.
    std::string_view part = Trimmed(text.substr(start, end - start));
    if (!skipEmpty || !part.empty()) parts.push_back(part);
    // Without `skipEmpty` even an empty text gives one part, so a caller may use the first part
    // unchecked; "a," gives "a" and "".
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// `text` in capitals when it is ASCII letters only, else "".
std::string Capitals(std::string_view text) {
  std::string capitals;
  for (char c : text) {
    if (!IsAsciiLetter(c)) return "";
    capitals += static_cast<char>(AsciiLower(c) - 'a' + 'A');
  }
  return capitals;
}

// A whole number without a sign.
template <typename Number>
bool ParseNumber(std::string_view text, std::optional<Number>& value) {
  // from_chars takes a minus sign for signed types, so it is refused here; a plus sign or a
  // leading blank it refuses itself.
  if (text.empty() || text.front() == '-') return false;
  Number number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // Both tests are needed: "12x" converts without an error but stops before the end, while a
  // number too large for the type is an error. `value` is then left as it was.
  if (error != std::errc() || stop != end) return false;
  value = number;
  return true;
}

// Reads one NAME=VALUE field into `record`; false with `error` when it is
// malformed. Names this version does not know are passed over.
bool ParseNamedField(std::string_view field, PuzzleRecord& record, std::string& error) {
  // Only the first '=' divides the field, so title=a=b gives the title "a=b".
  const size_t equals = field.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    error = "field \"" + std::string(field) + "\" is not NAME=VALUE";
    return false;
  }
  const std::string_view name = field.substr(0, equals);
  const std::string_view value = Trimmed(field.substr(equals + 1));
  bool good = true;
  if (name == "level") {
    record.level = ParseLevel(value);
    good = record.level.has_value();
  } else if (name == "solutions") {
    good = ParseNumber(value, record.solutions);
  } else if (name == "seed") {
    good = ParseNumber(value, record.seed);
  } else if (name == "title") {
    record.title = value;
  }
  if (!good) error = "bad value in field \"" + std::string(field) + "\"";
  return good;
}

void AppendField(std::string& line, std::string_view name, const std::string& value) {
  line += '\t';
  line += name;
  line += '=';
  line += value;
}

// The content of the regular file `path`, refused when it is larger than
// kMaxAppendSize.
std::string ContentToAppendTo(const std::string& path) {
  InputFile file(path, true);
  const auto tooLarge = [&path] {
    return FileError("Cannot append to file " + path + ": it is larger than " +
                     std::to_string(kMaxAppendSize >> 20) + " MiB");
  };
  if (file.SizeHint() > kMaxAppendSize) throw tooLarge();
  std::string content;
  content.reserve(static_cast<size_t>(file.SizeHint()));
  char piece[1 << 16];
  while (size_t got = file.Read(piece, sizeof piece)) {
    // The file may have grown since it was opened.
    if (content.size() + got > kMaxAppendSize) throw tooLarge();
    content.append(piece, got);
  }
  return content;
}

}  // namespace

bool ParsePuzzleLine(std::string_view line, PuzzleRecord& record, std::string& error) {
  // Clearing the record first keeps fields of an earlier line out of this one. After a failure it
  // may be partly filled.
  record = PuzzleRecord{};
  error.clear();
  // The blank test comes first because front() needs a line that is not empty. A '#' counts only
  // as the very first byte.
  if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return false;

  const std::vector<std::string_view> fields = Split(line, '\t', false);
  // A row with anything but letters is still added, as "", so the other rows keep their places
  // when CheckRecord sees them.
  for (std::string_view row : Split(fields[0], ',', false)) record.rows.push_back(Capitals(row));
  if (fields.size() > 1) {
    for (std::string_view word : Split(fields[1], ' ', true)) {
      record.words.push_back(Capitals(word));
    }
  }
  if (fields.size() > 2 && !fields[2].empty() && !ParseNumber(fields[2], record.candidates)) {
    error = "the candidate count \"" + std::string(fields[2]) + "\" is not a whole number";
    return false;
  }
  if (fields.size() > 3) record.clue = fields[3];
  for (size_t i = 4; i < fields.size(); ++i) {
    if (!fields[i].empty() && !ParseNamedField(fields[i], record, error)) return false;
  }
  error = CheckRecord(record);
  return error.empty();
}

std::string FormatPuzzleLine(const PuzzleRecord& record) {
  if (std::string problem = CheckRecord(record); !problem.empty()) {
    throw std::invalid_argument("cannot write the puzzle: " + problem);
  }
  std::string line;
  for (const std::string& row : record.rows) line += (line.empty() ? "" : ",") + row;
  std::string fields[3];
  for (const std::string& word : record.words) fields[0] += (fields[0].empty() ? "" : " ") + word;
  if (record.candidates) fields[1] = std::to_string(*record.candidates);
  fields[2] = record.clue;

  std::string named;
  if (record.level) AppendField(named, "level", LevelName(*record.level));
  if (record.solutions) AppendField(named, "solutions", std::to_string(*record.solutions));
  if (record.seed) AppendField(named, "seed", std::to_string(*record.seed));
  if (!record.title.empty()) AppendField(named, "title", record.title);

  // The fixed fields up to the last one that holds something.
  size_t used = named.empty() ? 0 : 3;
  // Named fields are parsed from the fifth field on, so any of them forces all three fixed fields
  // out, even empty. Rows with only seed 7 give four tabs before seed=7; rows with only a count
  // give two tabs before it.
  for (size_t i = 0; i < 3; ++i) {
    if (!fields[i].empty()) used = std::max(used, i + 1);
  }
  for (size_t i = 0; i < used; ++i) line += '\t' + fields[i];
  return line + named;
}

CollectionReader::CollectionReader(const std::string& path)
    : name_(path), reader_(std::make_unique<TextFileReader>(path)) {}

// Defined here because unique_ptr needs the complete TextFileReader to delete it, and the header
// only declares that class.
CollectionReader::~CollectionReader() = default;

void CollectionReader::Report(const std::string& reason) {
  ++badLines_;
  // The count goes on past the limit while the stored texts stop, which bounds the memory a file
  // full of bad lines can take.
  if (problems_.size() < kMaxReports) {
    problems_.push_back(name_ + ":" + std::to_string(lineNumber_) + ": " + reason);
  }
}

bool CollectionReader::Next(PuzzleRecord& record) {
  // One byte past the longest line tells a line that is too long; its rest
  // is read in pieces of the same size and dropped.
  constexpr size_t kLimit = kMaxCollectionLine + 1;
  std::string line, rest;
  while (reader_->ReadLine(line, kLimit)) {
    ++lineNumber_;
    if (line.size() == kLimit) {
      // Starting `rest` at full size lets the loop begin. A line of 10,000 bytes comes as 4,097,
      // 4,097 and 1,806, and the short piece ends it; the line is counted once.
      rest = line;
      while (rest.size() == kLimit && reader_->ReadLine(rest, kLimit)) {
      }
      Report("the line is longer than " + std::to_string(kMaxCollectionLine) + " bytes");
      continue;
    }
    std::string_view text = line;
    // Left in place, the mark would hide a '#' on the first line or turn the first row into "".
    if (lineNumber_ == 1 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      text.remove_prefix(kByteOrderMark.size());
    }
    std::string error;
    if (ParsePuzzleLine(text, record, error)) return true;
    if (!error.empty()) Report(error);
  }
  return false;
}

Collection ReadCollection(const std::string& path) {
  CollectionReader reader(path);
  Collection collection;
  PuzzleRecord record;
  while (reader.Next(record)) {
    // Tested only once a further puzzle has been read, so a file of exactly 100,000 puzzles is not
    // marked as cut.
    if (collection.puzzles.size() == Collection::kMaxCollectionPuzzles) {
      collection.cut = true;
      break;
    }
    collection.puzzles.push_back(std::move(record));
  }
  collection.problems = reader.Problems();
  collection.badLines = reader.BadLines();
  return collection;
}

void AppendToCollection(const std::string& path, const PuzzleRecord& record) {
  // Formatting comes first, so an invalid record throws before the file is read or replaced.
  const std::string line = FormatPuzzleLine(record);
  std::string content = FileExists(path) ? ContentToAppendTo(path) : std::string();
  // Without this break the new puzzle would run on from an unfinished last line.
  if (!content.empty() && content.back() != '\n') content += '\n';
  ReplaceFile(path, content + line + '\n');
}

}  // namespace vantrel
