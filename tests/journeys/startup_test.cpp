/*
 * Starts the app in the states a device can be in: new, without a server, with a remembered login,
 * and while the privacy page is being read. Each test prepares what the server and the device have
 * stored, starts the app through the launch scene, and waits for the enter button. The picture on
 * that button tells how the start ended: login, retry or begin. Taps then go on from there to the
 * login or the map.
 */
#include "startup/splash/startup.h"

#include "engine/ui/text/text.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/api_fixture.h"
#include "net/records/json_helper.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/consent/privacy.h"
#include "support/local_server.h"
#include "support/player.h"

namespace starpath {
namespace {

using namespace ::testing;

class StartupJourney : public ApiFixture {
 protected:
  // An empty map will do, as the tests only check that it is reached.
  StartupJourney() { stage.AddAsset("Scenes/Main.json", R"({"objects": []})"); }

  static const Startup& Scene() { return Named<Startup>("Startup"); }
  static bool IsTicked() { return Scene().btnPrivacy->sprite == Scene().spriteSelectOn; }
  static std::string Greeting() { return Scene().audioDub->Clip()->Path(); }
  static int OpenConsentPanels() { return SceneObject::World().GetAllBelow<PrivacyBegin>().size(); }

  // Restarts first, so that the app comes up from what was stored and not from what an earlier
  // start left in memory.
  void StartApp() {
    stage.Restart();
    stage.Load("Launch");
    player.WaitForScene("Startup");
    stage.Step();
  }

  // Returns its face.
  std::string WaitForEnterButton() {
    stage.WaitUntil([] { return Scene().beginStudy->IsActive(); });
    EXPECT_FALSE(Scene().loading->IsActive());
    stage.Wait(0.5f);
    // The file name without folder or extension, so a sprite at some/folder/login.png gives
    // "login".
    return fs::path(Named<Image>("btnEnter").sprite->Path()).stem();
  }

