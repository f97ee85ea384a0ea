/*
 * Starts a program with both its outputs joined in one pipe, which the parent reads line by line.
 * The exit code is kept once collected, and from then on the process id is no longer used.
 */
#include "engine/base/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "engine/base/files.h"

namespace starpath {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // These point into `command`, which outlives the spawn.
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  std::array<int, 2> ends;
  // Close-on-exec keeps other children from inheriting the pipe; the copies made by dup2 stay open
  // in this child.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw FileError("run", command.at(0), errno);
  const auto [reading, writing] = ends;
  output_.reset(fdopen(reading, "r"));

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
  const int failure = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end, reading would never reach the end.
  close(writing);
  if (failure) throw FileError("run", command[0], failure);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int next = 0; (next = std::fgetc(output_.get())) != EOF; line += static_cast<char>(next)) {
    if (next == '\n') return line;
  }
  // A last line without a newline still counts.
  return line.empty() ? std::nullopt : std::optional(line);
}

void ChildProcess::Signal(int signal) const {
  // A collected process's id may already belong to another.
  if (!exitCode_) kill(id_, signal);
}

int ChildProcess::Wait() {
  constexpr int kKilled = 128;
  if (!exitCode_) {
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
    // Killed by signal 9 gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status);
  }
  return *exitCode_;
}

ProgramResult RunProgram(const std::vector<std::string>& command) {
  ChildProcess child(command);
  std::string output;
  while (const auto line = child.ReadLine()) output += *line + "\n";
  return {child.Wait(), std::move(output)};
}

}  // namespace starpath
