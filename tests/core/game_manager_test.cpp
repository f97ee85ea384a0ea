/*
 * Plays the panels that GameManager lays over whatever scene is shown: the message and confirm
 * box, loading, progress, the back button and the button for a maths guide. The fixture sets a
 * scene with a button to touch and a source of music. Tests then show panels through the manager,
 * tap them through the player and compare the words that the callbacks left in calls. The manager
 * and its panels outlive a change of scene, so state from an earlier step, such as a callback or a
 * picture, can still matter in a later one. A second fixture adds generated guides and music that
 * is already playing.
 */
#include "core/ui/game_manager.h"

#include <set>

#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/events/messages.h"
#include "core/events/messenger.h"
#include "core/ui/game_back_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/settings/stored_settings.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "menu/router/english_helper.h"
#include "startup/loading/loading_manager.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

// The toy tells whether a panel keeps touches from the scene, and the music whether a guide
// silences it.
constexpr auto kSceneWithButton = R"(
  {"name": "screen", "components": [{"class": "Canvas", "mode": "Overlay", "sortingOrder": 50}], "children": [
    {"name": "toy", "position": [-450, 0], "size": [100, 100],
     "components": [{"class": "Image"}, {"class": "Button"}]}]},
  {"name": "music", "components": [{"class": "AudioSource"}]})";

class GlobalPanels : public PlayTest {
 protected:
  // The members below are initialised before this body, so the manager and its back button are
  // there before the scene is set and have to survive it.
  GlobalPanels() { stage.Set(kSceneWithButton); }

  // The callback copies the word but points to the fixture, so it may run only while the test is
  // alive.
  GameManager::Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  static std::string Message() { return Named<Text>("PanelMessage/box/view/textMsg").text; }
  // The path of the sprite tells pictures apart without comparing their pixels.
  static std::string PictureOf(std::string_view name) { return Named<Image>(name).sprite->Path(); }

  // This reference and the next hold only until DestoryInstance; after that the manager must be
  // fetched again through Instance().
  GameManager& manager = GameManager::Instance();
  GameBackBehaviour& back = Named<GameBackBehaviour>("btnGameBack");
  std::vector<std::string> calls;
};

TEST_F(GlobalPanels, OutliveScenesUntilTheyAreDestroyed) {
  manager.ShowBtnBack();
  stage.Set(R"({"name": "level_margin_bg"})");
  EXPECT_EQ(&GameManager::Instance(), &manager);
  EXPECT_TRUE(player.CanTouch("GameManager/btnGameBack"));

  // An ObjectRef turns false once its object is destroyed, so it can be asked after the manager
  // has gone, which a plain reference could not.
  const ObjectRef old = manager.Object();
  GameManager::DestoryInstance();
  GameManager::Instance().ShowMsg("新的");
  stage.Step();
  EXPECT_FALSE(old);
  // This object belongs to the scene and not to the manager, yet the change of manager clears it
  // away too.
  EXPECT_FALSE(SceneObject::Find("level_margin_bg"));
  // The old manager was showing its back button; the new one starts with it hidden.
  EXPECT_FALSE(player.CanTouch("btnGameBack"));
  EXPECT_TRUE(GameManager::Instance().HavePopupCanvas());
}

TEST_F(GlobalPanels, KeepTheDateOfTheFirstRun) {
  StoredSettings::Remove(UserDefaultKey::FirstInstallTime);
  // The second run comes fourteen months after the first and must leave the stored date alone. The
  // date is kept without the time of day.
  for (const char* now : {"2031-02-03 12:00:00", "2032-04-05 12:00:00"}) {
    Calendar::SetVirtual(*DataConverter::StringToDateTime(now));
    stage.Restart();
    GameManager::Instance();
    EXPECT_EQ(StoredSettings::GetString(UserDefaultKey::FirstInstallTime), "2031-02-03");
  }
}

