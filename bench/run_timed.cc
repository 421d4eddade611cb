// run_timed: runs a command with its standard output in a file and its
// standard error discarded, and prints its wall time in seconds, from just
// before it is started to just after it has ended; or "timeout" when it ran
// for SECONDS and was killed. The figures of scripts/bench.sh compare
// programs that run for a few milliseconds: timing them through `timeout`
// adds its own start to both, some 2 ms here, and makes every ratio look
// closer to 1 than it is.
//
// usage: run_timed SECONDS OUT COMMAND [ARG...]
// Exits 0 once the command has ended, whatever its exit status; 2 on a usage
// or start-up error.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: run_timed SECONDS OUT COMMAND [ARG...]\n");
    return 2;
  }
  const double limit = std::atof(argv[1]);
  const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (out < 0 || null < 0 || !(limit > 0)) {
    std::perror("run_timed");
    return 2;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, null, STDERR_FILENO);
  // The end of the command arrives as SIGCHLD, blocked here so that it can
  // be waited for with a time limit; the command starts with none blocked.
  sigset_t child, none;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigemptyset(&none);
  sigprocmask(SIG_BLOCK, &child, nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (const int error = posix_spawnp(&pid, argv[3], &files, &attributes, argv + 3, environ)) {
    std::fprintf(stderr, "run_timed: cannot start %s: %s\n", argv[3], std::strerror(error));
    return 2;
  }
  const auto deadline = start + std::chrono::duration<double>(limit);
  for (;;) {
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      std::printf("timeout\n");
      return 0;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const timespec wait{
        static_cast<time_t>(seconds.count()),
        static_cast<long>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
    sigtimedwait(&child, nullptr, &wait);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.6f\n", took.count());
  return 0;
}
