#pragma once

#include <memory>

#include "engine/base/math.h"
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
  // How long the last Draw took to sort and batch what it drew, leaving out the drawing itself.
  double LastPaintingMilliseconds() const;
  // What the last Draw drew; call it before the window presents.
  Bitmap ReadScreen() const;
  // The one that draws the window, opened if need be; none without one.
  static Renderer* Current();
  // Draws the frame as it stands, at the end of its step, and reads an area of it, in pixels of the screen
  // from the lower left; the part of the area that lies off the screen is left out.
  Bitmap ReadFrame(Rect area);
  // Pictures now on the graphics card.
  int TextureCount() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace starpath
