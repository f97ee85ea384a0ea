#include "map_sweep.h"

#include "engine/ui/scroll_view.h"
#include "measure.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"
#include "support/stage.h"

namespace starpath::bench {
namespace {

constexpr int kFrames = 600;

}  // namespace

std::vector<double> SweepTheMap(int levelCount) {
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

  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float phase = static_cast<float>(frame) / (kFrames / 2);
    scroll.SetHorizontalPosition(phase <= 1 ? phase : 2 - phase);
    frames.push_back(MillisecondsOf([&] {
      stage.TheEngine().Step();
      stage.Draw();
    }));
  }
  return frames;
}

}  // namespace starpath::bench
