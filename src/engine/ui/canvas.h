#pragma once

#include "engine/render/drawable.h"

namespace starpath {

enum class CanvasMode {
  Camera,   // Covers what the main camera sees, and is sorted among the sprites.
  Overlay,  // Covers the screen, above everything that cameras show.
  World,    // Stays as it was placed.
};

inline EnumNames NamesOf(CanvasMode) {
  return {"Camera", "Overlay", "World"};
}

// The root of images, texts and buttons. Unless it is part of the world, its rectangle is the screen in
// design pixels. One that lies below another canvas only takes its own place in the sorting order.
class Canvas : public DrawGroup {
 public:
  static void Describe(Class<Canvas>& c);

  CanvasMode mode = CanvasMode::Camera;

  bool IsOverlay() const override { return mode == CanvasMode::Overlay; }

  // For the frame loop, once the cameras have moved.
  static void FitAll();

 private:
  void OnCreate() override;
  void Fit();
};

}  // namespace starpath
