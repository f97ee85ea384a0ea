/*
 * Runs the starpath program as a child process and judges it from outside, by its output, its exit
 * code and the folder it leaves in its home. The fixture builds the command line for both tests.
 * One gives it starts that must fail at once, the other lets it draw its first picture and then
 * ends it with a signal.
 */
#include <csignal>

#include "engine/base/folders.h"
#include "engine/base/process.h"
#include "support/stage.h"

namespace starpath {
namespace {

using ::testing::HasSubstr;

class CommandTest : public ::testing::Test {
 protected:
  // The app, in an environment that holds nothing but the home folder and these variables.
  std::vector<std::string> Command(std::vector<std::string> variables,
                                   const std::vector<std::string>& options) {
    // env takes the assignments first, then the program, then its options, so the order of these
    // inserts matters: a variable after the program's path would reach it as an option.
    variables.insert(variables.begin(),
                     {"env", "-i", "HOME=" + home.Path().string(), "LSAN_OPTIONS=detect_leaks=0"});
    variables.push_back(Folders::Programs() / "starpath");
    variables.insert(variables.end(), options.begin(), options.end());
    return variables;
  }

  TempFolder home;
};

TEST_F(CommandTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "no display"},
      {{"--size", "big"}, "--size takes"},
      {{"--size", "1024x768x3"}, "--size takes"},
      {{"--size", "0x768"}, "--size takes"},
      {{"--colour"}, "--colour"},
      {{"--data-dir", "/dev/null/saves"}, "Cannot create /dev/null/saves"},
  };
  for (const auto& [options, complaint] : cases) {
    const ProgramResult result = RunProgram(Command({}, options));
    EXPECT_THAT(result.exitCode, ::testing::AnyOf(1, 2));
    EXPECT_THAT(result.output, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

TEST_F(CommandTest, RunsWithoutASoundDeviceAndQuitsCleanly) {
  ChildProcess app(Command({"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", "STARPATH_VERBOSE=1"}, {}));
  std::string output;
  while (const auto line = app.ReadLine()) {
    output += *line + "\n";
    // The signal waits for the picture, so that a running app is what quits. The loop then reads
    // on until the output ends.
    if (*line == "First picture") app.Signal(SIGTERM);
  }
  EXPECT_EQ(app.Wait(), 0) << output;
  EXPECT_THAT(output, ::testing::Not(HasSubstr("error")));
  EXPECT_TRUE(fs::exists(home / ".local/share/starpath"));
}

}  // namespace
}  // namespace starpath
