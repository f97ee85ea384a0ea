#pragma once

#include "engine/render/picture.h"

namespace starpath {

// A picture that lives on the graphics card and is drawn into there, by blits, rather than loaded. It shows
// wherever a picture can, as Picture(). Main thread only, while a Renderer exists; it starts transparent.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  ~RenderTexture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  TexelArea Whole() const { return {0, 0, width_, height_}; }
  const PicturePtr& Picture() const { return picture_; }

  void Clear(Color color = {0, 0, 0, 0});
  // With alpha not multiplied in, as a bitmap holds it. The area is cut to the texture.
  Bitmap Read(TexelArea area) const;
  Bitmap Read() const { return Read(Whole()); }
  // Replaces the texels of the area with those of the bitmap, which is as large as the area.
  void Write(TexelArea area, const Bitmap& texels);

  // For blits.
  unsigned Framebuffer() const { return framebuffer_; }
  unsigned Texture() const { return texture_; }
  // A texture as large as this one, into which a blit copies what it is about to read of this one.
  unsigned Scratch();

 private:
  int width_, height_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned scratch_ = 0;
  PicturePtr picture_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace starpath
