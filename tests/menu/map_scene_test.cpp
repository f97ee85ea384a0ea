/*
 * Loads the level map against a local server and checks what a child would find there: which boxes
 * stand where, which can be touched, and which animator state each one shows. Progress, the
 * router's flags and the membership are set before the scene is loaded, while the guide test
 * changes a setting afterwards and refreshes one box by hand. Boxes are looked up by level id
 * through the fixture's helpers. States are compared by name: "3" for a done level, "4" for one
 * not done, "1" during the burst and "0" for the guide.
 */
#include <fmt/core.h>

#include "engine/animator/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text.h"
#include "menu/map/level_menu.h"
#include "menu/map/main.h"
#include "menu/router/english_helper.h"
#include "net/account/membership.h"
#include "net/stores/level_service.h"
#include "net/stores/progress_service.h"
#include "support/local_server.h"
#include "support/player.h"

namespace starpath {
namespace {

using namespace ::testing;

// Open waits for exactly this many children under "levels", so it must match the number of levels
// that the local server gives.
constexpr int kCourse = 80;
// In the local units of the boxes' parent. The box at index i stands at 216.5 * i, so the last
// one, at index 79, is at 17103.5.
constexpr float kSpacing = 216.5f;

// The map on the whole course, as the local server gives it.
class MapScene : public PlayTest {
 protected:
  // A picture asked for here is taken half a second after loading and before both waits, while the
  // map may still be opening.
  void Open(const std::string& shot = "") {
    stage.Load("Main");
    if (!shot.empty()) {
      stage.Wait(0.5f);
      stage.Shot(shot);
    }
    stage.WaitUntil([] { return Named("levels")->Children().size() == kCourse; });
    // The clouds have parted, and the status of the boxes is shown.
    stage.WaitUntil([] { return !SceneObject::Find("reveal"); }, 5);
  }

  static std::string Box(int levelId) { return fmt::format("levelItem{}", levelId); }
  static Animator& BoxAnimator(int levelId) { return Named<Animator>(Box(levelId) + "/box"); }
  static ScrollView& Scroll() { return Named<ScrollView>("mapScroll"); }

  // Gives one entry to each level from 1 to upTo, so Complete(3) lists levels 1, 2 and 3. It has
  // to run before the scene is loaded for the map to open with this progress.
  static void Complete(int upTo) {
    std::vector<StudyProgressInfo> done;
    for (int id = 1; id <= upTo; ++id) done.push_back({id, 3});
    ProgressService::getInstance().SetList(done);
  }

  // The boxes that a child can touch where the map is.
  std::vector<int> TouchableBoxes() const {
    // The answer holds for the present scroll position, in rising order of id. Step the stage
    // after moving the scroll view and before calling this.
    std::vector<int> boxes;
    for (int id = 1; id <= kCourse; ++id) {
      if (player.CanTouch(Box(id))) boxes.push_back(id);
    }
    return boxes;
  }

