#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace starpath {

// Draws the scene with OpenGL ES 3, into a window that must outlive it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  void Draw();
  // Draw only hands the work over; this returns when it is done.
  void WaitUntilDrawn() const;
  // What the last Draw drew; call it before the window presents.
  Bitmap ReadScreen() const;
  // Pictures now on the graphics card.
  int TextureCount() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace starpath
