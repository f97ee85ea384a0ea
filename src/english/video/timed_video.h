#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace starpath {

// What a lesson or song video asks of its scene at given moments: its timing file, read into records.
//
//   {"wordName": "a", "audioPath": "a", "pauseList": [
//     {"type": "TouchApple", "msgtime": "12.3", "stoptime": "13", "audios_1": "apple", "audios_2": "",
//     "sprite": ""}]}
//
// Times are seconds from the start, with at most one decimal.

struct TimedDetail {
  std::string type;
  std::string msgtime;
  std::string stoptime;
  std::string audios_1;
  std::string audios_2;
  std::string sprite;
};

// A video's entries, in the order in which they come due. The lesson's and the song's are the same.
struct TimedTarget {
  TimedTarget() = default;
  // `para1` is the file's "wordName", which nothing keeps; `para2` its "audioPath", which every message
  // carries.
  TimedTarget(const std::string& para1, const std::string& para2, size_t count, const Json& json);

  std::string wordName;
  std::string audioPath;  // Left empty.
  std::vector<TimedDetail> pauseList;
};

using StudyDetail = TimedDetail;
using SingDetail = TimedDetail;
using StudyTarget = TimedTarget;
using SingTarget = TimedTarget;

// The records of a timing file; none, with the reason logged, when the text is empty, is not JSON, lacks a
// key or holds a time that is not a number. A video then plays without entries.
std::optional<TimedTarget> ReadTimedVideo(std::string_view text, std::string_view where);

// The video's clock, read once a frame: its playing time in whole tenths of a second, and that in seconds.
// It goes round every hour.
struct VideoClock {
  int TmpSecond = 0;
  float CurSceond = 0;
};
VideoClock ReadVideoClock(double playingSeconds);

// An entry's moment in tenths of a second; none when the text is not a number, or one too large to count.
std::optional<int> TenthsOf(std::string_view time);

// Whether the entry at `index` is due by the time that `time` picks from it: once the clock has reached its
// moment, so that a slow frame or a jump of the video delays an entry rather than losing it and every one
// behind it. The players fire one entry of each kind a frame, in list order.
bool IsDue(const TimedTarget& target, size_t index, std::string TimedDetail::*time, const VideoClock& clock);

}  // namespace starpath
