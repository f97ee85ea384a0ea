// A word's step drawing as a child comes to it: from the map's level popup, whose entry fetches the draw pack
// from the content server. The child looks at the finished animal again by its button, paints a piece, rubs
// part of it out and paints it again, paints every other piece, and says the word: with a microphone the
// desktop's own evaluation hears it, the reward shows its grade and the animal is fed; without one, the time
// to speak runs out and the animal is fed all the same. Either way the module ends with its stars.
#include <map>
#include <ranges>

#include "drawing/step/scene1_control.h"
#include "drawing/step/step_rules.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "support/child_at_the_microphone.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"
#include "support/without_microphone.h"

namespace starpath {
namespace {

struct Visit {
  int level;
  std::string word;
  bool microphone;
  Vec2 screen;
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.word << (visit.microphone ? " said" : " unheard") << " at " << visit.screen.x;
}

class StepDrawing : public ::testing::TestWithParam<Visit> {
 protected:
  static Scene1Control& control() { return Named<Scene1Control>("Main Camera"); }
  void Shot(const std::string& moment) {
    stage.Shot(fmt::format("step-drawing-{}-{}", GetParam().word, moment));
  }

  void ToTheDrawing() {
    road::ToTheMap(stage, player);
    road::ShowLevel(stage, player, GetParam().level);
    road::TapEntry(stage, player, LevelType::Draw);
    player.WaitForScene("DrawScene_1");
  }

  // Strokes along the rows of the outline's checkpoints, `share` of the rows from the first, and a little
  // beyond the ends of each.
  void Scribble(float share = 1) {
    const int step = control().CurrentStep();
    std::map<float, std::pair<float, float>> rows;
    for (const Vec2& point : control().TotalCheckPoint()) {
      auto [found, fresh] = rows.try_emplace(point.y, point.x, point.x);
      found->second = {std::min(found->second.first, point.x), std::max(found->second.second, point.x)};
    }
    const size_t count = static_cast<size_t>(std::ceil(rows.size() * share));
    const float half = control().BrushSize() / 2;
    for (const auto& [y, ends] : rows | std::views::take(count)) {
      if (control().CurrentStep() != step) return;
      player.Drag({ends.first - 8, y + half}, {ends.second + 2 * half + 8, y + half}, 0.4f);
    }
  }

  std::unique_ptr<ChildAtTheMicrophone> child =
      GetParam().microphone ? std::make_unique<ChildAtTheMicrophone>() : nullptr;
  std::unique_ptr<WithoutMicrophone> deaf =
      GetParam().microphone ? nullptr : std::make_unique<WithoutMicrophone>();
  LocalServer server;
  Stage stage{GetParam().screen};
  Player player{stage};
};

TEST_P(StepDrawing, TheChildPaintsEveryPieceRubsOutAndSaysTheWordToTheModulesStars) {
  if (child) child->WillSay(GetParam().word);
  ToTheDrawing();
  stage.WaitUntil([] { return control().isStartAudioStop; }, 30);
  stage.WaitUntil([] { return Named("LegendBtn")->IsActive(); }, 10);

  // The button brings the finished animal back, and it goes back into the button.
  player.Tap("LegendBtn");
  stage.WaitUntil([] { return Named("BoxPanel")->LocalScale().x > 0.99f; }, 3);
  EXPECT_FALSE(Named("LegendBtn")->IsActive());
  Shot("legend");
  stage.WaitUntil([] { return Named("LegendBtn")->IsActive(); }, 10);
  EXPECT_LT(Named("BoxPanel")->LocalScale().x, 0.01f);

  // Half of the first piece, then the eraser over it, which takes marks away and completes nothing.
  player.Tap("ColorCircle1");
  Scribble(0.5f);
  const size_t painted = control().CheckPoint().size();
  EXPECT_GT(painted, 0u);
  player.Tap("Eraser");
  EXPECT_EQ(control().Status(), DrawStatus::Eraser);
  EXPECT_FALSE(Named("Eraser")->IsActive());
  Scribble();
  Shot("rubbed");
  EXPECT_LT(control().CheckPoint().size(), painted);
  EXPECT_EQ(control().CurrentStep(), 0);

  // A colour takes the brush back; every piece is painted, the next one at once as its outline fades in.
  const int steps = StepsOf(GetParam().word)->totalStep;
  for (int step = 0; step < steps; ++step) {
    player.Tap(fmt::format("ColorCircle{}", (step + 2) % 5));
    Scribble();
    ASSERT_EQ(control().CurrentStep(), step + 1);
  }
  EXPECT_EQ(control().Status(), DrawStatus::Complete);

  // Asked for the word, the child says it; it is heard, or the time to speak runs out.
  stage.WaitUntil([] { return control().startRead; }, 40);
  Shot("speak");
  if (child) {
    stage.WaitUntil([] { return SceneObject::Find("badge") != nullptr; }, 15);
    const int grade = StoredSettings::GetInt("LearnReward", 0);
    EXPECT_GE(grade, 1);
    EXPECT_LE(grade, 3) << "the word was heard poorly";
    stage.WaitUntil([] { return Named("badge")->LocalScale().x > 0.99f; }, 3);
    stage.Wait(1);
    Shot("reward");
  } else {
    stage.Wait(Scene1Control::kReadingTime);
    EXPECT_EQ(SceneObject::Find("badge"), nullptr);
  }
  stage.WaitUntil([] { return Named("food")->IsActive(); }, 20);
  stage.Wait(0.3f);
  Shot("food");
  player.WaitForScene("RewardStar");
  EXPECT_EQ(ModuleProgressService::getInstance().GetProgress(GetParam().level)->Draw, 3);
}

INSTANTIATE_TEST_SUITE_P(Visits, StepDrawing,
                         ::testing::Values(Visit{22, "cat", true, Vec2(1664, 768)},
                                           Visit{34, "duck", false, Vec2(1024, 768)}),
                         [](const auto& info) { return info.param.word; });

}  // namespace
}  // namespace starpath
