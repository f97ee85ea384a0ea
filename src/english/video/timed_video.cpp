/*
 * Turns a video's timing file into records and decides when an entry is due. The file is checked
 * as a whole before a record is built, so one bad entry refuses it all with a logged reason. A
 * player then turns its playing time into a clock each frame and compares it with the entry at its
 * own index, both in whole tenths of a second.
 */
#include "english/video/timed_video.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "core/app/data_converter.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

// Each key must be there and not null, but an empty text passes, as for an entry without a second
// sound.
constexpr auto kEntryKeys = {"type", "msgtime", "stoptime", "audios_1", "audios_2", "sprite"};
constexpr int kTenthsPerSecond = 10;
constexpr double kMillisecondsPerSecond = 1000;

TimedDetail DetailOf(const Json& entry) {
  // The entry must have passed FaultOf, because at() throws on a missing key.
  return {.type = DataConverter::ToString(entry.at("type")),
          .msgtime = DataConverter::ToString(entry.at("msgtime")),
          .stoptime = DataConverter::ToString(entry.at("stoptime")),
          .audios_1 = DataConverter::ToString(entry.at("audios_1")),
          .audios_2 = DataConverter::ToString(entry.at("audios_2")),
          .sprite = DataConverter::ToString(entry.at("sprite"))};
}

// Why the file cannot be used; empty when it can.
std::string FaultOf(const Json& file) {
  if (!file.is_object()) return "it is not an object";
  for (const char* key : {"wordName", "audioPath", "pauseList"}) {
    // The presence check comes first, since reading a missing key from a constant object with []
    // is not allowed.
    if (!file.contains(key) || file[key].is_null()) return fmt::format("it has no \"{}\"", key);
  }
  if (!file["pauseList"].is_array()) return "its \"pauseList\" is not a list";
  size_t index = 0;
  for (const Json& entry : file["pauseList"]) {
    if (!entry.is_object()) return fmt::format("entry {} is not an object", index);
    for (const char* key : kEntryKeys) {
      if (!entry.contains(key) || entry[key].is_null())
        return fmt::format("entry {} has no \"{}\"", index, key);
    }
    // Both times are checked for each entry, so a file with a bad stop time is refused even for a
    // player that uses no stop times.
    for (const char* key : {"msgtime", "stoptime"}) {
      if (!TenthsOf(DataConverter::ToString(entry[key]))) {
        return fmt::format("entry {} has a {} that is not a number of seconds", index, key);
      }
    }
    ++index;
  }
  return {};
}

}  // namespace

TimedTarget::TimedTarget(const std::string& /*para1*/, const std::string& para2, size_t count,
                         const Json& json)
    : wordName(para2) {
  for (size_t index = 0; index < count && index < json.size(); ++index)
    pauseList.push_back(DetailOf(json[index]));
}

std::optional<TimedTarget> ReadTimedVideo(std::string_view text, std::string_view where) {
  // The caller passes empty text when it could not load the file, hence the wording of the
  // message.
  if (text.empty()) {
    Log::Error("There is no timing file {}, so the video plays without its moments", where);
    return std::nullopt;
  }
  // The last argument turns exceptions off; broken text comes back as a discarded value instead.
  const Json file = Json::parse(text, nullptr, false);
  if (file.is_discarded()) {
    Log::Error("The timing file {} is not JSON, so the video plays without its moments", where);
    return std::nullopt;
  }
  if (const std::string fault = FaultOf(file); !fault.empty()) {
    Log::Error("The timing file {} cannot be used: {}; the video plays without its moments", where, fault);
    return std::nullopt;
  }
  const Json& list = file["pauseList"];
  return TimedTarget(DataConverter::ToString(file["wordName"]), DataConverter::ToString(file["audioPath"]),
                     list.size(), list);
}

VideoClock ReadVideoClock(double playingSeconds) {
  using namespace std::chrono;
  // The time is rounded to a tenth of a millisecond and then cut down, not rounded, to whole
  // tenths of a second: 12.3456 seconds becomes 12345 milliseconds, then 123 tenths and 12.3
  // seconds. An entry at 12.4 is therefore not due yet.
  const float shown = std::stof(fmt::format("{:.1f}", playingSeconds * kMillisecondsPerSecond));
  const milliseconds played(static_cast<int64_t>(shown));
  const auto withinTheHour = played % hours(1);
  const int tenths = static_cast<int>(withinTheHour.count() / (kMillisecondsPerSecond / kTenthsPerSecond));
  return {.TmpSecond = tenths, .CurSceond = static_cast<float>(tenths) / kTenthsPerSecond};
}

std::optional<int> TenthsOf(std::string_view time) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), seconds);
  // The whole text must be used up, so "12.3s" is refused. from_chars also accepts "inf" and
  // "nan", which the finite check turns away. What remains is rounded: "12.3" gives 123 and
  // "12.37" gives 124.
  if (error != std::errc() || end != time.data() + time.size() || !std::isfinite(seconds) || seconds < 0) {
    return std::nullopt;
  }
  // Beyond that the tenths would wrap round to a moment early in the film, or before it.
  const double tenths = std::round(seconds * kTenthsPerSecond);
  if (tenths > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(tenths);
}

bool IsDue(const TimedTarget& target, size_t index, std::string TimedDetail::*time, const VideoClock& clock) {
  if (index >= target.pauseList.size()) return false;
  const std::optional<int> moment = TenthsOf(target.pauseList[index].*time);
  // An entry at "12.3" is due at 123 and at each later tenth, so the caller must move its index on
  // after firing or the entry fires again every frame.
  return moment && *moment <= clock.TmpSecond;
}

}  // namespace starpath
