/*
 * Turns a line's points into triangles in the object's own space and keeps them while the inputs
 * recorded in `Made` compare equal. Draw picks the picture and passes its aspect to Make, which
 * rebuilds if needed, then hands triangles and bounds to the painter. Make goes from distinct
 * points to stations along the band, joins neighbouring stations with two triangles and adds the
 * round ends. Contains measures from the positions themselves, so it needs no earlier Draw.
 */
#include "engine/render/line_renderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/rotate_vector.hpp>

namespace starpath {
namespace {

constexpr float kMiterLimit = 2;  // How far a corner may reach, in half widths.

Vec2 Across(Vec2 direction) {
  return {-direction.y, direction.x};
}

// A place along the band: its middle, the way to its left edge at a half width, how far along it lies,
// and where in the picture it falls along the length.
struct Station {
  Vec2 middle;
  Vec2 left;
  float along;
  float u;
};

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  // This is the squared length, which makes `t` a fraction of the segment. When both ends coincide
  // it is zero, and the distance to `a` is used.
  const float length = glm::dot(ab, ab);
  const float t = length > 0 ? std::clamp(glm::dot(point - a, ab) / length, 0.0f, 1.0f) : 0;
  return glm::distance(point, a + ab * t);
}

}  // namespace

STARPATH_REGISTER(LineRenderer);

void LineRenderer::Describe(Class<LineRenderer>& c) {
  c.Extends<Drawable>().Field("picture", &LineRenderer::picture);
  c.Field("startWidth", &LineRenderer::startWidth).Field("endWidth", &LineRenderer::endWidth);
  c.Field("colorGradient", &LineRenderer::colorGradient).Field("capVertices", &LineRenderer::capVertices);
  c.Field("textureMode", &LineRenderer::textureMode);
  c.Field("positions", &LineRenderer::positions_);
  c.Property("positionCount", &LineRenderer::PositionCount);
  c.Operation("SetPosition", &LineRenderer::SetPosition);
}

bool LineRenderer::Made::operator==(const Made&) const = default;

void LineRenderer::SetPosition(int index, Vec3 position) {
  // An index out of range is ignored; the list never grows here.
  if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
  positions_ = std::move(positions);
}