  // Built after the members of PlayTest and destroyed before them, so it is there for each scene
  // that a test body loads.
  LocalServer server;
};

TEST_F(MapScene, TheWholeCourseStandsInARowThatTheChildCanScrollThrough) {
  Open("map-reveal");
  const auto& list = LevelService::getInstance().GetList();
  // Must stop the test, because the loop below indexes the list up to kCourse - 1.
  ASSERT_THAT(list, SizeIs(kCourse));
  for (int i = 0; i < kCourse; ++i) {
    // The box is found by its level id but placed and numbered by its index, so the ids need not
    // run from 1 without gaps.
    EXPECT_FLOAT_EQ(Named(Box(list[i]->LevelId))->LocalPosition().x, kSpacing * i);
    EXPECT_EQ(Named<LevelItem>(Box(list[i]->LevelId)).spLevelNum->sprite->Path(),
              fmt::format("Sprites/LevelNum/{}", i + 1));
  }
  for (const char* button : {"btnLogin", "btnSetting", "btnHelp", "btnExam"}) {
    EXPECT_TRUE(player.CanTouch(button)) << button;
  }
  // The member test, which logs in and stores "RecommendApp", expects these same buttons to be in
  // reach.
  EXPECT_FALSE(player.CanTouch("btnMath") || player.CanTouch("btnEnglish") ||
               player.CanTouch("btnChineseWord"));

  // From the first box to the last, wherever the map is, some boxes are in reach and none is covered.
  std::vector<int> seen;
  for (const float at : {0.0f, 0.12f, 0.25f, 0.37f, 0.5f, 0.6f, 0.68f, 0.75f, 0.88f, 1.0f}) {
    Scroll().SetHorizontalPosition(at);
    stage.Step();
    // The position becomes a whole percentage padded to three digits: 0.5 gives "map-050" and 1.0
    // gives "map-100".
    stage.Shot(fmt::format("map-{:03}", static_cast<int>(at * 100)));
    const std::vector<int> touchable = TouchableBoxes();
    EXPECT_GE(touchable.size(), 2u) << "at " << at;
    // A box in reach at two positions is added twice, which the Contains checks below do not mind.
    seen.insert(seen.end(), touchable.begin(), touchable.end());
  }
  EXPECT_THAT(seen, Contains(list.front()->LevelId));
  EXPECT_THAT(seen, Contains(list.back()->LevelId));

  // A drag moves the map, and a box that comes into view opens its popup.
  Scroll().SetHorizontalPosition(0);
  stage.Step();
  // Pulling from 80% to 20% of the width moves the content to the left, so the position has to
  // rise from 0.
  player.Drag(Vec2(Screen::Size().x * 0.8f, Screen::Size().y * 0.5f),
              Vec2(Screen::Size().x * 0.2f, Screen::Size().y * 0.5f));
  stage.Wait(1);
  EXPECT_GT(Scroll().HorizontalPosition(), 0.01f);
  // Back to the start, as the first box has to be in view for the tap.
  Scroll().SetHorizontalPosition(0);
  stage.Step();
  player.Tap(Box(list.front()->LevelId));
  stage.Wait(0.5f);
  EXPECT_THAT(SceneObject::World().GetAllBelow<LevelMenu>(), SizeIs(1));
}

TEST_F(MapScene, DoneLevelsShowTheirPicturesAndTheMapOpensAtTheNextOne) {
  constexpr int kDone = 39;
  Complete(kDone);
  Open();  // Stores the level list, which the map goes by when it opens again.
  Open();
  EXPECT_THAT(TouchableBoxes(), Contains(kDone + 1));
  for (const int id : {1, 20, kDone}) {
    LevelItem& box = Named<LevelItem>(Box(id));
    box.UpdateStatus(false);
    stage.Step();
    EXPECT_EQ(BoxAnimator(id).StateName(), "3") << id;
    const ObjectRef display = Named(Box(id) + "/box/root/qqf/display");
    EXPECT_TRUE(display->IsActive() && Named(Box(id) + "/box/root/qqf/bubble")->IsActive()) << id;
    const PicturePtr& icon = display->Get<SpriteRenderer>()->sprite;
    // Guards the next line, which reads through the picture.
    ASSERT_TRUE(icon && !icon->Empty()) << id;
    EXPECT_EQ(icon->Path(), fmt::format("Sprites/LevelIcon/{}", id));
  }
  stage.Wait(1);
  stage.Shot("map-study-40");
  // Level 40 is the next one but not done, so it has neither a bubble nor a picture on its
  // display.
  EXPECT_EQ(BoxAnimator(kDone + 1).StateName(), "4");
  EXPECT_FALSE(Named(Box(kDone + 1) + "/box/root/qqf/bubble")->IsActive());
  EXPECT_FALSE(Named(Box(kDone + 1) + "/box/root/qqf/display")->Get<SpriteRenderer>()->sprite);
}

TEST_F(MapScene, AFirstCompletionBurstsIntoStarsAndSettlesAsDone) {
  Complete(3);
  // These static fields tell the map which level has just been completed. Open is not used here,
  // as it waits for the reveal to go and state "1" might be over by then.
  EnglishHelper::LevelId = 3;
  EnglishHelper::IsCompleteNow = true;
  stage.Load("Main");
  // Find comes first because the box may not exist yet, and BoxAnimator expects that it does.
  stage.WaitUntil([] { return SceneObject::Find(Box(3)) && BoxAnimator(3).StateName() == "1"; });
  EXPECT_THAT(Named<AudioSource>("AudioDub").Clip()->Path(), HasSubstr("main/complete"));
  // Level 2 is done as well, but it is not the one just completed, so it must not burst.
  EXPECT_FALSE(Named(Box(2) + "/box/root/burst")->IsActive());
  stage.Wait(0.8f);
  stage.Shot("map-just-done");
  EXPECT_TRUE(Named(Box(3) + "/box/root/burst")->IsActive());
  EXPECT_TRUE(Named(Box(3) + "/box/root/spark1")->IsActive());
  stage.WaitUntil([] { return BoxAnimator(3).StateName() == "3"; }, 3);
  EXPECT_FALSE(Named(Box(3) + "/box/root/burst")->IsActive());
  EXPECT_TRUE(Named(Box(3) + "/box/root/qqf/bubble")->IsActive());
  stage.Wait(1);
  stage.Shot("map-done");
}

TEST_F(MapScene, AMemberSeesTheirNumberAndTheSiblingAppsFitBesideTheTests) {
  UserInfo user;
  user.UserId = 57;
  Membership::Instance().SetUser(user);
  Membership::Instance().IsLogin = true;
  StoredSettings::SetString("RecommendApp", "1");
  Open();
  stage.Shot("map-member");
  EXPECT_EQ(Named<Text>("textUserId").text, "ID:57");
  for (const char* button :
       {"panelUser", "btnMath", "btnChineseWord", "btnEnglish", "btnExam", "btnSetting"}) {
    EXPECT_TRUE(player.CanTouch(button)) << button;
  }
  EXPECT_FALSE(player.CanTouch("btnLogin"));
}

// The guide is the first-level box's look of the first visit.
TEST_F(MapScene, TheGuideHandTapsTheFirstBox) {
  Open();
  // Set after Open and followed by a refresh by hand, since showing the guide stores 1 again, as
  // checked below.
  StoredSettings::SetInt("IsGuide", 0);
  Named<LevelItem>(Box(1)).UpdateStatus(false);
  stage.Wait(0.3f);
  stage.Shot("map-guide");
  EXPECT_EQ(BoxAnimator(1).StateName(), "0");
  EXPECT_TRUE(Named(Box(1) + "/box/root/hand")->IsActive());
  EXPECT_TRUE(player.CanTouch(Box(1))) << "The hand must not take the tap";
  EXPECT_EQ(StoredSettings::GetInt("IsGuide"), 1);
  EXPECT_EQ(BoxAnimator(2).StateName(), "4");

  // Where the code would mark the level being studied.
  const ObjectRef pin = Instantiate("Prefabs/main/current", Named(Box(2)));
  pin->SetLocalScale(Vec3(100));
  pin->SetLocalPosition({-6.5f, 205, 0});
  stage.Wait(0.5f);
  stage.Shot("map-current");
  EXPECT_TRUE(player.CanTouch(Box(2)));
}

// On a device that has never shown the guide, a child who has done every level sees the first box done too.
TEST_F(MapScene, TheGuideLeavesADoneFirstBoxAloneWhenTheWholeCourseIsDone) {
  Complete(kCourse);
  Open();
  EXPECT_EQ(BoxAnimator(1).StateName(), "3");
  EXPECT_EQ(BoxAnimator(kCourse).StateName(), "3");
}

}  // namespace
}  // namespace starpath
