/*
 * Works out a finger's place and action from the frame number alone, and times a step with its
 * drawing.
 */
#include "scribble.h"

#include <cmath>

#include "measure.h"

namespace starpath::bench {

Input::PointerChange Scribble::At(int frame, const Rect& area) const {
  // At least one pixel each way, so nothing below divides by zero.
  const Vec2 size = glm::max(area.Size(), Vec2(1));
  const float travelled = speed * static_cast<float>(frame) / 60.0f;
  const float along = std::fmod(travelled, 2 * size.x);
  // At speed 3000, rise 15 and width 1000, frame 30 has travelled 1500: x is 500, coming back, and
  // y 22.5.
  const Vec2 finger = area.min + Vec2(along < size.x ? along : 2 * size.x - along,
                                      std::fmod(travelled / size.x * rise, size.y));
  using Action = Input::PointerChange::Action;
  const int inStroke = frame % framesPerStroke;
  const Action action = inStroke == 0                     ? Action::Down
                        : inStroke == framesPerStroke - 1 ? Action::Up
                                                          : Action::Move;
  return {1, action, finger};
}

double TimedFrame(Stage& stage) {
  return MillisecondsOf([&] {
    stage.TheEngine().Step();
    stage.Draw();
  });
}

}  // namespace starpath::bench