  Player player{stage};
  LocalServer server;
};

TEST_F(StartupJourney, AFirstStartLeadsThroughConsentToTheLogin) {
  StartApp();
  stage.Shot("startup-first-frame");
  EXPECT_THAT(Scene().progress->Position(), IsNear(Vec3(0.462f, -3.02f, 0), 0.02f));
  EXPECT_FALSE(player.CanTouch("btnEnter") || player.CanTouch("Startup/btnSkin") || IsTicked());
  stage.Wait(0.6f);
  stage.Shot("startup-loading");
  // The bar climbs from about -3.02, so passing -2 means that loading is well on its way.
  stage.WaitUntil([] { return Scene().progress->Position().y > -2; });
  stage.Shot("startup-nearly-loaded");

  EXPECT_EQ(WaitForEnterButton(), "login");
  EXPECT_THAT(LevelService::getInstance().GetList(), SizeIs(80));
  stage.Shot("startup-consent");
  // The consent panel has come up by itself here. Refusing it stores nothing, and the enter button
  // then asks again instead of opening the login.
  player.Tap("btnReject");
  EXPECT_FALSE(Consent::IsGiven() || IsTicked());
  player.Tap("btnEnter");
  player.Tap("btnAgree");
  EXPECT_TRUE(Consent::IsGiven() && IsTicked());
  stage.Wait(2);
  stage.Shot("startup-guest");

  // The tick works both ways: this tap withdraws the consent just given.
  player.Tap("btnPrivacy");
  EXPECT_FALSE(Consent::IsGiven() || IsTicked());
  player.Tap("btnEnter");
  player.Tap("btnReject");
  // Ticking the box after a refusal gives consent without the panel, so the next tap on the enter
  // button opens the login.
  player.Tap("btnPrivacy");
  EXPECT_FALSE(SceneObject::Find("CanvasLogin"));
  player.Tap("btnEnter");
  stage.Wait(0.5f);
  stage.Shot("startup-login");
  EXPECT_TRUE(SceneObject::Find("CanvasLogin"));
  EXPECT_FALSE(player.CanTouch("Startup/btnSkin")) << "The login lies over the scene";
}

TEST_F(StartupJourney, WithTheServerDownAFirstStartOffersRetryAndALaterOneWorks) {
  server.Stop();
  StartApp();
  EXPECT_THAT(Greeting(), HasSubstr("startup/first"));
  EXPECT_EQ(WaitForEnterButton(), "retry");
  EXPECT_THAT(Named<Text>("PanelMessage/box/view/textMsg").text, HasSubstr("连接服务器失败"));
  stage.Shot("startup-failure");
  player.Tap("btnCancel");
  stage.Wait(0.5f);
  stage.Shot("startup-retry");
  // With neither lists nor server there is no way round the retry.
  EXPECT_FALSE(player.CanTouch("Startup/btnSkin"));

  server.Start();
  // The first tap only brings up the consent question; the one after agreeing starts the retry.
  player.Tap("btnEnter");
  player.Tap("btnAgree");
  player.Tap("btnEnter");
  EXPECT_TRUE(Scene().loading->IsActive());
  // The bar is back at the bottom, so the retry loads from the beginning.
  EXPECT_LT(Scene().progress->Position().y, -2.9f);
  EXPECT_EQ(WaitForEnterButton(), "login");

  // Only a stored pack list lets a start do without the server, whatever packs this build has.
  LevelResInfo pack;
  pack.ResId = "stored";
  LevelResService::getInstance().UpdateList({pack});
  server.Stop();
  // The greeting alternates between starts: the failed one above had the first, so these two get
  // the second and then the first again.
  for (const char* greeting : {"startup/second", "startup/first"}) {
    StartApp();
    EXPECT_THAT(Greeting(), HasSubstr(greeting));
    EXPECT_TRUE(IsTicked());
    EXPECT_EQ(WaitForEnterButton(), "login");
    EXPECT_THAT(LevelService::getInstance().GetList(), SizeIs(80));
    player.Tap("Startup/btnSkin");
    player.WaitForScene("Main");
  }
}

TEST_F(StartupJourney, ARememberedLoginIsVerifiedAndItsStarsAreMerged) {
  const UserInfo user = std::get<2>(Ask(UserApi::GuestLogin)).value();
  // SetUser makes this the current user for the requests below, while Remember is what the
  // restarted app finds.
  Membership::Instance().SetUser(user);
  Membership::Remember(user);
  const std::vector<ModuleProgressInfo> modules = {{.Course = 4, .Learn = 3}};
  // Level 4 with two stars and level 5 with three: as the levels differ, a merge has to keep both.
  const StudyProgressInfo onServer{4, 2}, onDevice{5, 3};
  Ask(StudyApi::UpdateProgress, onServer);
  Ask(StudyApi::UpdateModuleProgress, JsonHelper::ToJson(modules));
  ProgressService::getInstance().SetList({onDevice});
  Consent::Store(true);

  StartApp();
  ASSERT_THAT(ProgressService::getInstance().GetList(), IsEmpty()) << "Until then the user is a guest";
  EXPECT_EQ(WaitForEnterButton(), "begin");
  stage.Shot("startup-begin");
  EXPECT_EQ(Membership::Instance().UserId(), user.UserId);
  EXPECT_THAT(CopyOf(ProgressService::getInstance().GetList()), UnorderedElementsAre(onServer, onDevice));
  // The merge goes both ways: the stars of the device have reached the server too.
  EXPECT_THAT(std::get<2>(Ask(StudyApi::GetStudyProgress)), UnorderedElementsAre(onServer, onDevice));
  EXPECT_EQ(CopyOf(ModuleProgressService::getInstance().GetList()), modules);
  player.Tap("btnEnter");
  player.WaitForScene("Main");

  // Only the token differs, so it alone turns the start back to the login.
  UserInfo impostor = user;
  impostor.UserToken = "forged";
  Membership::Remember(impostor);
  StartApp();
  EXPECT_EQ(WaitForEnterButton(), "login");
}

TEST_F(StartupJourney, ThePrivacyPageScrollsOrSaysThatItCouldNotBeHad) {
  StartApp();
  player.Tap("linkPrivacy");
  player.Tap("btnOpenPrivacy");
  // The page is opened while the app is still loading. The end of loading, which brings up the
  // consent panel by itself, must not add a second one to that already open.
  WaitForEnterButton();
  EXPECT_EQ(OpenConsentPanels(), 1);

  const std::vector<Ref<Text>> texts = Named("page/Content")->GetAllBelow<Text>();
  ASSERT_THAT(texts, SizeIs(Gt(10)));
  EXPECT_EQ(texts.front()->text, "星星小路隐私说明");
  stage.Shot("privacy-page");
  const Vec2 middle = player.Locate(Named("page"));
  // Eight long swipes are meant to reach the end of the page, and the wait lets the scrolling
  // settle before positions are compared.
  for (int swipe = 0; swipe < 8; ++swipe) player.Drag(middle - Vec2(0, 200), middle + Vec2(0, 200));
  stage.Wait(2);
  stage.Shot("privacy-page-end");
  // The last text must lie within half a page height of the middle, which means inside the visible
  // part.
  EXPECT_NEAR(player.Locate(texts.back()->Object()).y, middle.y, Named("page")->Size().y / 2);
  player.Tap("btnClose");

  // The page was shown a moment ago, yet opening it again without the server fails: it is fetched
  // at each opening.
  server.Stop();
  player.Tap("btnOpenPrivacy");
  stage.Wait(0.5f);
  EXPECT_TRUE(Named("page/failure")->IsActive());
  stage.Shot("privacy-page-failure");
  // Neither the missing page nor a refusal holds the child up, as the other button still leads to
  // the map.
  player.Tap("btnClose");
  player.Tap("btnReject");
  player.Tap("Startup/btnSkin");
  player.WaitForScene("Main");
}

}  // namespace
}  // namespace starpath
