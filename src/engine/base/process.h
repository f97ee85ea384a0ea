#pragma once

#include <string>
#include <vector>

namespace starpath {

struct ProgramResult {
  int exitCode = 0;    // 128 plus the signal's number for a program that was killed.
  std::string output;  // Standard output and standard error together.
};

// Runs a program from the PATH to its end, without a shell and without input. `command` is the program
// and its arguments. Throws FileError when it cannot be started.
ProgramResult RunProgram(const std::vector<std::string>& command);

}  // namespace starpath