TEST_F(GlobalPanels, EachKeepsTouchesFromAllBelowUntilItsButtonClosesIt) {
  // A case shows one panel, names the button that closes it and lists the words this must leave.
  // The confirm box closed by btnCancel2, for example, leaves "no" and not "yes"; the one without
  // callbacks closes and leaves nothing.
  const struct {
    std::function<void()> show;
    const char* button;
    std::vector<std::string> calls;
  } cases[] = {
      {[&] { manager.ShowMsg("一", Note("seen")); }, "btnCancel", {"seen"}},
      {[&] { manager.ShowConfirmBox("二", Note("yes"), Note("no")); }, "btnConfirm", {"yes"}},
      {[&] { manager.ShowConfirmBox("三", Note("yes"), Note("no")); }, "btnCancel2", {"no"}},
      {[&] { manager.ShowConfirmBox("四"); }, "btnConfirm", {}},
      {[&] { manager.ShowLoading("五"); }, "btnHide", {}},
      {[&] { manager.ShowProgress("六", false); }, "btnStop", {"stop"}},
  };
  // The progress panel is given no callback. Its btnStop broadcasts StopLevelQueue, so a listener
  // has to write the word down.
  Messenger<>::AddListener(MsgConst::StopLevelQueue, &manager, "stop", Note("stop"));
  manager.ShowBtnBack();
  manager.ShowMathGuide();
  for (const auto& one : cases) {
    SCOPED_TRACE(one.button);
    calls.clear();
    one.show();
    for (const char* below : {"toy", "btnGameBack", "btnMathGuide"}) {
      EXPECT_FALSE(player.CanTouch(below));
      // The tap goes to the place on the screen, whatever lies on top there. If it got through to
      // btnGameBack, the question about leaving would open.
      player.Tap(player.Locate(Named(below)));
    }
    EXPECT_TRUE(manager.HavePopupCanvas());
    player.Tap(one.button);
    EXPECT_EQ(calls, one.calls);
    EXPECT_FALSE(manager.HavePopupCanvas());
    EXPECT_TRUE(player.CanTouch("toy"));
  }
}

TEST_F(GlobalPanels, ANewBoxReplacesTheOpenOneAndAnEmptyOneDoesNot) {
  manager.ShowConfirmBox("旧", Note("old yes"), Note("old no"));
  // This callback opens the next box while its own is being closed, so the closing must not hide
  // what the callback has just shown.
  manager.ShowMsg(
      "新", [&] { manager.ShowMsg("下一个", Note("next")); }, TextAlignment::MiddleLeft);
  manager.ShowMsg("", Note("empty"));
  manager.ShowConfirmBox("", Note("empty"));
  EXPECT_EQ(stage.log.Count("ShowMsgBox(string msg):msg is empty"), 1);
  EXPECT_EQ(stage.log.Count("ShowConfirmBox(string msg):msg is empty"), 1);
  // The refused calls leave the open box as it was, with its text, its alignment and its callback.
  EXPECT_EQ(Message(), "新");
  EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").alignment, TextAlignment::MiddleLeft);
  // A message has btnCancel alone, so both buttons of the confirm box it replaced must be gone.
  EXPECT_FALSE(player.CanTouch("btnConfirm") || player.CanTouch("btnCancel2"));

  // The box lies over panels that come later, too.
  manager.ShowLoading("等");
  manager.ShowProgress("等", true);
  player.Tap("btnCancel");
  EXPECT_EQ(Message(), "下一个");
  player.Tap("btnCancel");
  // Neither the old words nor "empty" turn up: a replaced box loses its callbacks, and a refused
  // one never sets its own.
  EXPECT_THAT(calls, ElementsAre("next"));
}

TEST_F(GlobalPanels, ABoxShowsTheGivenPicturesAndTheNextOneItsOwnAgain) {
  const auto pictures = [] {
    return std::vector{PictureOf("btnConfirm"), PictureOf("btnCancel2"), PictureOf("Title")};
  };
  manager.ShowConfirmBox("问");
  // Taken before any path is given, as the measure for the last box, which has to return to these
  // pictures.
  const auto own = pictures();
  for (const char* path : {"left", "right", "top"}) stage.AddPicture(path, Bitmap(2, 2));
  manager.ShowConfirmBox("问", {}, {}, TextAlignment::MiddleCenter, "left", "right", "top");
  EXPECT_THAT(pictures(), ElementsAre("left", "right", "top"));
  manager.ShowConfirmBox("问");
  EXPECT_EQ(pictures(), own);

  // A path without a picture costs one logged error and leaves the button blank, but the button
  // must still close the box and call back.
  manager.ShowMsg("说", Note("seen"), TextAlignment::MiddleCenter, "nowhere");
  EXPECT_EQ(stage.log.TakeErrors("nowhere"), 1);
  EXPECT_TRUE(Named<Image>("btnCancel").sprite->Empty());
  player.Tap("btnCancel");
  EXPECT_THAT(calls, ElementsAre("seen"));
}

