#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "net/records/level_type.h"

namespace starpath {

// A row or a column of the level popup's entries for some modules of the level being played, for a scene that
// leads on to them: a letter's recognising leads to its lesson and its song. An entry fetches its module's
// pack when it is missing, with its progress, and opens the module.
class ModuleEntries : public Component {
 public:
  static void Describe(Class<ModuleEntries>& c);

  static constexpr Vec2 kStep{170, 0};
  static constexpr float kScale = 0.6f;

  std::vector<LevelType> modules;
  Vec2 step = kStep;  // From one entry to the next, about the object's place.
  float scale = kScale;

 private:
  void OnStart() override;
};

}  // namespace starpath
