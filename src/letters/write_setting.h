#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace starpath {

// What a writing scene, its letter controllers and their stroke tracers share. The scene sets it when it
// starts and before each letter; the others only read it.
class GameWriteSetting : public Component {
 public:
  static void Describe(Class<GameWriteSetting>& c);

  static inline int BiShunNum = 0;                      // Strokes of the letter being written.
  static inline std::vector<char> ShowWord;             // The letters to write, in order.
  static inline std::map<std::string, int> BiShunList;  // Segments of each stroke, by its number.
  static inline std::map<std::string, ObjectRef> AlphaList;
  static inline Ref<ParticleSystem> Sparkles;  // Follows the finger.
  static inline int WordIndex = 0;             // Of the letter being written, in ShowWord.
  static inline int WriteType = 0;
  static inline const float WriteTimeOffset = 0.5f;  // Before the first stroke takes a touch.
};

}  // namespace starpath
