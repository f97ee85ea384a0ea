/*
 * A RenderTexture owns a texture and a framebuffer that draws into it. Its texels are
 * premultiplied: Clear and Write multiply alpha in, and Read divides it out again. Clear and Read
 * bind the framebuffer through Bound, so they can run between other drawing without losing its
 * target.
 */
#include "engine/paint/render_texture.h"

#include "engine/render/gpu_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace starpath {
namespace {

// Leaves the new texture bound on the active unit, and its texels undefined until something is
// drawn or copied in.
unsigned MakeTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL's default minifying filter wants mipmaps. There are none here, so without this the texture
  // would be incomplete and could not be sampled.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return texture;
}

// Binds the framebuffer for as long as this lives, and then the one that was bound before.
class Bound {
 public:
  explicit Bound(unsigned framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  Bound(const Bound&) = delete;
  ~Bound() { glBindFramebuffer(GL_FRAMEBUFFER, previous_); }

 private:
  GLint previous_ = 0;
};

// The first texture may come before the first frame.
unsigned NewTexture(int width, int height) {
  NeedGraphicsCard();
  return MakeTexture(width, height);
}

}  // namespace

// Members are set in the order the class declares them, so the texture is made with sizes already
// raised to at least 1.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), texture_(NewTexture(width_, height_)) {
  glGenFramebuffers(1, &framebuffer_);
  const Bound bound(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics card cannot draw into a texture (" + std::to_string(status) + ")");
  }
  picture_ = Picture::OnGraphicsCard(texture_, Vec2(width_, height_));
  // Fresh storage holds undefined texels; this makes it transparent.
  Clear();
}

// What outlives the Renderer, as a scene may in the app, has nothing left to let go of.
RenderTexture::~RenderTexture() {
  if (!GraphicsCardIsOpen()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  if (scratch_ != 0) glDeleteTextures(1, &scratch_);
}

void RenderTexture::Clear(Color color) {
  const Bound bound(framebuffer_);
  // glClear obeys the scissor, which would leave the rest uncleared. The test stays off
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap RenderTexture::Read(TexelArea area) const {
  area = area.Within(width_, height_);
  Bitmap texels(area.width, area.height);
  // An area wholly outside the texture is cut to nothing and gives an empty bitmap.
  if (texels.texels.empty()) return texels;
  const Bound bound(framebuffer_);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.texels.data());
  for (Texel& texel : texels.texels) {
    // Alpha 0 would divide by zero, and alpha 255 changes nothing.
    if (texel.a == 0 || texel.a == 255) continue;
    // Rounds to the nearest: 64 stored at alpha 128 gives (16320 + 64) / 128 = 128. The cap serves
    // channels brighter than their alpha, which a shader may leave.
    for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) {
      *channel = std::min(255, (*channel * 255 + texel.a / 2) / texel.a);
    }
  }
  return texels;
}

// Unlike Read this does not cut the area, so the caller must keep it inside the texture; GL
// refuses an upload that reaches beyond.
void RenderTexture::Write(TexelArea area, const Bitmap& texels) {
  if (area.width != texels.width || area.height != texels.height) {
    throw std::invalid_argument("The texels are not as large as the area");
  }
  Bitmap premultiplied = texels;
  for (Texel& texel : premultiplied.texels) {
    // 200 at alpha 128 is stored as 25727 / 255 = 100. Read turns that into 199, so a round trip
    // may be slightly off, more so at low alpha.
    for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = (*channel * texel.a + 127) / 255;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.texels.data());
}

// Made at the first call and kept as long as this texture, so targets that never read themselves
// don't pay for a second one.
unsigned RenderTexture::Scratch() {
  if (scratch_ == 0) scratch_ = MakeTexture(width_, height_);
  return scratch_;
}

}  // namespace starpath
