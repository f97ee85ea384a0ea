#pragma once

#include <string>

namespace starpath {

// The way into and through the number course: set where to go, and load the scene "Write_Loading".
struct Write_Loading {
  static inline std::string curGameName = "Main";
};

// Which digit's course the number course begins with, from 0.
struct Write_Learn {
  static inline int showNumIndex = 0;
};

}  // namespace starpath
