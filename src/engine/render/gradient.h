#pragma once

#include <vector>

#include "engine/registry/convert.h"

namespace starpath {

// Colours along a length from 0 to 1, blended between its keys. Without keys it is white; before the first
// key and after the last, it is that key's colour.
struct Gradient {
  struct Key {
    static void Describe(Record<Key>& r);

    float time = 0;
    Color color;
    bool operator==(const Key&) const = default;
  };

  static void Describe(Record<Gradient>& r);
  static Gradient Plain(Color color) { return {{{0, color}}}; }

  Color At(float time) const;
  // The first key's colour: what the gradient is called by, in a palette.
  Color First() const { return keys.empty() ? Color{} : keys.front().color; }

  std::vector<Key> keys;  // By time.
  bool operator==(const Gradient&) const = default;
};

}  // namespace starpath
