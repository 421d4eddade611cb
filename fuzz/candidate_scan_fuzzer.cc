// The candidate scan over a packed file's lines, any bytes in them, against
// the same scan over the same entries held one by one, which reads every
// entry, and over the same bytes not scanned into lines yet, which it reads
// by bytes: the candidates, the lookup's stop and whether the scan answers
// must be the same. The input holds the puzzle's size, its rows, the word whose
// lookup's stop is asked for, and the file: its own bytes, with a chunk of
// them repeated in its middle, so that runs of lines span many blocks.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "candidate_scan.h"
#include "dic.h"
#include "fuzz_support.h"
#include "line_text.h"
#include "pod_buffer.h"

namespace vantrel::fuzz {
namespace {

std::string Letters(FuzzedDataProvider& input, size_t count, char first, int alphabet) {
  std::string letters = input.ConsumeBytesAsString(count);
  letters.resize(count, first);
  for (char& c : letters) c = static_cast<char>(first + static_cast<uint8_t>(c) % alphabet);
  return letters;
}

std::vector<std::string> List(const SortedStringList& list) {
  std::vector<std::string> items;
  for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

}  // namespace
}  // namespace vantrel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantrel;
  using namespace vantrel::fuzz;
  FuzzedDataProvider input(data, size);
  const auto puzzleSize = static_cast<size_t>(input.ConsumeIntegralInRange(3, 8));
  const int alphabet = input.ConsumeIntegralInRange(1, 4);
  tgrid rows(static_cast<int>(puzzleSize));
  for (std::string& row : rows) row = Letters(input, puzzleSize, 'A', alphabet);
  const std::string stopWord = Letters(input, puzzleSize, 'a', alphabet);
  const std::string chunk = input.ConsumeRandomLengthString(64);
  const int repeats = input.ConsumeIntegralInRange(0, 3000);
  const std::string rest = input.ConsumeRemainingBytesAsString();
  std::string file = rest.substr(0, rest.size() / 2);
  for (int n = 0; n < repeats; ++n) file += chunk;
  file += rest.substr(rest.size() / 2);
  const std::string path = ScratchPath("scan.dic");
  WriteBytes(path, file);

  TDic byLines(false, ScratchDir());
  byLines.OpenDictionary(path);
  FUZZ_CHECK(byLines.Loaded);
  if (byLines.Entries.Lines() == nullptr) return 0;  // a file the load converts
  TDic byEntries(false, ScratchDir());
  for (int32_t i = 0; i < byLines.Entries.Count(); ++i) byEntries.Entries.Add(byLines.Entries[i]);
  byEntries.RebuildLetterIndex();
  FUZZ_CHECK(byEntries.LetterStart() == byLines.LetterStart());
  TDic byBytes(false, ScratchDir());
  PodBuffer<char> bytes;
  bytes.Append(file.data(), file.size());
  byBytes.Entries.Assign(LineText(std::move(bytes)));
  byBytes.RebuildLetterIndex();

  for (const char initial : rows[0]) {
    std::string word = stopWord;
    word[0] = static_cast<char>(initial - 'A' + 'a');
    LookupStop entryStop;
    entryStop.word = word;
    SortedStringList fromEntries;
    const bool scanned = ScanForCandidates(byEntries, rows, initial, fromEntries, &entryStop);
    for (const TDic* dic : {&byLines, &byBytes}) {
      LookupStop stop;
      stop.word = word;
      SortedStringList found;
      FUZZ_CHECK(ScanForCandidates(*dic, rows, initial, found, &stop) == scanned);
      FUZZ_CHECK(List(found) == List(fromEntries));
      if (scanned) {
        FUZZ_CHECK(stop.position == entryStop.position);
        FUZZ_CHECK(stop.previous == entryStop.previous);
        FUZZ_CHECK(stop.current == entryStop.current);
      }
    }
  }
  FUZZ_CHECK(byBytes.LetterStart() == byLines.LetterStart());
  return 0;
}
