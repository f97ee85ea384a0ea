/*
 * Draws a picture over its object's rectangle, whole or partly filled. Draw first settles which
 * picture and which area to use, then takes one of three ways: a fan for a partial radial fill,
 * nine slices for a picture with a border, or a single quad. The fill is computed in the unit
 * square, so the same fractions can serve for positions and for picture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

namespace starpath {
namespace {

Rect PartOf(const Rect& area, const Rect& fractions) {
  return {area.At(fractions.min), area.At(fractions.max)};
}

bool HasBorder(const Picture& picture) {
  return std::ranges::max(picture.Layout().border) > 0;
}

void DrawSliced(Painter& painter, const PicturePtr& picture, const Rect& area, Color color) {
  const std::vector<float>& border = picture->Layout().border;
  const Vec2 low(border[0], border[1]);
  const Vec2 high(border[2], border[3]);
  // By the same factor on both axes, so that round corners stay round.
  float shrink = 1;
  for (const int axis : {0, 1}) {
    const float needed = low[axis] + high[axis];
    // Borders of 30 and 30 in a width of 40 shrink to 40 / 60 of their size, leaving no middle.
    if (needed > area.Size()[axis]) shrink = std::min(shrink, area.Size()[axis] / needed);
  }

  const std::array cuts{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const std::array uvs{Vec2(0), low / picture->Size(), 1.0f - high / picture->Size(), Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Slices are empty where a border is 0 or the middle has no room left.
      const Rect slice = cell(cuts, column, row);
      if (!slice.Empty()) painter.Quad(picture, slice, color, cell(uvs, column, row));
    }
  }
}

}  // namespace

STARPATH_REGISTER(Image);

void Image::Describe(Class<Image>& c) {
  c.Extends<Drawable>().Field("sprite", &Image::sprite).Field("solid", &Image::solid);
  c.Field("preserveAspect", &Image::preserveAspect).Operation("SetNativeSize", &Image::SetNativeSize);
  c.Field("fillMethod", &Image::fillMethod).Field("fillOrigin", &Image::fillOrigin);
  c.Field("fillClockwise", &Image::fillClockwise);
  c.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0;  // Also for the NaN of "0 out of 0".
}

void Image::SetNativeSize() {
  if (sprite && !sprite->Empty()) Object()->SetSize(sprite->Size());
}

Rect Image::AreaFor(const Picture& picture) const {
  const Rect& whole = Object()->LocalRect();
  if (!preserveAspect) return whole;
  // A picture of 200 by 100 in a room of 300 by 300 has factors 1.5 and 3; the smaller one makes
  // it 300 by 150.
  const Vec2 room = whole.Size() / picture.Size();
  return Rect::Around(picture.Size() * std::min(room.x, room.y), Object()->Pivot());
}

void Image::Draw(Painter& painter) {
  const PicturePtr& picture = !sprite && solid ? Picture::White() : sprite;
  // An empty picture must not get further, since AreaFor divides by its size.
  if (!picture || picture->Empty() || fillAmount_ == 0) return;
  const Rect area = AreaFor(*picture);
  if (area.Empty()) return;

  // A full radial fill goes on to the straight one, which shows the whole unit square at amount 1
  // from any origin, and so keeps the border.
  if (IsRadial(fillMethod) && fillAmount_ < 1) {
    std::vector<Painter::Corner> corners;
    for (const Vec2& point : RadialFill(fillMethod, fillOrigin, fillClockwise, fillAmount_)) {
      // The point serves as position and as picture coordinate, so the picture is cut and not
      // squeezed.
      corners.push_back({area.At(point), point});
    }
    painter.Fan(picture, corners, color);
    return;
  }
  const Rect shown = StraightFill(fillMethod, fillOrigin, fillAmount_);
  if (HasBorder(*picture)) {
    DrawSliced(painter, picture, PartOf(area, shown), color);
  } else {
    painter.Quad(picture, PartOf(area, shown), color, shown);
  }
}

}  // namespace starpath
