#pragma once

#include "engine/render/picture.h"

namespace starpath {

// Gathers one frame as triangles, in batches that share a picture and a clip. What lies outside the clip
// is left out, and its picture is not even decoded. Knows nothing of the graphics library.
class Painter {
 public:
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  struct ColouredCorner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  struct Vertex {
    Vec2 position;  // In screen pixels.
    Vec2 uv;
    Texel color;  // With alpha multiplied in.
  };

  struct Batch {
    enum class Purpose { Paint, RaiseMask, LowerMask };

    PicturePtr picture;
    Rect clip;
    Purpose purpose;
    int maskLevel;  // Touches only the pixels that lie within this many masks.
    int first;
    int count;
    bool translucent;  // By its colours, whatever the picture is.
  };

  // Starts a new frame.
  void Begin(Vec2 screenSize);
  // From the space in which the next things are drawn to the screen.
  void SetTransform(const Affine& toScreen) { toScreen_ = toScreen; }
  const Affine& Transform() const { return toScreen_; }
  // Multiplies their colours.
  void SetTint(Color tint) { tint_ = tint; }

  bool IsVisible(const Rect& bounds) const { return !toScreen_.Bounds(bounds).Intersection(Clip()).Empty(); }

  void Quad(const PicturePtr& picture, const Rect& bounds, Color color, const Rect& uv = kWholePicture);
  // The whole picture in design pixels, with its pivot at the origin of `place`.
  void Stamp(const PicturePtr& picture, const Affine& place, Color color);
  // Triangles that share the first corner.
  void Fan(const PicturePtr& picture, std::span<const Corner> corners, Color color);

  // Triangles of three corners each, whose colours are blended across them.
  void Triangles(const PicturePtr& picture, std::span<const ColouredCorner> corners, const Rect& bounds);

  // Until the matching Pop, drawing is confined to the rectangle's bounds on the screen, or to where the
  // picture, stretched over it, is more than half opaque.
  void PushClip(const Rect& bounds);
  void PushMask(const PicturePtr& picture, const Rect& bounds);
  void Pop();

  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }
  // Of what lies just outside the clip, within half a screen: what may be seen in a moment.
  std::span<const PicturePtr> PicturesNearby() const { return nearby_; }

 private:
  struct Confinement {
    Rect clip;
    int maskLevel;
    std::optional<size_t> maskBatch;  // The batch that raised the level.
  };

  const Rect& Clip() const { return confinements_.back().clip; }
  Batch& BatchFor(const PicturePtr& picture, Batch::Purpose purpose);
  void Emit(const PicturePtr& picture, std::span<const Corner> corners, Texel color, Batch::Purpose purpose);

  Affine toScreen_;
  Vec2 reach_;
  Color tint_;
  std::vector<Confinement> confinements_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<PicturePtr> nearby_;
};

}  // namespace starpath
