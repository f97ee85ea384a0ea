#include "map_sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "measure.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

// A quick swipe, the same on every map, so that a longer map takes more frames rather than faster ones.
constexpr float kUnitsPerFrame = 30;
constexpr float kBoxMargin = 150;  // Beyond a box's middle, in design units: the box and a little landscape.

}  // namespace

Sweep SweepTheMap(int levelCount, float span) {
  Stage stage;
  std::vector<LevelInfo> levels(static_cast<size_t>(levelCount));
  for (int i = 0; i < levelCount; ++i) {
    levels[static_cast<size_t>(i)].LevelId = i + 1;
    levels[static_cast<size_t>(i)].LevelName = "level";
    levels[static_cast<size_t>(i)].isLetter = true;
  }
  LevelService::getInstance().SetList(levels);
  LevelResInfo pack;
  pack.ResId = "1";
  pack.LevelId = 1;
  LevelResService::getInstance().UpdateList({pack});
  stage.Load("Main");
  stage.Wait(2);
  const auto scrolls = SceneObject::World().GetAllBelow<ScrollView>();
  if (scrolls.empty()) throw std::runtime_error("The map has no scroll view");
  ScrollView& scroll = *scrolls.front();

  Sweep sweep;
  sweep.travel = scroll.content->LocalRect().Size().x * scroll.content->LocalScale().x -
                 scroll.content->Parent()->LocalRect().Size().x;
  if (sweep.travel <= 0) throw std::runtime_error("The map is no wider than its view");
  // Where the last box ends, as far as the view must go to show it.
  const ObjectRef boxes = SceneObject::Find("levels");
  if (!boxes || boxes->Children().empty()) throw std::runtime_error("The map has no boxes");
  const Vec3 lastBox = boxes->Children().back()->Position() + Vec3(kBoxMargin / Screen::kPixelsPerUnit, 0, 0);
  sweep.boxed = std::clamp(scroll.content->ToLocal(lastBox).x - scroll.content->LocalRect().min.x -
                               scroll.content->Parent()->LocalRect().Size().x,
                           0.0f, sweep.travel);

  const float distance = std::min(span, sweep.travel);
  if (distance <= 0) throw std::runtime_error("There is nothing to sweep");
  const float reach = distance / sweep.travel;
  const int frames = 2 * static_cast<int>(std::ceil(distance / kUnitsPerFrame));

  for (int frame = 0; frame < frames; ++frame) {
    const float phase = 2.0f * static_cast<float>(frame) / static_cast<float>(frames);
    scroll.SetHorizontalPosition(reach * (phase <= 1 ? phase : 2 - phase));
    sweep.frames.push_back(MillisecondsOf([&] {
      stage.TheEngine().Step();
      stage.Draw();
    }));
  }
  return sweep;
}

}  // namespace starpath::bench
