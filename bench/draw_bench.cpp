#include <glm/gtc/constants.hpp>

#include "drawing/step/scene1_control.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "measure.h"
#include "menu/router/english_helper.h"
#include "scribble.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/without_microphone.h"

namespace starpath::bench {
namespace {

constexpr int kCat = 22;
constexpr int kFrames = 20 * 60;
constexpr float kSpeed = 3000;  // Screen pixels a second: a quick scribble.

// The cat's step drawing from its baked pack, scribbled over as fast as a child's finger goes: every frame
// the finger moves far, and each move lays its fifty dabs, while pieces are captured and the next ones fade
// in.
TEST(StepDrawing, PaintsFastWithinAFrame) {
  WithoutMicrophone withoutMicrophone;
  ScriptedServer server;
  ServeBakedPacks(server);
  Stage stage;
  AddEmptyMap(stage);
  EnglishHelper::LevelId = kCat;
  StoredSettings::SetString("TargetWord", "cat");
  DownloadBakedPacks(stage, server, kCat, {{LevelResType::Draw, "draw", &LevelResService::GetDrawPath}});
  EnglishHelper::LoadDrawScene();
  Player player{stage};
  player.WaitForScene("DrawScene_1");
  auto& control = Named<Scene1Control>("Main Camera");
  stage.WaitUntil([&] { return control.isStartAudioStop; }, 20);

  std::vector<double> frames;
  const Scribble scribble{.speed = kSpeed};
  for (int frame = 0; frame < kFrames && control.Status() != DrawStatus::Complete; ++frame) {
    // To and fro across the current piece's checkpoints, a little beyond their ends.
    Rect area{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& point : control.TotalCheckPoint())
      area = {glm::min(area.min, point), glm::max(area.max, point)};
    Input::Post(scribble.At(frame, {area.min - Vec2(15, 0), area.max + Vec2(15)}));
    frames.push_back(TimedFrame(stage));
  }
  ASSERT_GE(control.CurrentStep(), 3) << "The scribble painted too little";
  Report(fmt::format("painting fast, {} pieces in {} frames, the median frame", control.CurrentStep(),
                     frames.size()),
         Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
}

}  // namespace
}  // namespace starpath::bench
