#pragma once

// Runs a program of the build, such as vantrel-cli, with its output streams
// caught, for the tests that check what a user of the program sees.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace vantrel {

using Strings = std::vector<std::string>;

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `program` with `args`, its standard output and error caught in files;
// with `output`, standard output goes to that file instead. The exit code is
// the negated signal number when a signal ended the program.
inline Outcome RunProgram(const std::string& program, const Strings& args,
                          const std::string& output = "") {
  TempDir streams;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1,
                                   output.empty() ? streams.Path("out").c_str() : output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, streams.Path("err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  Outcome run;
  pid_t pid;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  run.out = streams.Read("out");
  run.err = streams.Read("err");
  return run;
}

}  // namespace vantrel
