/*
 * Tests what the player sees and hears between two scenes. Present() queues a load that only
 * counts its beginnings and shows the presentation of the given type. The tests then measure when
 * the load begins, and broadcast the arrival of a scene themselves, since the load brings none.
 * Film() does the waiting and takes pictures on the way.
 */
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
  // The counter belongs to the test, because the manager takes ownership of the load and the test
  // must still read the count.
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
    // At 20 frames apart and three pictures a second, the clock makes 60 steps a second. The shot
    // number runs on through a whole test, so two films of one name do not overwrite each other.
    const int64_t start = Time::Frame();
    return stage.WaitUntil([&] {
      if ((Time::Frame() - start) % 20 == 0) stage.Shot(fmt::format("{}-{:02}", name, ++shots));
      return done();
    });
  }

  static void AnnounceScene() {
    // The overlay may be gone already, so a broadcast that nobody listens to must not be an error.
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
  // Longer than the nine seconds after which the intros offer their way back.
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
  // Takes something away from the scene under the overlay. If the overlay is opaque, the picture
  // stays the same to the byte.
  Named("background")->SetActive(false);
  EXPECT_TRUE(stage.Look().EncodePng() == covered.EncodePng()) << "The scene shows through";

  // The overlay has to outlive the change of scene and to wait, however long, for the
  // announcement.
  stage.Load("Launch");
  stage.Wait(15);
  EXPECT_FALSE(player.CanTouch("btnGameBack"));
  // A message must lie above the overlay and take touches, or a failed load would leave the player
  // stuck.
  manager.ShowMsg("资源加载不成功");
  player.Tap("btnCancel");

  AnnounceScene();
  EXPECT_FALSE(manager.IsShowTransition);
  EXPECT_LT(Film("loading-learn", OverlayIsGone), 2);
  EXPECT_TRUE(player.CanTouch("btnGameBack"));
  // An overlay that has left must have taken its listener with it.
  EXPECT_FALSE(MessengerInternal::eventTable.contains(MsgConst::LoadSceneComplete));
  EXPECT_EQ(begun, 1);
}

TEST_F(PresentationTest, OneOverlayStartsEachLoadOnceWhateverComesBetween) {
  Present(LoadingType::TransitionLearn);
  stage.WaitUntil([] { return Named("transitionTibo")->IsActive(); });
  // The overlay does not cover the screen yet, so this announcement must neither dismiss it nor
  // lose the load.
  AnnounceScene();  // Of an earlier load.
  stage.WaitUntil([&] { return begun == 1; }, 3);

  Present(LoadingType::TransitionLearn);
  // The screen is covered already, so the second load begins within the single step that Present()
  // makes.
  EXPECT_EQ(begun, 2);

  GameManager::Instance().HideTransition();
  // Announces the scene at every step until the overlay has gone, which must not begin a load
  // again.
  stage.WaitUntil([] { return AnnounceScene(), OverlayIsGone(); }, 2);
  EXPECT_EQ(begun, 2);

  Present(LoadingType::TransitionLearn);
  EXPECT_EQ(begun, 2) << "A new overlay must cover the screen first";
  stage.WaitUntil([&] { return begun == 3; }, 3);
}

struct Intro {
  std::string name;
  LoadingType type;
  std::string sounds;  // In order. The last one is the title.
  std::string finalState;
};

// The name of each test is made from this output, so it must be unique and consist of letters,
// digits and underscores.
void PrintTo(const Intro& intro, std::ostream* out) {
  *out << intro.name;
}

class IntroTest : public PresentationTest, public ::testing::WithParamInterface<Intro> {};

TEST_P(IntroTest, PlaysThroughSaysTheWholeTitleAndThenStartsTheLoad) {
  const Intro& expected = GetParam();
  stage.Wait(1);  // The splash has begun its jingle.
  std::string sounds;
  int64_t silentFrom = 0;
  Referable ear;
  Audio::OnClipStarted().Add(&ear, [&](const AudioClip& clip) {
    sounds += (sounds.empty() ? "" : " ") + fs::path(clip.Path()).stem().string();
    // Each clip overwrites the frame, so in the end it tells when the last one, the title, falls
    // silent.
    silentFrom = Time::Frame() + Time::StepsIn(clip.Length());
  });

  Present(expected.type);
  const ModuleIntro& intro = Named<ModuleIntro>(expected.name + "(Clone)");
  const std::string film = "intro-" + expected.name;
  EXPECT_LT(Film(film, [&] { return intro.step == ModuleIntro::Step::Complete; }), 7);
  EXPECT_THAT(intro.loadingStar->Position(), IsNear(Vec3(0, 2.52f, 1)));
  EXPECT_FALSE(intro.loadingStar->IsActive());
  EXPECT_EQ(intro.animatorTitle->StateName(), expected.finalState);

  EXPECT_NEAR(Film(film, [&] { return begun > 0; }), 1, kSlack);
  EXPECT_LE(silentFrom, Time::Frame()) << "The change of scene would chop the title";

  EXPECT_NEAR(stage.WaitUntil([&] { return player.CanTouch("btnLoadingBack"); }), 9, kSlack);
  stage.Shot(film + "-back");
  // Compared after the wait for the button, so a sound that starts late shows up as well.
  EXPECT_EQ(sounds, expected.sounds);
  player.Tap("btnLoadingBack");
  EXPECT_EQ(wentBack, 1);
}

const Intro kIntros[] = {
    {"Recognize", LoadingType::LoadingRecognize,
     "rumo_wenhao rumo_ding rumo_baozha rumo_star star_liekai recognize", "12"},
    {"Creator", LoadingType::LoadingCreator, "fix_sound rumo_finish rumo_star innovation", "10"},
    {"Draw", LoadingType::LoadingDraw, "rumo_hi xuanzhuan rumo_finish rumo_star star_liekai drawing", "16"},
    {"Challenge", LoadingType::LoadingGame,
     "rumo_walk rumo_huibang rumo_baozha rumo_star rumo_laught star_liekai challenge", "6"},
    {"Exam", LoadingType::LoadingExam, "rumo_write rumo_ding rumo_star star_liekai testing", "4"},
};

INSTANTIATE_TEST_SUITE_P(Modules, IntroTest, ::testing::ValuesIn(kIntros),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace starpath
