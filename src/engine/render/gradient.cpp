/*
 * Describes a gradient's keys and finds a colour by walking them in order.
 */
#include "engine/render/gradient.h"

namespace starpath {

void Gradient::Key::Describe(Record<Key>& r) {
  r.Field("time", &Key::time).Field("color", &Key::color);
}

void Gradient::Describe(Record<Gradient>& r) {
  r.Field("keys", &Gradient::keys);
}

Color Gradient::At(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    // Two keys at 0.5 make a hard step: 0.5 itself gets the first one's colour, and later times
    // blend from the second's.
    if (time <= to.time) {
      const float span = to.time - from.time;
      return span <= 0 ? to.color : Mix(from.color, to.color, (time - from.time) / span);
    }
  }
  return keys.back().color;
}

}  // namespace starpath
