#pragma once

#include <functional>
#include <map>
#include <optional>

#include "bake/recipe.h"

namespace starpath::bake {

constexpr int kFramesPerSecond = 25;

// One entry of a timing file, with its moments in tenths of a second.
struct TimedEntry {
  std::string type;
  int msgTenths = 0;
  int stopTenths = 0;
  std::string audio;
  std::string audio2;
  std::string sprite;
};

// The moments of a video's description, in seconds from its start. A moment is a number, or a sound's
// start or end, or a mark, each with an offset: { from = name, edge = "start" | "end", plus = seconds }.
// Is made and used on one thread. Throws std::runtime_error.
class Timeline {
 public:
  // `seconds` tells the length of a sound by its index. It is asked only for the ends that matter.
  Timeline(const Json& timeline, std::function<double(size_t sound)> seconds);

  double At(const Json& moment);
  double Start(size_t sound) { return At(sounds_.at(sound).at("start")); }
  double End(size_t sound) { return Start(sound) + Seconds(sound); }
  const Json& Sounds() const { return sounds_; }

  // The whole video is this many frames: its length as given, or a second after whatever comes last.
  int Frames();
  double Length() { return static_cast<double>(Frames()) / kFramesPerSecond; }

  // The timing file's entries. Throws when one lies outside the video, or when the messages or the stops
  // go back in time, since the players would then wait for them for ever.
  std::vector<TimedEntry> Entries();

 private:
  double Seconds(size_t sound);
  double Resolve(const std::string& name, bool end);

  Json sounds_;
  Json timeline_;
  std::function<double(size_t)> seconds_;
  std::map<std::string, size_t> soundNames_;
  std::map<std::string, Json> marks_;
  std::map<size_t, double> lengths_;
  std::vector<std::string> resolving_;
  std::optional<int> frames_;
};

}  // namespace starpath::bake
