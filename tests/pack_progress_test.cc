// `vantrel-cli pack` on a terminal: a pack that runs longer than a second
// shows its progress on standard error and clears the line again. (Off a
// terminal it shows nothing; cli_test checks those streams.)

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "file_util.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

const std::string kCli = ProgramDirectory() + "vantrel-cli";

// Everything a process writes to its terminal until it ends.
std::string ReadTerminal(int master) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) all.append(buffer, n);
  return all;
}

TEST(PackProgressTest, ALongPackOnATerminalShowsItsProgressAndClearsIt) {
  TempDir temp;
  // A stream that delivers its words slowly keeps the pack running.
  const std::string source = temp.Path("slow");
  ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
  const std::string dest = temp.Path("words.txt");

  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(kCli.c_str(), kCli.c_str(), "pack", source.c_str(), dest.c_str(), nullptr);
    _exit(127);
  }
  std::thread writer([&] {
    const int fd = open(source.c_str(), O_WRONLY);
    const std::string first = "the first words come now\n", last = "and the last later\n";
    EXPECT_EQ(write(fd, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(write(fd, last.data(), last.size()), static_cast<ssize_t>(last.size()));
    close(fd);
  });
  const std::string shown = ReadTerminal(master);
  writer.join();
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  const std::string erase = "\r\033[K";
  EXPECT_EQ(shown, erase + "Reading " + source + ": 0 MiB" + erase + "Writing " + dest + erase);
  EXPECT_EQ(temp.Read("words.txt"),
            "and\r\ncome\r\nfirst\r\nlast\r\nlater\r\nnow\r\nthe\r\nwords\r\n");
}

}  // namespace
}  // namespace vantrel
