/*
 * Converts between encoded pictures and texels in memory, and does the arithmetic on rectangles of
 * texels. Decode goes through Measure first, so format and size are checked before any texels are
 * allocated. The codec's rows run from the top down and a bitmap's from the bottom up, so decoding
 * and encoding both turn them over.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace starpath {
namespace {

constexpr int kChannels = sizeof(Texel);
constexpr int kLongestSide = 8192;

const stbi_uc* Raw(std::string_view bytes) {
  return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

TexelArea TexelArea::Within(int fullWidth, int fullHeight) const {
  const int left = std::clamp(x, 0, fullWidth), bottom = std::clamp(y, 0, fullHeight);
  // Clamping from `left` rather than 0 keeps the width from going negative. With x = -2, width = 5
  // and fullWidth = 10, the result spans 0 to 3; an area wholly outside comes out empty.
  const int right = std::clamp(x + width, left, fullWidth);
  const int top = std::clamp(y + height, bottom, fullHeight);
  return {left, bottom, right - left, top - bottom};
}

TexelArea TexelArea::Joined(const TexelArea& other) const {
  // An empty area still has a position, which would stretch the result if it were joined like the
  // others.
  if (other.Empty()) return *this;
  if (Empty()) return other;
  const int left = std::min(x, other.x), bottom = std::min(y, other.y);
  const int right = std::max(x + width, other.x + other.width);
  const int top = std::max(y + height, other.y + other.height);
  return {left, bottom, right - left, top - bottom};
}

Bitmap Bitmap::Measure(std::string_view encoded) {
  // The decoder knows more formats, but pictures come from the network too and we need only these.
  const bool known = encoded.starts_with("\x89PNG") || encoded.starts_with("\xff\xd8");
  Bitmap size;
  if (!known || !stbi_info_from_memory(Raw(encoded), encoded.size(), &size.width, &size.height, nullptr)) {
    throw std::runtime_error("it is not a picture");
  }
  // A side of exactly 8192 passes, so the decoded texels take at most 256 MiB.
  if (size.width > kLongestSide || size.height > kLongestSide) throw std::runtime_error("it is too large");
  return size;
}

Bitmap Bitmap::Decode(std::string_view encoded) {
  Bitmap bitmap = Measure(encoded);
  // Frees the decoder's rows on every way out, also when the resize throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(Raw(encoded), encoded.size(), &bitmap.width, &bitmap.height, nullptr, kChannels),
      stbi_image_free);
  if (!rows) throw std::runtime_error("its texels cannot be decoded");
  bitmap.texels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  const size_t stride = bitmap.width * kChannels;
  for (int y = 0; y < bitmap.height; ++y) {
    // With a height of 3, decoded row 0 lands at y = 2. Copying whole rows relies on Texel being
    // four bytes in the order r, g, b, a.
    std::memcpy(&bitmap.At(0, bitmap.height - 1 - y), rows.get() + y * stride, stride);
  }
  return bitmap;
}

Bytes Bitmap::EncodePng() const {
  Bytes png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<Bytes*>(out)->append(static_cast<const char*>(data), size);
  };
  // Starts at the top row and steps backwards through memory by a negative stride. Emptiness is
  // tested first, as there would be no texel to point at.
  if (texels.empty() || !stbi_write_png_to_func(append, &png, width, height, kChannels, &At(0, height - 1),
                                                -width * kChannels)) {
    throw std::runtime_error("The picture cannot be encoded");
  }
  return png;
}

}  // namespace starpath
