#include "bake/picture/picture.h"

namespace starpath::bake {

Bytes MakePicture(const Recipe&) {
  throw std::runtime_error("unknown kind of picture");
}

}  // namespace starpath::bake
