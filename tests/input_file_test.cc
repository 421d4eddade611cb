/*
 * Checks the order in which InputFile hands out bytes, and what it refuses to open. Peek looks
 * ahead without consuming, and Read delivers the peeked bytes first. Once they are gone, a regular
 * file has an Offset, from which Skip moves on, while ReadAt reads elsewhere without moving it.
 * The constructor's flag decides whether a FIFO or device is refused.
 */
#include "input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "file_util.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

std::string ReadAll(InputFile& file, size_t piece) {
  // Read may fill only part of the buffer, so just the n bytes it reports are kept; 0 means the
  // end.
  std::string all, buffer(piece, '\0');
  while (size_t n = file.Read(buffer.data(), buffer.size())) all.append(buffer, 0, n);
  return all;
}

TEST(InputFileTest, PeekedBytesAreReadAgainInAnyPieces) {
  TempDir dir;
  const std::string name = dir.Write("a.txt", "hello, world");
  // With five bytes peeked, pieces of 3 end inside them, and 64 exceeds the whole file.
  for (size_t piece : {1, 3, 64}) {
    InputFile file(name, true);
    EXPECT_EQ(file.SizeHint(), 12u);
    EXPECT_EQ(file.Peek(3), "hel");
    EXPECT_EQ(file.Peek(5), "hello");
    EXPECT_EQ(ReadAll(file, piece), "hello, world") << piece;
    EXPECT_EQ(file.Peek(4), "");
  }
}

// Reads at places follow the peeked bytes and leave the next byte of Read
// alone until skipped past.
TEST(InputFileTest, ReadsAtPlacesOnceThePeekedBytesAreDelivered) {
  TempDir dir;
  InputFile file(dir.Write("a.txt", "hello, world"), true);
  EXPECT_TRUE(file.Regular());
  EXPECT_EQ(file.Peek(3), "hel");
  EXPECT_EQ(file.Offset(), std::nullopt);
  std::string buffer(16, '\0');
  // Read stops after the 3 peeked bytes despite room for 16, which puts the offset at 3.
  ASSERT_EQ(file.Read(buffer.data(), 16), 3u);
  ASSERT_EQ(file.Offset(), std::optional<uint64_t>(3));
  ASSERT_EQ(file.ReadAt(buffer.data(), 4, 7), 4u);
  EXPECT_EQ(buffer.substr(0, 4), "worl");
  // From place 3 only 12 - 3 = 9 bytes remain.
  ASSERT_EQ(file.ReadAt(buffer.data(), 16, 3), 9u);
  EXPECT_EQ(buffer.substr(0, 9), "lo, world");
  // Neither ReadAt moved the offset, so skipping 4 from 3 gives 7, the "w".
  file.Skip(4);
  EXPECT_EQ(file.Offset(), std::optional<uint64_t>(7));
  EXPECT_EQ(ReadAll(file, 2), "world");
}

TEST(InputFileTest, PeekPastTheEndGivesWhatThereIs) {
  TempDir dir;
  InputFile file(dir.Write("short", "ab"), true);
  EXPECT_EQ(file.Peek(10), "ab");
  EXPECT_EQ(ReadAll(file, 1), "ab");
}

TEST(InputFileTest, RefusesWhatCannotBeRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string name;
    bool requireRegular;
    std::string message;
  } cases[] = {
      {dir.Path("missing"), false,
       "Cannot open file " + dir.Path("missing") + ": No such file or directory"},
      {dir.Dir(), false, "Cannot open file " + dir.Dir() + ": Is a directory"},
      {dir.Path("fifo"), true, "Cannot open file " + dir.Path("fifo") + ": not a regular file"},
      {"/dev/null", true, "Cannot open file /dev/null: not a regular file"},
  };
  for (const Case& c : cases) {
    try {
      InputFile file(c.name, c.requireRegular);
      ADD_FAILURE() << c.name << " opened";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(InputFileTest, ReadsAFifoToItsEnd) {
  TempDir dir;
  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO waits for its other end, so the writer needs its own thread.
  std::thread writer(
      [&] { std::ofstream(fifo, std::ios::binary) << std::string(100000, 'x') << "end"; });
  InputFile file(fifo, false);
  EXPECT_EQ(file.SizeHint(), 0u);
  EXPECT_FALSE(file.Regular());
  EXPECT_EQ(file.Peek(2), "xx");
  EXPECT_EQ(file.Offset(), std::nullopt);
  const std::string all = ReadAll(file, 4096);
  // Joining before the reading is done could hang, with the writer waiting for room in the pipe.
  writer.join();
  EXPECT_EQ(all, std::string(100000, 'x') + "end");
}

}  // namespace
}  // namespace vantrel
