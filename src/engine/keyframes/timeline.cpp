/*
 * Resolves keyed tracks once, at construction, and then applies them to channels at any given
 * time. Apply builds on what the channels already hold: switches replace it, other properties add
 * to it or multiply it. Callers therefore have to fill in the starting values first.
 */
#include "engine/keyframes/timeline.h"

namespace starpath {
namespace {

// A switch key with this in `x` leaves the channel as it was.
constexpr float kLetGo = -1;

Channel ReadChannel(const Value& value, Animated property, int channel, const Timeline::Names& names) {
  switch (property) {
    case Animated::Position:
      return {FromValue<Vec2>(value), 0, 0};
    case Animated::Scale:
      return {FromValue<Vec2>(value), 1, 1};
    case Animated::Angle:
    case Animated::Opacity:
      return {FromValue<float>(value), 0, 0, 0};
    case Animated::Color:
      return ToChannel(FromValue<Color>(value));
    case Animated::Active:
      return Channel(FromValue<bool>(value));
    case Animated::Picture:
      const auto name = FromValue<std::string>(value);
      return Channel(name.empty() ? kLetGo : names.picture(channel, name));
  }
  return {};
}

}  // namespace

void TimelineRecord::Key::Describe(Record<Key>& r) {
  r.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease);
}

void TimelineRecord::Track::Describe(Record<Track>& r) {
  r.Field("target", &Track::target).Field("property", &Track::property).Field("keys", &Track::keys);
  r.Field("at", &Track::at);
}

Timeline::Timeline(const TimelineRecord& record, const Names& names) : length_(record.length) {
  if (length_ < 0) throw ValueError("the length is negative");
  for (const TimelineRecord::Track& track : record.tracks) {
    ReadingRecord(track.at, NamesOf(track.property)[static_cast<int>(track.property)],
                  [&] { tracks_.push_back(Resolve(track, names)); });
  }
}

Timeline::Track Timeline::Resolve(const TimelineRecord::Track& record, const Names& names) {
  // Apply needs both: it reads a key without checking for an empty list, and its binary search
  // needs sorted times. Equal times are allowed and make a jump, since the later key wins.
  if (record.keys.empty() || !std::ranges::is_sorted(record.keys, {}, &TimelineRecord::Key::time)) {
    throw ValueError("a track needs keys, in the order of their times");
  }
  Track track{names.channel(record), record.property, {}};
  for (const TimelineRecord::Key& key : record.keys) {
    track.keys.push_back({key.time, ReadChannel(key.value, track.property, track.channel, names), key.ease});
  }
  return track;
}

bool Timeline::Moves(int channel) const {
  return std::ranges::count(tracks_, channel, &Track::channel) > 0;
}

void Timeline::Apply(float time, std::span<Channel> channels) const {
  for (const Track& track : tracks_) track.Apply(time, channels[track.channel]);
}

void Timeline::Track::Apply(float time, Channel& onto) const {
  const auto next = std::ranges::upper_bound(keys, time + kInstant, {}, &Key::time);
  const bool begun = next != keys.begin();
  const Key& last = begun ? next[-1] : *next;
  if (IsSwitch(property)) {
    // Before its first key a switch changes nothing, whereas the other properties already take the
    // first key's value.
    if (begun && last.value.x != kLetGo) onto = last.value;
    return;
  }
  Channel value = last.value;
  if (begun && next != keys.end()) {
    // Keys at 1 and 3 with values 10 and 20 give, at 1.5, a way of 0.25 and without easing 12.5.
    // `next` lies strictly after `last`, so the divisor is not zero; the clamp covers a key
    // reached early through kInstant.
    const float way = std::max(0.0f, (time - last.time) / (next->time - last.time));
    value += (next->value - value) * (next->ease ? Ease(*next->ease, way) : way);
  }
  // Depends on the enum's order: properties up to Angle are added, later ones multiplied.
  onto = property <= Animated::Angle ? onto + value : onto * value;
}

}  // namespace starpath
