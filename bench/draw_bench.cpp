#include <glm/gtc/constants.hpp>

#include "drawing/step/scene1_control.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "measure.h"
#include "menu/router/english_helper.h"
#include "support/baked_packs.h"
#include "support/player.h"
#include "support/without_microphone.h"

namespace starpath::bench {
namespace {

constexpr int kCat = 22;
constexpr int kFrames = 20 * 60;
constexpr float kSpeed = 3000;        // Screen pixels a second: a quick scribble.
constexpr int kFramesPerStroke = 40;  // The finger lifts now and then, so that pieces are completed.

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
  Vec2 finger;
  for (int frame = 0; frame < kFrames && control.Status() != DrawStatus::Complete; ++frame) {
    // To and fro across the current piece's checkpoints, row by row.
    const std::vector<Vec2>& points = control.TotalCheckPoint();
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& point : points) low = glm::min(low, point), high = glm::max(high, point);
    const float width = std::max(high.x - low.x, 1.0f) + 30, height = std::max(high.y - low.y, 1.0f) + 15;
    const float travelled = kSpeed * frame / 60.0f;
    const float across = std::fmod(travelled, 2 * width);
    const float x = low.x - 15 + (across < width ? across : 2 * width - across);
    const float y = low.y + std::fmod(travelled / width * 15.0f, height);
    finger = {x, y};
    const int inStroke = frame % kFramesPerStroke;
    using Action = Input::PointerChange::Action;
    const Action action = inStroke == 0                      ? Action::Down
                          : inStroke == kFramesPerStroke - 1 ? Action::Up
                                                             : Action::Move;
    Input::Post(Input::PointerChange{1, action, finger});
    frames.push_back(MillisecondsOf([&] {
      stage.TheEngine().Step();
      stage.Draw();
    }));
  }
  ASSERT_GE(control.CurrentStep(), 3) << "The scribble painted too little";
  Report(fmt::format("painting fast, {} pieces in {} frames, the median frame", control.CurrentStep(),
                     frames.size()),
         Median(frames), "ms");
  Report("its 99th percentile frame", Percentile(frames, 0.99), "ms", 16);
}

}  // namespace
}  // namespace starpath::bench