TEST_F(GlobalPanels, SpinnersTurnTheirOwnWayAndANewBarStartsEmpty) {
  const ObjectRef spinner = Named("PanelProgress/box/spinner"), bar = Named("PanelProgress/box/bar");
  manager.ShowLoading("等");
  manager.ShowProgress("等", true);
  stage.Wait(0.5f);
  // Both spinners turn 100 degrees in half a second, in opposite directions. The angle may be
  // reported as 260, which the remainder by 360 brings to -100.
  EXPECT_NEAR(std::remainder(Named("PanelLoading/box/spinner")->LocalAngles().z, 360), -100, 0.1);
  EXPECT_NEAR(spinner->LocalAngles().z, 100, 0.1);
  // The flag given to ShowProgress chooses: true shows the spinner, false the bar.
  EXPECT_TRUE(spinner->IsActive() && !bar->IsActive());

  const Image& fill = *bar->Child("fill")->Get<Image>();
  manager.UpdateProgress(0.4f);
  EXPECT_EQ(fill.FillAmount(), 0.4f);
  // Showing the panel again must set the bar from 0.4 back to 0, or a new download would seem to
  // have begun already.
  manager.ShowProgress("等", false);
  EXPECT_EQ(fill.FillAmount(), 0);
  EXPECT_TRUE(bar->IsActive() && !spinner->IsActive());
  manager.HideLoading();
  player.Tap("btnStop");  // Nobody listens, which is no error.
  EXPECT_FALSE(manager.HavePopupCanvas());
}

TEST_F(GlobalPanels, TheBackButtonAsksFirstUnlessToldNotTo) {
  manager.ShowMathGuide();
  // The true makes the tap run the first callback at once, with no question; the second callback
  // is not run by it.
  manager.ShowBtnBack(Note("back"), Note("reset"), true);
  player.Tap("btnGameBack");
  EXPECT_THAT(calls, ElementsAre("back"));
  EXPECT_FALSE(player.CanTouch("btnGameBack"));
  EXPECT_TRUE(player.CanTouch("btnMathGuide"));

  // Without arguments the earlier callback stays in force, which is why "back" is noted a second
  // time below, but the question is asked again.
  manager.ShowBtnBack();
  player.Tap("btnGameBack");
  EXPECT_EQ(Message(), "确定要退出吗？");
  player.Tap("btnCancel2");
  EXPECT_EQ(calls.size(), 1);
  player.Tap("btnGameBack");
  player.Tap("btnConfirm");
  EXPECT_THAT(calls, ElementsAre("back", "back"));
  // A confirmed exit takes the guide button away too, whereas the exit without a question above
  // left it.
  EXPECT_FALSE(player.CanTouch("btnGameBack") || player.CanTouch("btnMathGuide") || back.GetIsShowStatus());

  manager.ShowBtnBack();
  back.ShowBtnSkin();
  player.Tap("btnSkin");
  EXPECT_EQ(Message(), "确定要跳过吗？");
  player.Tap("btnCancel2");
  // Declining the skip must not have started any loading.
  EXPECT_EQ(LoadingManager::getInstance().GetCurrent(), nullptr);
  // Hides both buttons but leaves the status at shown, so GetIsShowStatus and what can be touched
  // differ from here on.
  manager.HideBtnBackNoStatus();
  EXPECT_FALSE(player.CanTouch("btnGameBack") || player.CanTouch("btnSkin"));
  EXPECT_TRUE(back.GetIsShowStatus());

  // Confirmed, the skip leads on to the module after the current one.
  EnglishHelper::LevelId = 1;
  // Recognize is followed by Game, and LevelId 1 supplies the number in the scene's name, which
  // makes GameScene_1.
  EnglishHelper::currentModule = LevelType::Recognize;
  // The skip button comes back together with the back button; ShowBtnSkin need not be called
  // again.
  manager.ShowBtnBack();
  player.Tap("btnSkin");
  player.Tap("btnConfirm");
  const Ref<BaseLoad> next = LoadingManager::getInstance().GetCurrent();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetSceneName(), "GameScene_1");
  EXPECT_EQ(EnglishHelper::currentModule, LevelType::Game);
}

