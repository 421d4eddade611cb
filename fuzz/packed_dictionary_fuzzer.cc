// Packed dictionary files with any bytes in them. The input holds the file,
// then a script of range iterations, lookups and candidate searches. Each
// lookup must agree with a plain walk of the range that defines it, and the
// solver's candidates with a lookup of every string the rows spell; the
// entries must be the file's lines, and the letter index gathered by the
// load that of a pass over the entries; the export must run; and a packed
// save must load back to the same entries.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dic.h"
#include "fuzz_support.h"
#include "solver.h"

namespace vantrel::fuzz {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct Cursor {
  int32_t position;
  std::string current, previous;
  bool operator==(const Cursor&) const = default;
};

Cursor CursorOf(const TDic& dic) { return {dic.Position(), dic.CurrentWord(), dic.PreviousWord()}; }

void IterateRange(TDic& dic, FuzzedDataProvider& input) {
  const char first = input.ConsumeIntegral<char>();
  const uint8_t minLength = input.ConsumeIntegral<uint8_t>();
  const char last = input.ConsumeIntegral<char>();
  const uint8_t maxLength = input.ConsumeIntegral<uint8_t>();
  dic.SelectRange(first, minLength, last, maxLength);
  std::string word;
  bool f6, f5, f4;
  int32_t delivered = 0;
  while (dic.NextInRange(word, f6, f5, f4)) {
    FUZZ_CHECK(++delivered <= dic.Entries.Count());
    FUZZ_CHECK(word.size() >= minLength && word.size() <= maxLength);
  }
}

// A lookup of a word of at most 255 bytes is defined as the walk of the range
// of the word's initial and length, stopped at the first word that does not
// order before it. The lookup's index must give the same result, flags and
// cursor.
void LookUp(TDic& dic, FuzzedDataProvider& input) {
  const std::string word = input.ConsumeRandomLengthString(300);
  const Cursor before = CursorOf(dic);
  bool f6 = false, f5 = false, f4 = false;
  const bool withFlags = input.ConsumeBool();
  const bool found = withFlags ? dic.LookupWord(word, f6, f5, f4) : dic.IsWord(word);

  std::string lower = word;
  for (char& c : lower) c = AsciiLower(c);
  if (lower.empty() || (!dic.AllowAnyForm && !dic.HasWordForm(lower))) {
    FUZZ_CHECK(!found);
    FUZZ_CHECK(CursorOf(dic) == before);
    return;
  }
  if (!IsAsciiLetter(lower[0])) {
    FUZZ_CHECK(!found);  // no range has such an initial
    return;
  }
  if (lower.size() > 255) return;  // longer than a range's length byte
  const Cursor after = CursorOf(dic);
  const std::array<uint8_t, 4> range = {static_cast<uint8_t>(dic.FromLetter),
                                        static_cast<uint8_t>(dic.ToLetter), dic.MinLength,
                                        dic.MaxLength};
  const auto length = static_cast<uint8_t>(lower.size());
  dic.SelectRange(lower[0], length, lower[0], length);
  std::string walked;
  bool w6 = false, w5 = false, w4 = false;
  while (dic.NextInRange(walked, w6, w5, w4) && walked < lower) {
  }
  const bool walkFound = walked == lower;
  FUZZ_CHECK(found == walkFound);
  if (withFlags) FUZZ_CHECK(f6 == w6 && f5 == w5 && f4 == w4);
  FUZZ_CHECK(after == CursorOf(dic));
  // The lookup put the range bytes back; the walk's own range replaced them.
  dic.FromLetter = static_cast<char>(range[0]);
  dic.ToLetter = static_cast<char>(range[1]);
  dic.MinLength = range[2];
  dic.MaxLength = range[3];
}

// The solver's candidates must be the strings of one letter per row that a
// lookup finds, and its lookups must leave the cursor where a lookup of each
// string in turn leaves it.
void FindCandidates(TDic& dic, FuzzedDataProvider& input) {
  // Puzzles of 3 x 3 to 5 x 5: at most 3,125 strings to look up.
  const int size = input.ConsumeIntegralInRange(3, 5);
  tgrid rows(size);
  for (std::string& row : rows) {
    for (int column = 0; column < size; ++column) {
      row += static_cast<char>('A' + input.ConsumeIntegralInRange(0, 25));
    }
  }
  TPuzzleSolver solver(rows);
  SilentSolverView view;
  solver.FindPossibleWords(dic, view);
  const Cursor after = CursorOf(dic);
  SortedStringList expected;
  std::string word(static_cast<size_t>(size), ' ');
  int strings = 1;
  for (int row = 0; row < size; ++row) strings *= size;
  for (int n = 0; n < strings; ++n) {
    for (int row = size - 1, rest = n; row >= 0; --row, rest /= size) {
      word[row] = rows[row][rest % size];
    }
    if (dic.IsWord(word)) expected.Add(word);
  }
  FUZZ_CHECK(solver.Candidates.Count() == expected.Count());
  for (int32_t i = 0; i < expected.Count(); ++i) FUZZ_CHECK(solver.Candidates[i] == expected[i]);
  FUZZ_CHECK(after == CursorOf(dic));
}

void CheckPackedSaveReloads(TDic& dic) {
  const std::string saved = ScratchPath("saved.dic");
  Remove(saved);
  dic.WriteDictionary(saved);
  TDic reloaded(false, ScratchDir());
  reloaded.OpenDictionary(saved);
  FUZZ_CHECK(reloaded.Entries == dic.Entries);
}

// Whether the file's first line starts with a UTF-8 byte-order mark, lone CRs
// left out, which sends it to the plain-text import instead.
bool StartsWithByteOrderMark(std::string_view file) {
  constexpr char kCtrlZ = 26;
  std::string start;
  for (size_t i = 0; i < file.size() && start.size() < 3; ++i) {
    if (file[i] == '\n' || file[i] == kCtrlZ) break;
    if (file[i] != '\r') start += file[i];
  }
  return start == "\xEF\xBB\xBF";
}

// The entries of a packed file are its lines up to its first byte 0, found
// byte by byte: a line ends at CR LF, a lone CR or a lone LF.
void CheckEntriesOfTheLoad(const TDic& dic, std::string_view file) {
  file = file.substr(0, file.find('\0'));
  int32_t count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= file.size(); ++i) {
    const bool atEnd = i == file.size();
    if (!atEnd && file[i] != '\r' && file[i] != '\n') continue;
    if (atEnd && start == file.size()) break;
    FUZZ_CHECK(count < dic.Entries.Count() && dic.Entries[count] == file.substr(start, i - start));
    ++count;
    if (!atEnd && file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
    start = i + 1;
  }
  FUZZ_CHECK(count == dic.Entries.Count());
}

// The load gathers the letter index while it reads; it must be the one a
// pass over the entries gives.
void CheckLetterIndexOfTheLoad(const TDic& dic) {
  TDic rebuilt(dic.AllowAnyForm, ScratchDir());
  rebuilt.Entries = dic.Entries;
  rebuilt.RebuildLetterIndex();
  FUZZ_CHECK(rebuilt.LetterStart() == dic.LetterStart());
  FUZZ_CHECK(rebuilt.WordCount() == dic.WordCount() &&
             rebuilt.MaxWordLength() == dic.MaxWordLength());
  FUZZ_CHECK(rebuilt.Flag6Count() == dic.Flag6Count() && rebuilt.Flag5Count() == dic.Flag5Count() &&
             rebuilt.Flag4Count() == dic.Flag4Count());
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  FuzzedDataProvider input(data, size);
  std::string file = input.ConsumeRandomLengthString(size);
  // Bit 7 of the first byte marks a packed file; set it so that the packed
  // loader runs (a byte-order mark still sends the file to the import).
  if (!file.empty()) file[0] = static_cast<char>(file[0] | 0x80);
  const std::string path = ScratchPath("input.dic");
  WriteBytes(path, file);

  TDic dic(input.ConsumeBool(), ScratchDir());
  dic.OpenDictionary(path);
  FUZZ_CHECK(dic.Loaded && !dic.IndexStale);
  if (!StartsWithByteOrderMark(file)) CheckEntriesOfTheLoad(dic, file);
  CheckLetterIndexOfTheLoad(dic);

  // The candidate search makes 6,250 lookups, as many as the rest of an input
  // together: it runs only as an input's first step, so that the inputs
  // without it keep the fuzzer fast.
  bool firstStep = true;
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
      case 0:
        IterateRange(dic, input);
        break;
      case 1:
        LookUp(dic, input);
        break;
      case 2:
        dic.AllowAnyForm = !dic.AllowAnyForm;
        break;
      case 3:
        dic.Entries.Clear();  // as a failed load leaves it, without a rebuild
        break;
      case 4:
        if (firstStep) FindCandidates(dic, input);
        break;
    }
    firstStep = false;
  }
  const std::string exported = ScratchPath("export.txt");
  Remove(exported);
  dic.WriteDictionary(exported);
  if (!dic.Entries.Empty()) CheckPackedSaveReloads(dic);
  return 0;
}
