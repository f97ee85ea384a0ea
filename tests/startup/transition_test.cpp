#include <fmt/core.h>

#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "menu/intros/module_intro.h"
#include "startup/loading/loading_manager.h"
#include "support/player.h"

namespace starpath {
namespace {

constexpr float kSlack = 3 * Time::kStep;

// Its scene never comes.
struct CountedLoad : BaseLoad {
  explicit CountedLoad(int& begun) : begun(begun) {}
  void Begin() override { ++begun; }
  std::string GetSceneName() const override { return ""; }

  int& begun;
};

class PresentationTest : public PlayTest {
 protected:
  void SetUp() override { stage.Load("Launch"); }

  void Present(LoadingType type) {
    auto load = std::make_unique<CountedLoad>(begun);
    load->LoadSceneType = type;
    load->ActionBack = [this] { ++wentBack; };
    LoadingManager::getInstance().AddScene(std::move(load), false);
    LoadingManager::getInstance().GoLoading();
    stage.Step();
  }

  // Waits, and takes a picture three times a second.
  float Film(const std::string& name, const std::function<bool()>& done) {
    const int64_t start = Time::Frame();
    return stage.WaitUntil([&] {
      if ((Time::Frame() - start) % 20 == 0) stage.Shot(fmt::format("{}-{:02}", name, ++shots));
      return done();
    });
  }

  static void AnnounceScene() {
    Messenger<>::Broadcast(MsgConst::LoadSceneComplete, MessengerMode::DONT_REQUIRE_LISTENER);
  }
  static bool OverlayIsGone() { return !SceneObject::Find("TransitionLearn"); }

  int begun = 0;
  int wentBack = 0;
  int shots = 0;
};

TEST_F(PresentationTest, ThePlainSceneStartsTheLoadAfterASecondAndOffersNoWayBack) {
  Present(LoadingType::Loading1);
  EXPECT_TRUE(Named("loading1(Clone)")->IsActive());
  EXPECT_NEAR(Film("loading-plain", [&] { return begun > 0; }), 1, kSlack);
  stage.Wait(12);
  EXPECT_FALSE(Named("btnLoadingBack")->IsActive());
}

TEST_F(PresentationTest, TheLearnOverlayCoversTheChangeOfSceneAndLeavesWhenItIsAnnounced) {
  GameManager& manager = GameManager::Instance();
  manager.ShowBtnBack();
  Present(LoadingType::TransitionLearn);
  EXPECT_TRUE(manager.IsShowTransition);
  EXPECT_FALSE(player.CanTouch("btnGameBack"));

  Film("loading-learn", [&] { return begun > 0; });
  EXPECT_EQ(Scenes::ActiveName(), "Launch");
  const Bitmap covered = stage.Look();
  Named("background")->SetActive(false);
  EXPECT_TRUE(stage.Look().EncodePng() == covered.EncodePng()) << "The scene shows through";

  stage.Load("Launch");
  stage.Wait(15);
  EXPECT_FALSE(player.CanTouch("btnGameBack"));
  manager.ShowMsg("资源加载不成功");
  player.Tap("btnCancel");

  AnnounceScene();
  EXPECT_FALSE(manager.IsShowTransition);
  EXPECT_LT(Film("loading-learn", OverlayIsGone), 2);
  EXPECT_TRUE(player.CanTouch("btnGameBack"));
  EXPECT_FALSE(MessengerInternal::eventTable.contains(MsgConst::LoadSceneComplete));
  EXPECT_EQ(begun, 1);
}

TEST_F(PresentationTest, OneOverlayStartsEachLoadOnceWhateverComesBetween) {
  Present(LoadingType::TransitionLearn);
  stage.WaitUntil([] { return Named("transitionTibo")->IsActive(); });
  AnnounceScene();  // Of an earlier load.
  stage.WaitUntil([&] { return begun == 1; }, 3);

  Present(LoadingType::TransitionLearn);
  EXPECT_EQ(begun, 2);

  GameManager::Instance().HideTransition();
  stage.WaitUntil([] { return AnnounceScene(), OverlayIsGone(); }, 2);
  EXPECT_EQ(begun, 2);

  Present(LoadingType::TransitionLearn);
  EXPECT_EQ(begun, 2) << "A new overlay must cover the screen first";
  stage.WaitUntil([&] { return begun == 3; }, 3);
}

}  // namespace
}  // namespace starpath
