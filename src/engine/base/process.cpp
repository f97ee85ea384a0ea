#include "engine/base/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/base/files.h"

namespace starpath {
namespace {

constexpr int kKilled = 128;

std::string ReadToEnd(int descriptor) {
  std::string text;
  std::array<char, 4096> block;
  while (const ssize_t count = read(descriptor, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) break;
    if (count > 0) text.append(block.data(), count);
  }
  return text;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  std::array<int, 2> ends;
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw FileError("run", command.at(0), errno);
  const auto [reading, writing] = ends;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(writing);

  ProgramResult result{.output = ReadToEnd(reading)};
  close(reading);
  if (failure) throw FileError("run", command[0], failure);

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status);
  return result;
}

}  // namespace starpath