void LineRenderer::Make(float pictureAspect) {
  const Made wanted{positions_, startWidth, endWidth, colorGradient, capVertices, textureMode, pictureAspect};
  if (wanted == made_) return;
  made_ = wanted;
  // Cleared before the early return below, so that a band cut down to one point keeps no old
  // triangles.
  triangles_.clear();

  std::vector<Vec2> points;
  for (const Vec3& position : positions_) {
    // Points that differ only in depth count as one here, since a segment without length has no
    // direction to normalize.
    if (points.empty() || Vec2(position) != points.back()) points.emplace_back(position);
  }
  if (points.size() < 2) return;
  std::vector<float> along{0};
  for (size_t i = 1; i < points.size(); ++i)
    along.push_back(along.back() + glm::distance(points[i - 1], points[i]));
  const float total = along.back();
  const auto width = [&](float at) { return glm::mix(startWidth, endWidth, at / total); };
  // A repeated picture starts afresh at each multiple of its length; a stretched one spans the whole band.
  const float tile = textureMode == LineTextureMode::Tile ? startWidth * pictureAspect : 0;
  int tiles = 0;  // Begun before the station in hand.
  const auto u = [&](float at) { return tile > 0 ? at / tile - static_cast<float>(tiles) : at / total; };

  std::vector<Station> stations;
  for (size_t i = 0; i < points.size(); ++i) {
    // The first point has no segment behind it and the last none ahead, so each takes its only
    // segment for both directions.
    const Vec2 before = glm::normalize(points[std::max<size_t>(i, 1)] - points[std::max<size_t>(i, 1) - 1]);
    const size_t next = std::min(i + 1, points.size() - 1);
    const Vec2 after = glm::normalize(points[next] - points[next - 1]);
    Vec2 left = Across(before);
    if (i > 0 && i + 1 < points.size()) {
      const Vec2 sum = before + after;
      // Where the line turns straight back, the two directions cancel out and their sum cannot be
      // normalized.
      const Vec2 mean = glm::dot(sum, sum) > 1e-8f ? glm::normalize(sum) : before;
      // Lengthened so that the band keeps its width through the corner: a right angle gives 1 /
      // 0.707, about 1.41 half widths. Sharper turns stop at the limit, or they would grow into
      // long spikes.
      left = Across(mean) / std::max(glm::dot(Across(mean), Across(after)), 1 / kMiterLimit);
    }
    if (tile > 0 && i > 0) {
      // Cuts the segment wherever a repeat of the picture ends, with two stations at one place: u
      // 1 closes a repeat and u 0 opens the next. With a tile of 1, a segment from 0.6 to 2.3 is
      // cut at 1 and 2, and its end gets u 0.3. A boundary right on a point is left to the next
      // segment.
      for (float boundary = static_cast<float>(tiles + 1) * tile; boundary < along[i];
           boundary = static_cast<float>(tiles + 1) * tile) {
        const float t = (boundary - along[i - 1]) / (along[i] - along[i - 1]);
        const Vec2 middle = glm::mix(points[i - 1], points[i], t);
        const Vec2 side = glm::mix(stations.back().left, left, t);
        stations.push_back({middle, side, boundary, 1});
        ++tiles;
        stations.push_back({middle, side, boundary, 0});
      }
    }
    stations.push_back({points[i], left, along[i], u(along[i])});
  }

  const auto corner = [&](Vec2 position, float at, float uAt, float v) {
    return Painter::ColouredCorner{position, {uAt, v}, colorGradient.At(at / total) * color};
  };
  for (size_t i = 1; i < stations.size(); ++i) {
    const Station& a = stations[i - 1];
    const Station& b = stations[i];
    // The two stations of a cut have no length between them, only the picture's jump from 1 back
    // to 0.
    if (a.along == b.along) continue;
    const float halfA = width(a.along) / 2, halfB = width(b.along) / 2;
    const auto ta = corner(a.middle + a.left * halfA, a.along, a.u, 1);
    const auto ba = corner(a.middle - a.left * halfA, a.along, a.u, 0);
    const auto tb = corner(b.middle + b.left * halfB, b.along, b.u, 1);
    const auto bb = corner(b.middle - b.left * halfB, b.along, b.u, 0);
    triangles_.insert(triangles_.end(), {ba, bb, tb, ba, tb, ta});
  }

  // Half a circle beyond each end.
  if (capVertices > 0) {
    // The left side is swung round behind the start and, turning the other way, ahead of the end.
    // With 2 cap vertices that takes three triangles of 60 degrees each.
    for (const bool start : {true, false}) {
      const Station& end = start ? stations.front() : stations.back();
      const Vec2 left = glm::normalize(end.left) * (width(end.along) / 2);
      const float turn = start ? 1.0f : -1.0f;
      const auto middle = corner(end.middle, end.along, end.u, 0.5f);
      Vec2 previous = left;
      for (int k = 1; k <= capVertices + 1; ++k) {
        const float angle =
            turn * glm::pi<float>() * static_cast<float>(k) / static_cast<float>(capVertices + 1);
        const Vec2 next = glm::rotate(left, angle);
        triangles_.insert(triangles_.end(), {middle, corner(end.middle + previous, end.along, end.u, 0.5f),
                                             corner(end.middle + next, end.along, end.u, 0.5f)});
        previous = next;
      }
    }
  }

  // Taken from the finished triangles, so that corners and round ends are covered too: the painter
  // drops the whole band when these bounds miss the clip.
  bounds_ = {triangles_.front().position, triangles_.front().position};
  for (const auto& each : triangles_)
    bounds_ = {glm::min(bounds_.min, each.position), glm::max(bounds_.max, each.position)};
}

void LineRenderer::Draw(Painter& painter) {
  const PicturePtr& shown = picture && !picture->Empty() ? picture : Picture::White();
  const Vec2 texels = shown->TexelSize();
  Make(texels.y > 0 ? texels.x / texels.y : 1);
  if (!triangles_.empty()) painter.Triangles(shown, triangles_, bounds_);
}

bool LineRenderer::Contains(Vec2 local) const {
  // The wider end counts along the whole length: with widths 2 and 0.5, the reach is 1 everywhere.
  const float reach = std::max(startWidth, endWidth) / 2;
  for (size_t i = 1; i < positions_.size(); ++i) {
    if (DistanceToSegment(local, positions_[i - 1], positions_[i]) <= reach) return true;
  }
  return positions_.size() == 1 && glm::distance(local, Vec2(positions_[0])) <= reach;
}

}  // namespace starpath
