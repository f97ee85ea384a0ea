/*
 * Reads the command line, builds the engine, loads the first scene, then opens the window and
 * hands it to the engine's loop. The exit code is 2 for bad arguments, 1 for an exception that
 * leaves Play, and 0 after a normal run.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"
#include "engine/base/folders.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "host/desktop_activity.h"

namespace starpath {
namespace {

constexpr int kBadUsage = 2;
constexpr glm::ivec2 kDesignSize{1664, 768};
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// The trailing %c catches leftovers: "1024x768" fills two fields and passes, "1024x768a" fills
// three and is refused. Five digits at most keep each number within an int. A side out of range
// changes under the clamp, so "800x100" fails as well.
glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  char rest = 0;
  const bool twoNumbers = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!twoNumbers || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw CLI::ValidationError(fmt::format("--size takes a width and a height from {} to {}, as in 1024x768",
                                           kShortestSide, kLongestSide));
  }
  return size;
}

int Play(int argc, char** argv) {
  WindowOptions options{.title = "星星小路", .size = kDesignSize, .shrinkToFit = true};
  fs::path dataFolder;

  CLI::App command("Starpath (星星小路): English letters and words, and the numbers 1 to 10.");
  const auto setSize = [&](const std::string& text) {
    // A size that was asked for is kept as given, without shrinking.
    options.size = ParseSize(text);
    options.shrinkToFit = false;
  };
  command.add_option_function<std::string>("--size", setSize, "The window's size in pixels")
      ->type_name("WxH");
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  command.add_option("--data-dir", dataFolder, "Where to save; by default $XDG_DATA_HOME/starpath")
      ->type_name("DIR");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI::Success derives from ParseError, so it must be caught first, or --help would end as a
    // bad argument.
    return command.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "starpath: {}\n", error.what());
    return kBadUsage;
  }

  // Locals are destroyed in reverse order, so the speaker and the window go before the engine.
  DesktopActivity activity;
  Engine engine(dataFolder.empty() ? Folders::UserData("starpath") : dataFolder);
  Assets::PrepareAhead(true);
  Scenes::Load("Launch");  // Its pictures are decoded while the window opens.
  Window window(options);
  const Speaker speaker;
  engine.Run(window);
  return 0;
}

}  // namespace
}  // namespace starpath

int main(int argc, char** argv) try {
  return starpath::Play(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "starpath: {}\n", error.what());
  return 1;
}
