#pragma once

#include <string>
#include <vector>

namespace starpath::bake {

// One property of a layer over time, such as its x or its opacity. Before its first key it holds the first
// value, after the last the last; between two keys it goes from one value to the next, smoothly (easing
// in and out) or at an even pace. Two keys at the same moment make a jump.
class Motion {
 public:
  explicit Motion(double rest) : rest_(rest) {}

  // Keys come in the order of their moments.
  void Add(double seconds, double value, bool linear);

  double At(double seconds) const;
  bool IsStill() const;
  // The same as At(t), as an expression that ffmpeg's filters evaluate for each frame.
  std::string Expression() const;

 private:
  struct Key {
    double seconds;
    double value;
    bool linear;
  };

  double rest_;
  std::vector<Key> keys_;
};

}  // namespace starpath::bake
