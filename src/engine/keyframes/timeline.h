#pragma once

#include <algorithm>

#include "engine/registry/convert.h"
#include "engine/tween/easing.h"

namespace starpath {

// What keyframes can move. Keys are relative to the rest: positions and angles add to it; scales,
// opacities and colours multiply it. The last two are switches, which jump from key to key.
enum class Animated { Position, Angle, Scale, Opacity, Color, Active, Picture };
inline EnumNames NamesOf(Animated) {
  return {"position", "angle", "scale", "opacity", "color", "active", "picture"};
}
inline bool IsSwitch(Animated property) {
  return property >= Animated::Active;
}

// The value of one property of one thing, in as many numbers as it needs. A picture is an index.
using Channel = glm::vec4;
inline Channel ToChannel(Color color) {
  return {color.r, color.g, color.b, color.a};
}
inline Color ToColor(Channel channel) {
  return {channel.x, channel.y, channel.z, channel.w};
}

// A timeline as documents write it.
struct TimelineRecord {
  struct Key {
    static void Describe(Record<Key>& r);

    float time = 0;
    Value value;                   // The picture "" stands for the one that would show without this track.
    std::optional<EaseType> ease;  // Of the way to this key; none is linear.
  };

  struct Track {
    static void Describe(Record<Track>& r);

    std::string target;
    Animated property = Animated::Position;
    std::vector<Key> keys;
    Value at;
  };

  template <class Derived>
  static Record<Derived>& DescribeTimeline(Record<Derived>& r) {
    return r.Field("length", &TimelineRecord::length).Field("tracks", &TimelineRecord::tracks);
  }

  float length = 0;
  std::vector<Track> tracks;
};

// Keyframe tracks with all their names turned into numbers. Several may move the same channel.
class Timeline {
 public:
  // Sums of steps fall a hair short of round times. Moments this close are the same.
  static constexpr float kInstant = 1e-4f;

  // Both throw ValueError for a name that they do not know.
  struct Names {
    std::function<int(const TimelineRecord::Track&)> channel;
    std::function<int(int channel, const std::string& name)> picture;
  };

  Timeline() = default;
  Timeline(const TimelineRecord& record, const Names& names);

  float Length() const { return length_; }
  bool Moves(int channel) const;
  // Lays the tracks over channels that hold their rest values. Before its first key a track has that
  // key's value, though a switch does nothing yet; after its last key it keeps that one's.
  void Apply(float time, std::span<Channel> channels) const;

 private:
  struct Key {
    float time;
    Channel value;
    std::optional<EaseType> ease;
  };

  struct Track {
    int channel;
    Animated property;
    std::vector<Key> keys;

    void Apply(float time, Channel& onto) const;
  };

  static Track Resolve(const TimelineRecord::Track& record, const Names& names);

  float length_ = 0;
  std::vector<Track> tracks_;
};

// The index of the element with that `name`, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// The same, but a ValueError says which `kind` of thing is unknown.
template <class Named>
int RequireName(const std::vector<Named>& all, const std::string& name, const std::string& kind) {
  const int index = IndexOfName(all, name);
  return index >= 0 ? index : throw ValueError("unknown " + kind + " '" + name + "'");
}

// Runs `read`; a ValueError from it gets the subject, and the place that the baker has noted in a record.
inline void ReadingRecord(const Value& at, std::string_view subject, const std::function<void()>& read) {
  ReadingPartOf(Value::Map{{std::string(kPlaceKey), at}}, subject, read);
}

}  // namespace starpath
