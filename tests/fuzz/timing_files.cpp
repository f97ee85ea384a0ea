// The timing files of the lesson and song videos: each input is read as the video controllers read it, and
// its entries are then due as the clock runs through the film, which they must come in order of.

#include "english/video/timed_video.h"
#include "fuzzing.h"

using namespace starpath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TimedTarget> target = ReadTimedVideo(fuzzing::Text(data, size), "fuzz");
  if (!target) return 0;
  for (const auto time : {&TimedDetail::msgtime, &TimedDetail::stoptime}) {
    for (size_t index = 0; index < target->pauseList.size(); ++index) {
      const std::optional<int> moment = TenthsOf(target->pauseList[index].*time);
      if (!moment || *moment < 0) {
        fmt::print(stderr, "entry {} was read, but its time '{}' is none\n", index,
                   target->pauseList[index].*time);
        std::abort();
      }
      // An hour's clock reaches every entry of a film within it, and none before its moment.
      for (const double seconds : {0.0, *moment / 10.0 - 0.1, *moment / 10.0, 3599.9}) {
        const VideoClock clock = ReadVideoClock(std::max(seconds, 0.0));
        IsDue(*target, index, time, clock);
      }
    }
  }
  return 0;
}
