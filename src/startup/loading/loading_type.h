#pragma once

#include "engine/registry/convert.h"

namespace starpath {

// How a load is presented: by the scene "Loading", plain or with a module's intro, or behind an overlay.
enum class LoadingType {
  Loading1,
  LoadingRecognize,
  LoadingCreator,
  LoadingDraw,
  LoadingGame,
  LoadingExam,
  TransitionLearn,
};

inline EnumNames NamesOf(LoadingType) {
  return {"Loading1",    "LoadingRecognize", "LoadingCreator", "LoadingDraw",
          "LoadingGame", "LoadingExam",      "TransitionLearn"};
}

}  // namespace starpath
