/*
 * Reads a word's paths from the built-in JSON file, where the tables "hint" and "food" each hold a
 * list of points by word. Row parses the file anew on each call.
 */
#include "drawing/step/move_path.h"

#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr auto kPaths = "Draw/paths";
constexpr size_t kFoodPoints = 3;

// The word's row of a table of the file, lowered by the offset; none when there is none.
std::optional<std::vector<Vec3>> Row(const std::string& word, const char* table) {
  const auto file = Assets::TryLoad<TextAsset>(kPaths);
  if (!file) return {};
  try {
    const Json paths = Json::parse(file->text);
    if (!paths.contains(table) || !paths[table].contains(word)) return {};
    std::vector<Vec3> points;
    for (const Json& point : paths[table][word]) {
      // Only x and y are read, and z is 0. A stored point (2, 1.3) comes out as (2, 0.5).
      points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>() - MovePath::offset, 0);
    }
    return points;
  } catch (const std::exception& error) {
    // One bad point drops the whole row, so callers never get half a path.
    Log::Error("The paths of the drawings are damaged: {}", error.what());
    return {};
  }
}

}  // namespace

std::optional<std::vector<Vec3>> MovePath::GetGesturePath(const std::string& word) {
  return Row(word, "hint");
}

std::vector<Vec3> MovePath::GetFoodPath(const std::string& word) {
  std::vector<Vec3> path = Row(word, "food").value_or(std::vector<Vec3>());
  // Pads a short row with the origin and cuts a long one, so callers may index three points
  // without a check.
  path.resize(kFoodPoints, Vec3(0));
  return path;
}

}  // namespace starpath
