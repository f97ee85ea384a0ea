#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starpath {

// A program from the PATH, run without a shell and without input. It is killed if it outlives this object.
class ChildProcess {
 public:
  // `command` is the program and its arguments. Throws FileError when it cannot be started.
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  int Id() const { return id_; }
  // Waits for the next line of its standard output or standard error; none when there is no more.
  std::optional<std::string> ReadLine();
  void Signal(int signal) const;
  // Its exit code; 128 plus the signal's number if it was killed.
  int Wait();

 private:
  int id_ = 0;
  std::optional<int> exitCode_;
  std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, fclose};
};

struct ProgramResult {
  int exitCode = 0;
  std::string output;
};

// Runs a ChildProcess to its end.
ProgramResult RunProgram(const std::vector<std::string>& command);

}  // namespace starpath