TEST_F(GlobalPanels, CallsByNameGetTheDefaultsForWhatTheyLeaveOut) {
  const Value note = ToValue(Note("called"));
  const auto call = [&](const char* name, const Value::List& arguments) {
    manager.Object()->Send(name, std::span(arguments));
  };
  // An empty Value stands for a callback or picture that is not given, and the number 3 becomes
  // MiddleLeft. The seventh argument, the title's picture, is left out altogether.
  call("ShowConfirmBox", {"问", Value(), note, 3, Value(), Value()});
  EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").alignment, TextAlignment::MiddleLeft);
  player.Tap("btnCancel2");
  // An empty Value as the text opens no box, just as an empty string does not.
  call("ShowMsg", {Value()});
  EXPECT_FALSE(manager.HavePopupCanvas());
  // The third argument is missing and counts as false, so the tap asks first and btnConfirm is
  // needed to reach the callback.
  call("ShowBtnBack", {note, Value()});
  player.Tap("btnGameBack");
  player.Tap("btnConfirm");
  EXPECT_THAT(calls, ElementsAre("called", "called"));
}

TEST_F(GlobalPanels, FitTheScreenWithTheirTextsInside) {
  stage.Load("Launch");
  stage.Wait(2.5f);
  Named<Armature>("qidong").Stop();  // Only a backdrop: it must not go on to the start-up.
  manager.ShowBtnBack();
  back.ShowBtnSkin();
  manager.ShowMathGuide();
  stage.Shot("global_buttons");
  // A title and seven numbered lines make a text that still has to fit into its label.
  std::string news = "发现新版本";
  for (int i = 1; i <= 7; ++i)
    news += fmt::format("\n{}. 新增了字母和数字关卡，修复了一些问题，让小朋友学得更开心。", i);
  // The text is a path below the panel's box. The button must close the panel, since the confirm
  // case can tap btnGameBack only when nothing covers it.
  const struct {
    const char* shot;
    std::function<void()> show;
    std::string panel, text, button;
  } cases[] = {
      {"message", [&] { manager.ShowMsg("连接服务器失败，请检查网络连接是否正常"); }, "PanelMessage",
       "view/textMsg", "btnCancel"},
      {"message_long", [&] { manager.ShowMsg(news, {}, TextAlignment::MiddleLeft); }, "PanelMessage",
       "view/textMsg", "btnCancel"},
      {"confirm", [&] { player.Tap("btnGameBack"); }, "PanelMessage", "view/textMsg", "btnCancel2"},
      {"loading", [&] { manager.ShowLoading("正在登录..."); }, "PanelLoading", "textTitle", "btnHide"},
      {"progress", [&] { manager.ShowProgress("正在下载", false), manager.UpdateProgress(0.6f); },
       "PanelProgress", "textMsg", "btnStop"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.shot);
    one.show();
    stage.Wait(0.5f);
    stage.Shot(fmt::format("global_{}", one.shot));
    const ObjectRef box = Named(one.panel + "/box"), label = box->Child(one.text);
    // Half a second after opening, the box must stand at its plain scale of 1.
    EXPECT_THAT(box->accent.scale, IsNear(Vec2(1)));
    // The height that the laid-out text really takes is compared with its label, so lines running
    // over the edge are noticed.
    EXPECT_LE(label->Get<Text>()->Layout().bounds.Size().y, label->Size().y);
    player.Tap(one.button);
  }
}

