/*
 * Collects triangles in screen pixels and groups them into batches, each a run of the vertex list
 * with one picture, clip and mask level. Shapes go through the current transform and tint, and
 * painted ones whose bounds miss the clip are left out. Begin must come first, as it puts the
 * whole screen at the bottom of the confinement stack, whose last entry every draw and push reads.
 * Each push needs its own Pop, in reverse order.
 */
#include "engine/render/painter.h"

#include <array>

namespace starpath {
namespace {

using Purpose = Painter::Batch::Purpose;

Texel Premultiplied(Color color) {
  const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
  const auto scaled = [alpha](float channel) {
    // Adding a half rounds to the nearest step: white at alpha 0.5 becomes 128 in all four
    // channels.
    return static_cast<uint8_t>(glm::clamp(channel, 0.0f, 1.0f) * alpha * 255 + 0.5f);
  };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

std::array<Painter::Corner, 4> CornersOf(const Rect& bounds, const Rect& uv) {
  return {{{bounds.min, uv.min},
           {{bounds.max.x, bounds.min.y}, {uv.max.x, uv.min.y}},
           {bounds.max, uv.max},
           {{bounds.min.x, bounds.max.y}, {uv.min.x, uv.max.y}}}};
}

}  // namespace

void Painter::Begin(Vec2 screenSize) {
  // The transform and tint are not reset here; they carry over until set again.
  confinements_ = {{{{}, screenSize}, 0, {}}};
  vertices_.clear();
  batches_.clear();
  nearby_.clear();
  reach_ = screenSize / 2.0f;
}

void Painter::Quad(const PicturePtr& picture, const Rect& bounds, Color color, const Rect& uv) {
  Fan(picture, CornersOf(bounds, uv), color);
}

void Painter::Stamp(const PicturePtr& picture, const Affine& place, Color color) {
  if (!picture) return;
  auto corners = CornersOf(picture->Bounds(), kWholePicture);
  for (Corner& corner : corners) corner.position = place(corner.position);
  Fan(picture, corners, color);
}

void Painter::Fan(const PicturePtr& picture, std::span<const Corner> corners, Color color) {
  const Texel tint = Premultiplied(color * tint_);
  if (!picture || picture->Empty() || tint.a == 0 || corners.size() < 3) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  const Rect onScreen = toScreen_.Bounds(bounds);
  if (!onScreen.Intersection(Clip()).Empty()) return Emit(picture, corners, tint, Purpose::Paint);
  // On a screen of 800 by 600, this reaches 400 pixels past the clip at each side and 300 above
  // and below.
  const Rect near{Clip().min - reach_, Clip().max + reach_};
  if (!Clip().Empty() && !onScreen.Intersection(near).Empty() &&
      (nearby_.empty() || nearby_.back() != picture)) {
    // Only a repeat right after itself is skipped, so a picture can be listed more than once.
    nearby_.push_back(picture);
  }
}

void Painter::Triangles(const PicturePtr& picture, std::span<const ColouredCorner> corners,
                        const Rect& bounds) {
  if (!picture || picture->Empty() || corners.size() < 3 || !IsVisible(bounds)) return;
  Batch& batch = BatchFor(picture, Purpose::Paint);
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    for (size_t k = i; k < i + 3; ++k) {
      const Texel color = Premultiplied(corners[k].color * tint_);
      vertices_.push_back({toScreen_(corners[k].position), corners[k].uv, color});
      batch.translucent |= color.a < 255;
    }
  }
  batch.count = static_cast<int>(vertices_.size()) - batch.first;
}

Painter::Batch& Painter::BatchFor(const PicturePtr& picture, Purpose purpose) {
  const int level = confinements_.back().maskLevel;
  const auto continues = [&](const Batch& last) {
    // Mask batches are never continued, because Pop draws exactly the vertices of one mask again.
    return purpose == Purpose::Paint && last.purpose == purpose && last.picture == picture &&
           last.clip == Clip() && last.maskLevel == level;
  };
  if (batches_.empty() || !continues(batches_.back())) {
    batches_.push_back({picture, Clip(), purpose, level, static_cast<int>(vertices_.size()), 0, false});
  }
  return batches_.back();
}

void Painter::Emit(const PicturePtr& picture, std::span<const Corner> corners, Texel color, Purpose purpose) {
  Batch& batch = BatchFor(picture, purpose);
  // Four corners give the triangles 0-1-2 and 0-2-3.
  for (size_t i = 2; i < corners.size(); ++i) {
    for (const Corner& corner : {corners[0], corners[i - 1], corners[i]}) {
      vertices_.push_back({toScreen_(corner.position), corner.uv, color});
    }
  }
  batch.count = static_cast<int>(vertices_.size()) - batch.first;
  batch.translucent |= color.a < 255;
}

void Painter::PushClip(const Rect& bounds) {
  // Intersected with the clip in force, so a nested clip can only shrink it.
  confinements_.push_back(
      {toScreen_.Bounds(bounds).Intersection(Clip()), confinements_.back().maskLevel, {}});
}

void Painter::PushMask(const PicturePtr& picture, const Rect& bounds) {
  PushClip(bounds);
  // The clip is pushed by now, so the matching Pop still has an entry to remove; without a usable
  // picture, the rectangle alone confines.
  if (!picture || picture->Empty() || Clip().Empty()) return;
  Emit(picture, CornersOf(bounds, kWholePicture), Premultiplied({}), Purpose::RaiseMask);
  confinements_.back().maskBatch = batches_.size() - 1;
  // Raised after the mask is emitted: the mask itself belongs to the level outside, and what is
  // drawn next to the one within.
  ++confinements_.back().maskLevel;
}

void Painter::Pop() {
  if (const std::optional<size_t> raised = confinements_.back().maskBatch) {
    // The copy reuses the mask's vertices through `first` and `count`. A mask raised at level 0 is
    // lowered at level 1, where its pixels now are.
    Batch lower = batches_[*raised];
    lower.purpose = Purpose::LowerMask;
    ++lower.maskLevel;
    batches_.push_back(lower);
  }
  confinements_.pop_back();
}

}  // namespace starpath
