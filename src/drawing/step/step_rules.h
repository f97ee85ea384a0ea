#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace starpath {

// What the canvas of a step drawing is doing.
enum class DrawStatus { Normal = 0, Eraser = 1, Complete = 2 };

// How a word's animal is painted: in so many steps, each going onto the slot of its armature that is
// named by the prefix and the step's number from 1.
struct WordSteps {
  int totalStep;
  std::string replaceStr;

  std::string SlotOf(int step) const { return replaceStr + std::to_string(step + 1); }
};

// The 23 words that are painted step by step; none for any other, "Cat" included.
std::optional<WordSteps> StepsOf(const std::string& word);
// Those words, in the order of the course.
const std::vector<std::string>& SteppedWords();

// Where the drawing layer lies on the screen, in pixels from the lower left, when a layer of `size` canvas
// units is placed at `anchored` from the screen's middle; `radio` is screen pixels per canvas unit.
struct LayerEdges {
  int width = 0, height = 0;
  float left = 0, right = 0, top = 0, bottom = 0;
};
LayerEdges EdgesOf(Vec2 size, Vec2 anchored, float radio, glm::ivec2 screen);

// The checkpoints of a step's outline, in screen pixels: the outline is cut into blocks of `block` texels,
// column by column, and each block that holds a fully opaque texel gives one point, at its lower left
// corner as it lies on the screen.
std::vector<Vec2> Checkpoints(const Bitmap& outline, int block, float radio, const LayerEdges& edges);

// A step is painted once four fifths of its checkpoints are: the count is divided in single precision, so
// that exactly four fifths passes and three quarters does not.
bool IsPainted(size_t marked, size_t total);

// The checkpoints that a dab at `point` reaches: those nearer than `brushSize`.
std::vector<size_t> ReachedBy(Vec2 point, float brushSize, const std::vector<Vec2>& checkpoints);

}  // namespace starpath
