/*
 * Holds the rules of a step drawing as functions that keep no state beyond two constant tables.
 * EdgesOf turns the layer's place into screen pixels, Checkpoints uses those edges to lay an
 * outline's points on the screen, ReachedBy picks the points near a dab, and IsPainted judges the
 * resulting count. Points, edges and brush size must therefore all be in screen pixels.
 */
#include "drawing/step/step_rules.h"

#include <algorithm>
#include <map>

namespace starpath {
namespace {

const std::map<std::string, WordSteps>& Table() {
  static const std::map<std::string, WordSteps> table = {
      {"cat", {9, "m"}},       {"horse", {7, "ma"}},     {"hen", {8, "j"}},    {"frog", {6, "q"}},
      {"iguana", {7, "b"}},    {"kangaroo", {11, "d"}},  {"ant", {11, "my"}},  {"alligator", {6, "ey"}},
      {"jellyfish", {7, "s"}}, {"fish", {5, "jy"}},      {"monkey", {9, "h"}}, {"fox", {10, "h"}},
      {"koala", {8, "k"}},     {"duck", {5, "ya"}},      {"narwal", {4, "j"}}, {"goose", {8, "ee"}},
      {"bear", {9, "xx"}},     {"elephant", {11, "dx"}}, {"bird", {8, "n"}},   {"dog", {9, "gg"}},
      {"giraffe", {9, "l"}},   {"lion", {8, "s"}},       {"cow", {10, "nn"}},
  };
  return table;
}

}  // namespace

std::optional<WordSteps> StepsOf(const std::string& word) {
  const auto found = Table().find(word);
  if (found == Table().end()) return {};
  return found->second;
}

// The order is that of the map's keys, so alphabetical: alligator, ant, bear and so on.
const std::vector<std::string>& SteppedWords() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const auto& [word, steps] : Table()) all.push_back(word);
    return all;
  }();
  return words;
}

// A centred layer 301 pixels wide on a screen of 200 gets left -50 and right 250, one pixel less
// than its width.
LayerEdges EdgesOf(Vec2 size, Vec2 anchored, float radio, glm::ivec2 screen) {
  LayerEdges edges;
  edges.width = static_cast<int>(size.x * radio);
  edges.height = static_cast<int>(size.y * radio);
  // Integer halves that truncate towards zero, as the layer is taken to sit at its place from the middle.
  edges.left = anchored.x * radio + (screen.x - edges.width) / 2;
  edges.right = anchored.x * radio + (screen.x + edges.width) / 2;
  edges.top = anchored.y * radio + (screen.y + edges.height) / 2;
  edges.bottom = anchored.y * radio + (screen.y - edges.height) / 2;
  return edges;
}

std::vector<Vec2> Checkpoints(const Bitmap& outline, int block, float radio, const LayerEdges& edges) {
  std::vector<Vec2> points;
  // A block of zero would never move the loops forward.
  if (block <= 0) return points;
  for (int x = 0; x < outline.width; x += block) {
    for (int y = 0; y < outline.height; y += block) {
      const int right = std::min(x + block, outline.width), top = std::min(y + block, outline.height);
      bool opaque = false;
      for (int ty = y; ty < top && !opaque; ++ty) {
        for (int tx = x; tx < right && !opaque; ++tx) opaque = outline.At(tx, ty).a == 255;
      }
      // One texel counts as one canvas unit: with radio 2 and a left edge at 30, the block at
      // texel 10 lands at 50.
      if (opaque) points.emplace_back(radio * x + edges.left, radio * y + edges.bottom);
    }
  }
  return points;
}

bool IsPainted(size_t marked, size_t total) {
  if (total == 0) return false;
  const float share = static_cast<float>(marked) / static_cast<float>(total);
  // As a float, 4/5 is slightly above the double 0.8, which is why exactly four fifths passes.
  // Comparing with 0.8f would make it fail.
  return static_cast<double>(share) > 0.8;
}

std::vector<size_t> ReachedBy(Vec2 point, float brushSize, const std::vector<Vec2>& checkpoints) {
  std::vector<size_t> reached;
  // The indices come out in ascending order, so a caller that erases by them has to go from the
  // last to the first.
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    if (glm::distance(point, checkpoints[i]) < brushSize) reached.push_back(i);
  }
  return reached;
}

}  // namespace starpath
