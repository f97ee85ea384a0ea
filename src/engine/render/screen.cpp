/*
 * Keeps the surface's size and the keep-awake flag for the whole program.
 */
#include "engine/render/screen.h"

namespace starpath::Screen {
namespace {

Vec2 size{1};
bool keptAwake = false;

}  // namespace

Vec2 Size() {
  return size;
}

void SetSize(Vec2 pixels) {
  // At least one pixel each way, so that code may divide by the size.
  size = glm::max(pixels, Vec2(1));
}

bool IsKeptAwake() {
  return keptAwake;
}

void KeepAwake() {
  keptAwake = true;
}

}  // namespace starpath::Screen