// A long text keeps a size that can be read and scrolls from its beginning; the next, short one fills the
// window again.
TEST_F(GlobalPanels, MessageTooLongForTheBoxScrollsAtAReadableSize) {
  std::string news = "发现新版本";
  for (int i = 1; i <= 12; ++i) news += fmt::format("\n{}. 新增了字母和数字关卡，修复了一些问题。", i);
  const ObjectRef view = Named("PanelMessage/box/view"), label = view->Child("textMsg");
  const Text& text = *label->Get<Text>();
  manager.ShowMsg(news, {}, TextAlignment::MiddleLeft);
  stage.Wait(0.5f);
  EXPECT_GE(text.Layout().fontSize, 30);
  // The label itself grows past the window, which is what gives the view something to scroll.
  EXPECT_GT(label->Size().y, 1.5f * view->Size().y);
  EXPECT_LE(text.Layout().bounds.Size().y, label->Size().y);
  ScrollView& scroll = *view->Get<ScrollView>();
  // Position 1 is the top, where reading begins. Dragging by 200 brings later lines into the
  // window and lowers the value.
  EXPECT_NEAR(scroll.VerticalPosition(), 1, 1e-3f);
  const Vec2 middle = player.Aim(view);
  player.Drag(middle, middle + Vec2(0, 200));
  stage.Wait(1);
  EXPECT_LT(scroll.VerticalPosition(), 0.9f);
  player.Tap("btnCancel");

  // The view was left scrolled and its label tall; a short text must undo both and get its larger
  // letters back.
  manager.ShowMsg("删除成功");
  stage.Wait(0.5f);
  EXPECT_EQ(label->Size().y, view->Size().y);
  EXPECT_GT(text.Layout().fontSize, 40);
  EXPECT_NEAR(label->LocalPosition().y, view->Size().y / 2, 1) << "It lies from the window's top";
  player.Tap("btnCancel");
}

class MathGuideButton : public GlobalPanels {
 protected:
  MathGuideButton() {
    // The music plays and the back button is shown from the start, because a guide has to stop the
    // one and hide the other.
    music.PlayClip(Assets::Load<AudioClip>("Audios/splash"), true);
    manager.ShowBtnBack();
  }

  // A guide with a voice of its own.
  void AddGuide(int number) {
    // Every guide has the same object name, so its number goes into the tag, by which a test can
    // tell which one was opened.
    stage.AddAsset(fmt::format("Prefabs/guide/mathguide{}.json", number),
                   fmt::format(R"({{"objects": [{{"name": "guide", "tag": "{}", "position": [0, 0, 4],
                                    "components": [{{"class": "AudioSource"}}]}}]}})",
                               number));
  }
  void TapIt() {
    // Opening a guide hides the button, so it has to be shown again before each tap.
    manager.ShowMathGuide();
    player.Tap("btnMathGuide");
  }

  AudioSource& music = Named<AudioSource>("music");
};

TEST_F(MathGuideButton, SilencesTheSceneForAGuideThatFitsTheSum) {
  AddGuide(1);
  AddGuide(2);
  Camera::Main()->Object()->SetPosition({3, 2, -10});
  // Type 1 allows guide 1 alone, type 0 either of the two. If both are equally likely, twelve taps
  // miss one of them about once in 2048 runs.
  for (const auto& [type, expected] : {std::pair(1, std::set<std::string>{"1"}), {0, {"1", "2"}}}) {
    EnglishHelper::GuideType = type;
    std::set<std::string> opened;
    for (int tap = 0; tap < 12; ++tap) {
      TapIt();
      const ObjectRef guide = Named("guide(Clone)");
      opened.insert(guide->tag);
      // The guide takes x and y from the camera, but its z is 0, neither the camera's -10 nor the
      // 4 of its prefab.
      EXPECT_THAT(guide->Position(), IsNear(Vec3(3, 2, 0)));
      // The scene's sources are switched off, but the guide's own voice must be spared.
      EXPECT_TRUE(guide->Get<AudioSource>()->IsEnabled());
      // The clones share one name, so the old one must go before the next is looked up.
      guide->Destroy();
    }
    EXPECT_EQ(opened, expected);
  }
  EXPECT_FALSE(music.IsEnabled());
  EXPECT_FALSE(player.CanTouch("btnGameBack") || player.CanTouch("btnMathGuide"));
}

TEST_F(MathGuideButton, LeavesTheSoundAndTheWayBackWhenTheGuideIsDamaged) {
  EnglishHelper::GuideType = 1;
  // A prefab without objects gives no guide. This must be found out before anything is silenced or
  // hidden, or the child would be left without sound and without a way back.
  stage.AddAsset("Prefabs/guide/mathguide1.json", R"({"objects": []})");
  TapIt();
  EXPECT_EQ(stage.log.TakeErrors("mathguide1"), 1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(player.CanTouch("btnGameBack"));
}

}  // namespace
}  // namespace starpath
