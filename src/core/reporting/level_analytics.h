#pragma once

#include <string>

namespace starpath {

// The moments of a level that could be measured. The app measures none of them.
namespace LevelAnalytics {

inline void StartLevel(const std::string& /*level*/) {}
inline void FinishLevel(const std::string& /*level*/) {}
inline void FailLevel(const std::string& /*level*/) {}

}  // namespace LevelAnalytics
}  // namespace starpath
