/*
 * Reads the centre lines of the digits from tracks.json and moves a simulated finger along them.
 * Stroke loads one line, LineOf adds its running lengths, and Line::At turns a distance back into
 * a point and a direction. WorldAt, ScreenAt and Follow go through these, so a fraction means a
 * share of the length and not of the number of points. Nothing is kept between calls: the file is
 * read again for each.
 */
#include "support/digit_tracer.h"

#include <fstream>
#include <numbers>

#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/render/camera.h"

namespace starpath::digit_tracer {
namespace {

constexpr float kWobble = 0.12f;       // World units either way of the centre line.
constexpr float kWobbleLength = 0.9f;  // From one side to the other and back.

// The two lists run side by side: along[i] is the length up to points[i], so they must grow
// together.
struct Line {
  std::vector<Vec2> points;
  std::vector<float> along{0};  // From the first point.

  float Length() const { return along.back(); }
  // The point at `distance` along it, and the way it goes there.
  std::pair<Vec2, Vec2> At(float distance) const {
    distance = std::clamp(distance, 0.0f, Length());
    for (size_t i = 1; i < points.size(); ++i) {
      if (along[i] < distance && i + 1 < points.size()) continue;
      const float span = along[i] - along[i - 1];
      // Two equal points in a row have no span to divide by; their way is zero as well, so no
      // wobble is added there.
      const float t = span > 0 ? (distance - along[i - 1]) / span : 0;
      const Vec2 way = points[i] - points[i - 1];
      return {glm::mix(points[i - 1], points[i], t), glm::length(way) > 0 ? glm::normalize(way) : Vec2(0)};
    }
    return {points.back(), Vec2(0)};
  }
};

Line LineOf(int digit, int stroke) {
  Line line;
  line.points = Stroke(digit, stroke);
  for (size_t i = 1; i < line.points.size(); ++i) {
    line.along.push_back(line.along.back() + glm::distance(line.points[i], line.points[i - 1]));
  }
  return line;
}

Vec2 ToScreen(Vec2 world) {
  return Camera::Main()->ToScreen({world, 0});
}

}  // namespace

std::vector<Vec2> Stroke(int digit, int stroke) {
  std::ifstream file(Folders::Resources() / "Numbers/tracks.json");
  const Json all = Json::parse(file);
  const Json& strokes = all.at(std::to_string(digit));
  if (stroke < 1 || stroke > static_cast<int>(strokes.size())) {
    throw std::out_of_range(fmt::format("The digit {} has no stroke {}", digit, stroke));
  }
  std::vector<Vec2> points;
  for (const Json& p : strokes.at(static_cast<size_t>(stroke - 1))) {
    points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
  }
  return points;
}

Vec2 WorldAt(int digit, int stroke, float t) {
  const Line line = LineOf(digit, stroke);
  return line.At(line.Length() * t).first;
}

Vec2 ScreenAt(int digit, int stroke, float t) {
  return ToScreen(WorldAt(digit, stroke, t));
}

void Follow(Player& player, Stage& /*stage*/, int digit, Trace trace) {
  const Line line = LineOf(digit, trace.stroke);
  const float from = line.Length() * trace.from;
  const float to = line.Length() * trace.to;
  const auto pointAt = [&](float distance) {
    const auto [point, way] = line.At(distance);
    // The sine is zero at `from`, so the finger starts on the line itself; 0.225 units on, a
    // quarter of the wobble length, it is the full 0.12 to one side.
    const float sway =
        trace.wobble ? kWobble * std::sin((distance - from) / kWobbleLength * 2 * std::numbers::pi_v<float>)
                     : 0;
    return ToScreen(point + Vec2(-way.y, way.x) * sway);
  };
  if (trace.press) player.Press(pointAt(from));
  // At least one step, so that even a trace of no duration ends at `to`.
  const int64_t steps = std::max<int64_t>(1, Time::StepsIn(trace.seconds));
  for (int64_t i = 1; i <= steps; ++i) {
    player.MoveTo(pointAt(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps))), 0);
  }
  if (trace.lift) player.Lift();
}

}  // namespace starpath::digit_tracer
