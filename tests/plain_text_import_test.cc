// The chunked, threaded import against the straightforward one: every line
// from the text reader, lower-cased, scanned with ScanWord, packed with
// PackWordList. A regular file is read in parts at once, a stream ahead on a
// thread of its own.

#include "plain_text_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dic.h"
#include "file_util.h"
#include "input_file.h"
#include "line_scan_reference.h"
#include "pack_word_list.h"
#include "packed_entry.h"
#include "read_whole_file.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

std::vector<std::string> EntriesOf(const EntryList& entries) {
  std::vector<std::string> all;
  for (int32_t i = 0; i < entries.Count(); ++i) all.emplace_back(entries[i]);
  return all;
}

std::vector<std::string> ReferenceEntries(const std::string& path) {
  std::vector<std::string> words = LineByLineWords(path);
  return EntriesOf(PackWordList(words));
}

// The import of the file at `path` after its first `peek` bytes were looked
// at, as telling a packed file from text does; with `fifo`, of the same bytes
// through a FIFO, which is read as a stream.
std::vector<std::string> ImportedEntries(const std::string& path, size_t peek,
                                         const std::string& fifo,
                                         const PlainTextImportOptions& options) {
  std::thread writer;
  if (!fifo.empty()) {
    // A text that ends at a byte 26 may be closed before all of it is
    // written; the writer then stops on EPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    writer = std::thread([&] { std::ofstream(fifo, std::ios::binary) << ReadWholeFile(path); });
  }
  std::vector<std::string> entries;
  {
    InputFile file(fifo.empty() ? path : fifo, false);
    file.Peek(peek);
    entries = EntriesOf(ImportPlainTextEntries(file, options));
  }
  if (writer.joinable()) writer.join();
  return entries;
}

// Texts of a few letters in both cases, so that words repeat across pieces,
// and every byte the rules treat specially, in runs: CR inside words and
// before LF, byte 26 at the start of and inside lines, byte 0, high bytes.
// Pieces of 1 to 13 bytes put the chunk and piece edges everywhere.
TEST(PlainTextImportTest, GivesTheEntriesOfTheLineByLineScanForAnySplit) {
  const std::vector<std::string> pieces = {
      "a",    "b",    "c",    "A",    "B",    "Zy",     " ",
      ",",    "\r",   "\n",   "\r\n", "\x1a", "\n\x1a", std::string(1, '\0'),
      "\x80", "\xe1", "\xff", "@",    "[",    "`",      "{"};
  std::mt19937 rng(5);
  TempDir temp;
  const std::string fifo = temp.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 300)(rng); n > 0; --n) {
      std::string piece = pieces[rng() % pieces.size()];
      // Most texts go without byte 26, so that they run on to their end.
      if (round % 4 != 0 && piece.find('\x1a') != std::string::npos) piece = " ";
      text += piece;
    }
    if (round % 4 == 3) text = std::string(1, '\x1a').append(text);  // a text that ends at once
    if (round % 4 == 1) text.insert(text.size() / 2, "q\x1a");       // a 26 inside a line
    const std::string path = temp.Write("text.txt", text);
    const std::vector<std::string> expected = ReferenceEntries(path);
    for (unsigned threads = 1; threads <= 5; ++threads) {
      PlainTextImportOptions options;
      options.threads = threads;
      options.pieceSize = 1 + rng() % 13;
      const size_t peek = rng() % 20;
      ASSERT_EQ(ImportedEntries(path, peek, "", options), expected)
          << "round " << round << ", " << threads << " threads, pieces of " << options.pieceSize
          << ", " << peek << " bytes peeked";
      if (round % 8 == 0) {
        ASSERT_EQ(ImportedEntries(path, peek, fifo, options), expected)
            << "round " << round << " through a FIFO, " << threads << " threads, pieces of "
            << options.pieceSize;
      }
    }
  }
}

TEST(PlainTextImportTest, RefusesMoreDistinctWordsThanTheLimitNamingTheFile) {
  TempDir temp;
  // Four distinct words, each repeated; the repeats do not count.
  const std::string path = temp.Write("four.txt", "one two\nthree one\r\nfour two four\n");
  struct Case {
    int64_t maxWords;
    unsigned threads;
    bool refused;
  };
  for (const Case& c : {Case{4, 1, false}, Case{4, 3, false}, Case{3, 1, true}, Case{3, 3, true},
                        Case{0, 2, true}}) {
    PlainTextImportOptions options;
    options.maxWords = c.maxWords;
    options.threads = c.threads;
    options.pieceSize = 5;
    InputFile file(path, false);
    if (!c.refused) {
      EXPECT_EQ(ImportPlainTextEntries(file, options).Count(), 4) << c.maxWords;
      continue;
    }
    try {
      ImportPlainTextEntries(file, options);
      ADD_FAILURE() << "not refused with a limit of " << c.maxWords;
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot read file " + path + ": more than " +
                                               std::to_string(c.maxWords) + " entries");
    }
  }
}

TEST(PlainTextImportTest, ReportsTheBytesReadAfterEachChunk) {
  TempDir temp;
  const std::string path = temp.Write("text.txt", std::string(1000, 'x') + " end\n");
  struct Case {
    unsigned threads;
    size_t maxChunkSize;
  };
  // Chunks of 200 bytes, the first ones an eighth, a quarter and a half of
  // that: two pieces of 100, or four that the chunk limit shrinks to 50.
  for (const Case& c : {Case{2, size_t{1} << 26}, Case{4, 200}}) {
    PlainTextImportOptions options;
    options.threads = c.threads;
    options.pieceSize = 100;
    options.maxChunkSize = c.maxChunkSize;
    std::vector<uint64_t> reports;
    options.onProgress = [&](uint64_t bytesRead) { reports.push_back(bytesRead); };
    InputFile file(path, false);
    EXPECT_EQ(ImportPlainTextEntries(file, options).Count(), 2);
    EXPECT_EQ(reports, (std::vector<uint64_t>{25, 75, 175, 375, 575, 775, 975, 1005}))
        << c.threads << " threads";
  }
}

}  // namespace
}  // namespace vantrel
