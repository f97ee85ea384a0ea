#pragma once

#include <functional>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"

namespace starpath {

// How a picture is placed. The baker writes it beside the picture, as NAME.png.json.
struct PictureLayout {
  static void Describe(Record<PictureLayout>& r);

  float density = 1;  // Texels per design pixel.
  Vec2 pivot{0.5f};
  std::vector<float> border{0, 0, 0, 0};  // Left, bottom, right and top: what does not stretch.
};

// A bitmap to draw. One that comes from a file is decoded when it is first needed, and keeps its texels
// only until they have gone to the graphics card.
class Picture : public Asset {
 public:
  static constexpr std::string_view kExtension = ".png";

  Picture() = default;
  explicit Picture(const AssetFile& file);
  explicit Picture(Bitmap bitmap, PictureLayout layout = {});

  // One opaque white texel, for plain colour.
  static const std::shared_ptr<Picture>& White();

  bool Empty() const { return texelSize_.x == 0; }
  Vec2 TexelSize() const { return texelSize_; }
  const PictureLayout& Layout() const { return layout_; }
  // In design pixels; the rectangle has the pivot at its origin.
  Vec2 Size() const { return texelSize_ / layout_.density; }
  Rect Bounds() const { return Rect::Around(Size(), layout_.pivot); }

  const Bitmap& Texels();
  // For changing texels, though not the size. The change shows in the next frame that is drawn.
  Bitmap& EditTexels();
  // For changing the texels of that area alone, which is then all that goes to the graphics card again.
  Bitmap& EditTexels(TexelArea area);

  // A picture whose texels are on the graphics card alone, such as a render texture's: the handle of its
  // texture there, which holds alpha multiplied in; 0 for every other picture.
  static std::shared_ptr<Picture> OnGraphicsCard(unsigned texture, Vec2 texelSize);
  unsigned GraphicsCardTexture() const { return graphicsCardTexture_; }

  // For the renderer. The version moves with every edit.
  int Version() const { return version_; }
  // All that the edits after that version changed; none when that may be any texel.
  std::optional<TexelArea> ChangedSince(int version) const;
  // Hands the texels to `upload`; those of a file are let go afterwards.
  void UploadTexels(const std::function<void(const Bitmap&)>& upload);
  // Has a worker decode the picture, for it is about to be seen; also once its texels have gone to the
  // graphics card and been let go there. Ready when there is nothing left to decode, or a worker has done it.
  void DecodeAhead();
  bool IsReadyToUpload() const;

 private:
  struct Decoding;

  Bitmap Decode();

  Vec2 texelSize_;
  PictureLayout layout_;
  std::optional<AssetFile> file_;
  std::shared_ptr<Decoding> decoding_;
  std::optional<Bitmap> texels_;
  int version_ = 0;
  // The areas of the latest edits, by the versions that they made, as long as each edit had one.
  static constexpr size_t kAreasKept = 16;
  std::vector<std::pair<int, TexelArea>> editedAreas_;
  unsigned graphicsCardTexture_ = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace starpath
