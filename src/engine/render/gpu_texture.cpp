#include "engine/render/gpu_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace starpath {
namespace {

std::vector<std::function<void()>>& Enders() {
  static std::vector<std::function<void()>> enders;
  return enders;
}

std::function<void()>& Opener() {
  static std::function<void()> opener;
  return opener;
}

bool& Open() {
  static bool open = false;
  return open;
}

}  // namespace

void OnGraphicsCardNeeded(std::function<void()> open) {
  Opener() = std::move(open);
}

void NeedGraphicsCard() {
  if (Opener()) Opener()();
}

void AtGraphicsCardEnd(std::function<void()> letGo) {
  Enders().push_back(std::move(letGo));
}

void BeginGraphicsCard() {
  Open() = true;
}

void EndGraphicsCard() {
  for (const auto& letGo : std::exchange(Enders(), {})) letGo();
  Open() = false;
}

bool GraphicsCardIsOpen() {
  return Open();
}

GpuTexture::GpuTexture() {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
}

GpuTexture::~GpuTexture() {
  glDeleteTextures(1, &id_);
}

void GpuTexture::Bind(Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, id_);
  const int uploaded = std::exchange(version_, picture.Version());
  if (uploaded == picture.Version()) return;
  const std::optional<TexelArea> changed = picture.ChangedSince(uploaded);
  if (changed && picture.TexelSize() == Vec2(width_, height_)) return UploadArea(picture.Texels(), *changed);
  picture.UploadTexels([this](const Bitmap& texels) { Upload(texels); });
}

// With alpha multiplied in, filtering draws no dark seams round a shape. An opaque picture, such as each
// of a film's, goes up as it is.
void GpuTexture::Upload(const Bitmap& texels) {
  if (texels.texels.empty()) {
    opaque_ = false;
    return Store(Bitmap(1, 1));
  }
  opaque_ = std::ranges::all_of(texels.texels, [](const Texel& texel) { return texel.a == 255; });
  if (opaque_) return Store(texels);
  Bitmap premultiplied = texels;
  for (Texel& texel : premultiplied.texels) {
    for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = (*channel * texel.a + 127) / 255;
  }
  Store(premultiplied);
}

float GpuTexture::TexelsToSend(const Picture& picture) const {
  if (IsCurrent(picture)) return 0;
  const std::optional<TexelArea> changed = picture.ChangedSince(version_);
  if (changed && picture.TexelSize() == Vec2(width_, height_))
    return static_cast<float>(changed->width) * static_cast<float>(changed->height);
  return picture.TexelSize().x * picture.TexelSize().y;
}

// What an edit of a few texels changed, such as a stroke of a finger, rather than the whole picture again.
void GpuTexture::UploadArea(const Bitmap& texels, TexelArea area) {
  if (area.Empty()) return;
  Bitmap premultiplied(area.width, area.height);
  bool opaque = true;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      Texel texel = texels.At(area.x + x, area.y + y);
      opaque = opaque && texel.a == 255;
      for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = (*channel * texel.a + 127) / 255;
      premultiplied.At(x, y) = texel;
    }
  }
  // A texture that was opaque has no premultiplied texels to lose; one that was not stays so, which only
  // costs blending.
  opaque_ = opaque_ && opaque;
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.texels.data());
}

// Into the storage that the texture has, when the size is the same.
void GpuTexture::Store(const Bitmap& bitmap) {
  if (bitmap.width == width_ && bitmap.height == height_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.texels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.texels.data());
    width_ = bitmap.width;
    height_ = bitmap.height;
  }
  bytes_ = bitmap.texels.size() * sizeof(Texel);
}

}  // namespace starpath
