#include "bake/sound/sound.h"

namespace starpath::bake {

Bytes MakeSound(const Recipe&) {
  throw std::runtime_error("unknown kind of sound");
}

}  // namespace starpath::bake
