// The chunked, threaded import against the straightforward one: every line
// from the text reader, lower-cased, scanned with ScanWord, packed with
// PackWordList. A regular file is read in parts at once, a stream ahead on a
// thread of its own.

#include "plain_text_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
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
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

std::vector<std::string> EntriesOf(const EntryList& entries) {
  std::vector<std::string> all;
  for (int32_t i = 0; i < entries.Count(); ++i) all.emplace_back(entries[i]);
  return all;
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

// The texts held against the reference: lines that tell the scan's rules
// apart; texts of a few letters in both cases, so that words repeat across
// pieces, and every byte the rules treat specially, in runs: CR inside words
// and before LF, byte 26 at the start of and inside lines, byte 0, high
// bytes, with pieces of 1 to 13 bytes to put the chunk and piece edges
// everywhere; and texts of long lines, whose words straddle every place of
// the blocks a read takes, some longer than a range's 255 letters.
std::vector<std::string> TextsToImport() {
  std::vector<std::string> texts = {
      "the cat sat\n  lead and trail  \na\nab,\n,ab\nx,y,\nMiXeD CaSe\ntab\tand 1digit\n"
      "don't\n...\n",
      "",
  };
  const std::vector<std::string> pieces = {
      "a",    "b",    "c",    "A",    "B",    "Zy",     " ",
      ",",    "\r",   "\n",   "\r\n", "\x1a", "\n\x1a", std::string(1, '\0'),
      "\x80", "\xe1", "\xff", "@",    "[",    "`",      "{"};
  std::mt19937 rng(5);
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
    texts.push_back(text);
  }
  const std::string alphabet = "abcxyzABCXYZ@[`{ .,'\r\n\x80\xc1\xe1\xff\x1a";
  for (int round = 0; round < 300; ++round) {
    std::string text = "plain ";
    for (int n = std::uniform_int_distribution<int>(0, 400)(rng); n > 0; --n) {
      text.push_back(alphabet[rng() % (round % 3 == 0 ? alphabet.size() : 12)]);
      if (rng() % 40 == 0) text.push_back('\n');
    }
    texts.push_back(text);
  }
  return texts;
}

// The words of the dictionary that `dic` opens from `path`, as its export
// lists them: every word, also those longer than a range's 255 letters.
std::vector<std::string> ExportedWords(const TempDir& temp, const std::string& path) {
  ScriptedPrompts prompts;
  TDic dic(false, temp.Dir());
  dic.OpenDictionary(path);
  std::remove(temp.Path("words.txt").c_str());
  dic.WriteDictionary(temp.Path("words.txt"));
  std::vector<std::string> words;
  const std::string exported = temp.Read("words.txt");
  for (size_t at = 0, end; (end = exported.find("\r\n", at)) != std::string::npos; at = end + 2) {
    words.push_back(exported.substr(at, end - at));
  }
  return words;
}

// Each text, imported on 1 to 5 threads in pieces of random sizes after a
// peek, from the file and now and then through a FIFO, gives the reference's
// entries; opened as a dictionary, when its first byte makes it plain text,
// it lists the reference's words.
TEST(PlainTextImportTest, GivesTheEntriesOfTheLineByLineScanForAnySplit) {
  std::mt19937 rng(5);
  TempDir temp;
  const std::string fifo = temp.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> texts = TextsToImport();
  for (size_t t = 0; t < texts.size(); ++t) {
    const std::string& text = texts[t];
    const std::string path = temp.Write("text.txt", text);
    std::vector<std::string> words = LineByLineWords(path);
    const std::vector<std::string> expected = EntriesOf(PackWordList(words));
    for (unsigned threads = 1; threads <= 5; ++threads) {
      PlainTextImportOptions options;
      options.threads = threads;
      options.pieceSize = 1 + rng() % 13;
      const size_t peek = rng() % 20;
      ASSERT_EQ(ImportedEntries(path, peek, "", options), expected)
          << "text " << t << ", " << threads << " threads, pieces of " << options.pieceSize << ", "
          << peek << " bytes peeked";
      if (t % 8 == 0) {
        ASSERT_EQ(ImportedEntries(path, peek, fifo, options), expected)
            << "text " << t << " through a FIFO, " << threads << " threads, pieces of "
            << options.pieceSize;
      }
    }
    // A first line that starts with a high byte, past any CR, opens as a packed file.
    if (!text.empty() && text[0] != '\r' && static_cast<uint8_t>(text[0]) < kPackedMark) {
      ASSERT_EQ(ExportedWords(temp, path), words) << "text " << t;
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

// With a progress interval, a chunk that took longer than it halves the
// one after the next, down to 64 KiB a thread; the entries are the same.
TEST(PlainTextImportTest, ChunksShrinkToReportAboutAsOftenAsAsked) {
  TempDir temp;
  std::string text;
  for (int64_t i = 0; text.size() <= (size_t{3} << 20); ++i)
    text += "w" + std::to_string(i * 7919) + "\n";
  for (char& c : text) c = c >= '0' && c <= '9' ? static_cast<char>('a' + (c - '0')) : c;
  const std::string path = temp.Write("text.txt", text);
  auto import = [&](std::chrono::milliseconds interval, std::vector<uint64_t>& reports) {
    PlainTextImportOptions options;
    options.threads = 1;
    options.pieceSize = size_t{1} << 20;
    options.progressInterval = interval;
    // Each report takes longer than any interval asked here.
    options.onProgress = [&](uint64_t bytesRead) {
      reports.push_back(bytesRead);
      if (interval.count() > 0) std::this_thread::sleep_for(interval * 3);
    };
    InputFile file(path, false);
    return EntriesOf(ImportPlainTextEntries(file, options));
  };
  std::vector<uint64_t> steady, shrinking;
  const std::vector<std::string> expected = import(std::chrono::milliseconds(0), steady);
  EXPECT_EQ(import(std::chrono::milliseconds(2), shrinking), expected);
  const uint64_t mib = uint64_t{1} << 20, kib = 1024;
  EXPECT_EQ(steady, (std::vector<uint64_t>{mib, 2 * mib, 3 * mib, text.size()}));
  ASSERT_GE(shrinking.size(), 6u);
  // The second chunk is read before the first is reported.
  const std::vector<uint64_t> steps = {mib, mib, mib / 2, mib / 4, mib / 8, 64 * kib};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(shrinking[i] - (i == 0 ? 0 : shrinking[i - 1]), steps[i]) << "chunk " << i;
  }
}

}  // namespace
}  // namespace vantrel
