#pragma once

#include <cstddef>
#include <functional>

#include "engine/render/picture.h"

namespace starpath {

// A picture's copy on the graphics card, with alpha multiplied in. Main thread only, while a Renderer exists.
class GpuTexture {
 public:
  GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  ~GpuTexture();

  // Binds it to the active unit, sending the picture's texels first when they have changed.
  void Bind(Picture& picture);

  bool IsOpaque() const { return opaque_; }
  bool IsCurrent(const Picture& picture) const { return version_ == picture.Version(); }
  // How many texels the next Bind sends.
  float TexelsToSend(const Picture& picture) const;
  size_t Bytes() const { return bytes_; }

  int lastUsed = 0;  // The frame.

 private:
  void Upload(const Bitmap& texels);
  void UploadArea(const Bitmap& texels, TexelArea area);
  void Store(const Bitmap& bitmap);

  unsigned id_ = 0;
  int width_ = 0, height_ = 0;
  size_t bytes_ = 0;
  int version_ = -1;
  bool opaque_ = false;
};

// Who opens the graphics card when something is to be drawn into a texture before any frame: a test that
// draws only when it looks opens its window late. In the app the window is always open.
void OnGraphicsCardNeeded(std::function<void()> open);
void NeedGraphicsCard();

// Has what else keeps things on the graphics card let go of them when the Renderer ends, while it still can.
void AtGraphicsCardEnd(std::function<void()> letGo);
// For the Renderer, as it begins and ends.
void BeginGraphicsCard();
void EndGraphicsCard();
// Whether the graphics card can still be told to let go of something: not once the Renderer has ended.
bool GraphicsCardIsOpen();

}  // namespace starpath
