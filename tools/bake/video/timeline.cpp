/*
 * Works out when things happen in a video, in seconds, and from that its frames and the tenths at
 * which its entries start and stop. A moment is a number or an offset from a sound or mark, which
 * may itself hang on another, so At and Resolve call each other until they reach a number. Sound
 * lengths are asked for only when needed, and kept, as is the number of frames.
 */
#include "bake/video/timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace starpath::bake {
namespace {

// What is left to see after the last thing that happens, when no length is given.
constexpr double kTailSeconds = 1;
// Times that come from sums of seconds are compared with this much slack.
constexpr double kSlack = 1e-6;

// The players read their clock in tenths of a second, so a moment is put off to the next tenth: whatever
// it follows has then begun or ended.
int Tenths(double seconds) {
  // 2.31 s becomes 24 tenths. Without the slack, 0.1 + 0.2 s would become 4 instead of 3, as the
  // sum lies a hair above 0.3.
  return static_cast<int>(std::ceil(seconds * 10 - kSlack));
}

}  // namespace

Timeline::Timeline(const Json& timeline, std::function<double(size_t)> seconds)
    : sounds_(timeline.at("sounds")), timeline_(timeline), seconds_(std::move(seconds)) {
  // The callback knows sounds by their position in the list, so names are mapped to indices. When
  // a name occurs twice, the later one counts.
  for (size_t i = 0; i < sounds_.size(); ++i) soundNames_[sounds_[i].at("name")] = i;
  for (const Json& mark : timeline.at("marks")) marks_[mark.at("name")] = mark.at("at");
}

double Timeline::Seconds(size_t sound) {
  if (!lengths_.contains(sound)) lengths_[sound] = seconds_(sound);
  return lengths_[sound];
}

// `resolving_` holds the names now being worked out, outermost first. If mark a hangs on b and b
// on a, the second visit to a throws and reports "a < b < a". A sound takes precedence over a mark
// of the same name, and for a mark `end` makes no difference.
double Timeline::Resolve(const std::string& name, bool end) {
  if (std::ranges::find(resolving_, name) != resolving_.end()) {
    resolving_.push_back(name);
    throw std::runtime_error(
        fmt::format("the moments {} depend on themselves", fmt::join(resolving_, " < ")));
  }
  resolving_.push_back(name);
  double seconds = 0;
  if (const auto sound = soundNames_.find(name); sound != soundNames_.end()) {
    seconds = end ? End(sound->second) : Start(sound->second);
  } else if (const auto mark = marks_.find(name); mark != marks_.end()) {
    seconds = At(mark->second);
  } else {
    throw std::runtime_error(fmt::format("there is no sound or mark '{}'", name));
  }
  resolving_.pop_back();
  return seconds;
}

// If a sound ends at 2 s, its edge "end" plus 0.5 is 2.5. Every edge other than "end" means the
// start.
double Timeline::At(const Json& moment) {
  if (moment.is_number()) return moment;
  const double seconds =
      Resolve(moment.at("from"), moment.at("edge") == "end") + moment.at("plus").get<double>();
  if (seconds < -kSlack) {
    throw std::runtime_error(fmt::format("the moment {}{:+} lies before the start",
                                         moment.at("from").get<std::string>(),
                                         moment.at("plus").get<double>()));
  }
  // A result that rounding has put just below zero becomes the start itself.
  return std::max(0.0, seconds);
}

int Timeline::Frames() {
  if (frames_) return *frames_;
  double length = 0;
  if (timeline_.contains("length")) {
    // A given length is taken as it is, without the tail, even if something happens later; Entries
    // then throws for an entry that lies beyond it.
    length = At(timeline_.at("length"));
  } else {
    for (size_t i = 0; i < sounds_.size(); ++i) length = std::max(length, End(i));
    for (const auto& [name, at] : marks_) length = std::max(length, At(at));
    for (const Json& key : timeline_.at("keys")) length = std::max(length, At(key));
    for (const Json& entry : timeline_.at("entries")) {
      length = std::max({length, At(entry.at("msg")), At(entry.at("stop"))});
    }
    length += kTailSeconds;
  }
  // Rounds up, so that a frame begun is a whole frame; the slack keeps a rounding error from
  // adding one more.
  frames_ = static_cast<int>(std::ceil(length * kFramesPerSecond - kSlack));
  if (*frames_ < 1) throw std::runtime_error("the video is empty");
  return *frames_;
}

std::vector<TimedEntry> Timeline::Entries() {
  std::vector<TimedEntry> entries;
  // The last tenth that a frame of the video shows.
  const int lastTenth = (Frames() - 1) * 10 / kFramesPerSecond;
  for (const Json& entry : timeline_.at("entries")) {
    const TimedEntry& timed = entries.emplace_back(
        TimedEntry{entry.at("type").get<std::string>(), Tenths(At(entry.at("msg"))),
                   Tenths(At(entry.at("stop"))), entry.at("audio").get<std::string>(),
                   entry.at("audio2").get<std::string>(), entry.at("sprite").get<std::string>()});
    for (const int tenths : {timed.msgTenths, timed.stopTenths}) {
      if (tenths > lastTenth) {
        throw std::runtime_error(
            fmt::format("the entry '{}' at {:.1f} s lies beyond the end of the video at {:.2f} s", timed.type,
                        tenths / 10.0, Length()));
      }
    }
    if (entries.size() < 2) continue;
    const TimedEntry& before = entries[entries.size() - 2];
    // Starts and stops must each be in list order. They are compared after rounding, so two
    // moments put off to the same tenth count as equal and pass.
    if (timed.msgTenths < before.msgTenths || timed.stopTenths < before.stopTenths) {
      throw std::runtime_error(
          fmt::format("the entry '{}' comes before '{}', which is listed first", timed.type, before.type));
    }
  }
  return entries;
}

}  // namespace starpath::bake
