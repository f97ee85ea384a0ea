/*
 * Starts a bare window and the app in turn, eleven times each, and reports the medians of the time
 * to their first picture and of their peak memory. The clock of a run stops when the child prints
 * the line "First picture".
 */
#include "engine/base/folders.h"
#include "engine/base/process.h"
#include "measure.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

// From the start of a program to its first picture.
struct Starts {
  void Add(const std::vector<std::string>& command) {
    // Declared outside the timed lambda, so that the process is still there to be asked for its
    // peak memory once the clock has stopped.
    std::optional<ChildProcess> process;
    milliseconds.push_back(MillisecondsOf([&] {
      process.emplace(command);
      while (process->ReadLine().value() != "First picture") continue;
    }));
    mebibytes.push_back(PeakMebibytes(process->Id()));
  }

  std::vector<double> milliseconds;
  std::vector<double> mebibytes;
};

TEST(Start, TheFirstPictureComesNearlyAsSoonAsABareWindows) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/false);
  setenv("STARPATH_VERBOSE", "1", true);
  const TempFolder data;
  Starts bare, app;
  // Taking turns lets a slow spell of the machine fall on both programs rather than on one.
  for (int run = 0; run < 11; ++run) {
    bare.Add({Folders::Programs() / "starpath-bare-window"});
    app.Add({Folders::Programs() / "starpath", "--size", "1664x768", "--data-dir", data.Path()});
  }
  unsetenv("STARPATH_VERBOSE");

  Report("bare window, first picture", Median(bare.milliseconds), "ms");
  Report("app, first picture", Median(app.milliseconds), "ms");
  Report("app against bare window", Median(app.milliseconds) / Median(bare.milliseconds), "x", 2);
  Report("bare window, peak memory", Median(bare.mebibytes), "MiB");
  Report("app, peak memory at the first picture", Median(app.mebibytes), "MiB");
}

}  // namespace
}  // namespace starpath::bench
