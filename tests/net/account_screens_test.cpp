/*
 * Plays a parent at the login, number-binding, real-name and account-cancelling screens, by taps
 * and key presses, and checks the account, the stars and the messages that come of it. The base
 * fixture sets up a device standing at the login scene. One derived fixture adds a working local
 * server whose accounts outlast a change of device, the other a scripted server that gives the
 * replies a test picks. Account and star stores are singletons reached through short accessors, so
 * the tests read the same state that the screens change. Tests on the local server must start it
 * before they ask for a code.
 */
#include <map>

#include "core/app/app_const.h"
#include "core/app/user_default_key.h"
#include "core/files/path_helper.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/credential_store.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "net/account/certification.h"
#include "net/account/membership.h"
#include "net/account/mobile_binding.h"
#include "net/account/zhu_xiao.h"
#include "net/api/network_service.h"
#include "net/api/user_api.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pointee;
using Reply = ScriptedServer::Reply;
using Stars = std::map<int, int>;

constexpr auto kMobile = "13800138000";
constexpr auto kName = "王小明";

// Stands in for whatever shows the account on the level map.
struct AccountView : Component {
  // One list for the views on different objects, so a test can check both which object was told
  // and in what order.
  static inline std::vector<std::string> refreshed;

  static void Describe(Class<AccountView>& c) {
    c.Operation(
        "RefreshMobile", +[](AccountView& self) { self.Note("RefreshMobile"); });
    c.Operation(
        "RefreshUserInfo", +[](AccountView& self) { self.Note("RefreshUserInfo"); });
    c.Operation(
        "RefreshLevel", +[](AccountView& self) { self.Note("RefreshLevel"); });
  }
  // The object's name goes in front, as in "PanelBasic.RefreshMobile", so a call that reaches the
  // wrong object shows up as a different entry.
  void Note(const std::string& operation) { refreshed.push_back(Object()->name + "." + operation); }
};
STARPATH_REGISTER(AccountView);

// A small map scene that stands in for the real one. Three objects carry an AccountView, so each
// refresh can be traced to its receiver. The toy is a button that tests use to see whether a
// screen on top blocks touches, and CanvasPopup is where popups are put.
constexpr auto kMap = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"class": "Camera"}, {"class": "AccountView"}]},
  {"name": "CanvasMain", "components": [{"class": "Canvas"}, {"class": "AccountView"}], "children": [
    {"name": "toy", "position": [-300, 0], "size": [100, 100], "components": [{"class": "Image"}, {"class": "Button"}]}]},
  {"name": "PanelBasic", "components": [{"class": "AccountView"}]},
  {"name": "CanvasPopup", "components": [{"class": "Canvas", "sortingOrder": 10}]}]})";

// A parent in front of the app.
class AccountScreens : public ::testing::Test {
 protected:
  AccountScreens() { TakeNewDevice(); }

  // The player is built on the stage, so the stage is replaced first, and the map is added before
  // a login can lead to it. Calling this again in a test starts a new device while the server,
  // held by the derived fixture, keeps running with what it knows.
  void TakeNewDevice() {
    stage.emplace();
    player.emplace(*stage);
    GameManager::Instance().Init();
    stage->AddAsset("Scenes/Main.json", kMap);
    stage->Load("Login");
  }

  void Fill(std::string_view field, const std::string& text) {
    player->Tap(field);
    // Backspace deletes to the left, so the caret has to be at the end before the old text can be
    // cleared.
    player->Hit(Input::Key::End);
    // The length is read once, before the first key press shortens the value. Should it count
    // bytes, a Chinese name gets more presses than it has characters, and the extra ones meet an
    // empty field.
    for (size_t left = Named<InputField>(field).GetValue().size(); left > 0; --left)
      player->Hit(Input::Key::Backspace);
    player->Type(text);
  }

  // Taps, and gives the replies time to come.
  void Tap(std::string_view button) {
    player->Tap(button);
    player->Wait(0.5f);
  }

  // Closes the global message box, and returns what it said.
  std::string ReadMessage() {
    // With no box open the result is an empty string. Tests use that to check that nothing was
    // said, or call this just to clear a box that may be there.
    if (!Named("PanelMessage")->IsActive()) return "";
    const std::string text = TextOf("PanelMessage/box/view/textMsg");
    Tap("PanelMessage/box/btnCancel");
    return text;
  }

  // The real-name screen has a message box of its own, apart from the global one. Closing it
  // matters: after a passed check, the success action runs at that point and not before.
  std::string ReadRealNameMessage() {
    const std::string text = TextOf("imgMsg/box/textMsg");
    Tap("btnCloseMsg");
    return text;
  }

  void SubmitRealName(const std::string& number) {
    Fill("inputName", kName);
    Fill("inputNum", number);
    Tap("btnSave");
  }

  // The returned reference turns false once the popup is destroyed, which is how a test sees that
  // it closed itself.
  Ref<MobileBinding> OpenBinding() {
    const ObjectRef popup = Instantiate("Prefabs/setting/PanelBindMobile", Named("CanvasPopup"));
    popup->SetOffsets({}, {});
    return popup->Get<MobileBinding>();
  }

  // Puts an account in place without going through the login screen. The map is loaded last, so
  // that it opens with the account already current and remembered.
  void StartAs(const UserInfo& user) {
    Account().IsLogin = true;
    Account().SwitchTo(user);
    Membership::Remember(user);
    stage->Load("Main");
  }

  // A guest has id 0 both in memory and in the stored settings, so an account left behind in just
  // one of the two fails here.
  void ExpectGuest() {
    EXPECT_FALSE(Account().IsLogin);
    EXPECT_EQ(Account().UserId(), 0);
    EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UserId), 0);
    EXPECT_EQ(Account().UserToken(), "");
    EXPECT_FALSE(IsLoading());
  }

  void ExpectLoggedIn() {
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_TRUE(Account().IsLogin);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_GT(Account().UserId(), 0);
    EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UserId), Account().UserId());
    // Comparing the tokens is not enough, since two empty ones would be equal too.
    EXPECT_THAT(CredentialStore::Get(UserDefaultKey::UserToken),
                AllOf(Account().UserToken(), Not(IsEmpty())));
    EXPECT_FALSE(IsLoading());
  }

  static std::string TextOf(std::string_view name) { return Named<Text>(name).text; }
  static bool IsLoading() { return Named("PanelLoading")->IsActive(); }
  static Membership& Account() { return Membership::Instance(); }
  static ProgressService& Lessons() { return ProgressService::getInstance(); }
  static ModuleProgressService& Modules() { return ModuleProgressService::getInstance(); }
  // Keyed by level, so comparisons don't depend on the order of the list. If a level were listed
  // twice, the later entry would win.
  static Stars LessonStars() {
    Stars stars;
    for (const auto& entry : Lessons().GetList()) stars[entry->LevelId] = entry->Star;
    return stars;
  }

  std::optional<Stage> stage;
  std::optional<Player> player;
};

class AccountsOnServer : public AccountScreens {
 protected:
  void Serve(std::vector<std::string> options = {}) { server.emplace(std::move(options)); }

  // The code is read from the server after the tap, because the tap is what requests it. It is
  // also kept in the fixture for ExpectNoSecretsKept. The button differs by screen: btnVerify at
  // login, btnCaptcha when binding.
  void EnterNumberAndCode(std::string_view codeButton) {
    Fill("inputMobile", kMobile);
    Tap(codeButton);
    Fill("inputCaptcha", code = server->CodeFor(kMobile));
  }

  void LogIn() {
    EnterNumberAndCode("btnVerify");
    Tap("btnLogin");
  }

  void StartWithoutNumber() {
    std::optional<UserInfo> user;
    GameManager::Instance().Start(
        UserApi::GuestLogin([&](bool, const std::string&, const auto& got) { user = got; }));
    // The callback writes to a local variable, so the wait also keeps that variable alive until
    // the answer is in.
    stage->WaitUntil([&] { return user.has_value(); });
    StartAs(*user);
  }

  // Looks for the token, code, number, name and identity number in the log and in each file of the
  // data folder. Call it after a code was entered and an account logged in, so that there are real
  // values to look for.
  void ExpectNoSecretsKept() {
    const std::string secrets[] = {Account().UserToken(), code, kMobile, kName, LocalServer::kIdentityNumber};
    // Writes out the settings first, so that the search covers what is still held in memory.
    StoredSettings::SaveNow();
    for (const std::string& secret : secrets) {
      EXPECT_EQ(stage->log.Count(secret), 0) << secret;
      for (const fs::path& file : fs::recursive_directory_iterator(stage->DataFolder())) {
        if (fs::is_regular_file(file)) EXPECT_THAT(ReadFile(file), Not(HasSubstr(secret))) << file;
      }
    }
  }

  std::optional<LocalServer> server;
  std::string code;
};

TEST_F(AccountsOnServer, AGuestsStarsAreTakenOverAndReachASecondDevice) {
  Serve();
  // Nobody is logged in yet, so these stars belong to the guest.
  Lessons().UpdateProgressForLevel(1, 3);
  Lessons().UpdateProgressForLevel(2, 1);
  Modules().UpdateProgressForModule(2, LevelType::Sing, 2);
  player->Wait(1);
  stage->Shot("login");
  EXPECT_THAT(TextOf("CanvasLogin/card/textMsg"), HasSubstr("终端"));
  LogIn();
  ExpectLoggedIn();
  EXPECT_EQ(LessonStars(), (Stars{{1, 3}, {2, 1}}));
  // The guest's own file, under id 0, stays in place after the account has taken over its stars.
  EXPECT_TRUE(fs::exists(PathHelper::GetConfigPath() + "LessonProgress_0.txt"));
  ExpectNoSecretsKept();
  const int id = Account().UserId();

  // The same server with an empty device: the stars seen after this login can only have come from
  // the server.
  TakeNewDevice();
  EXPECT_THAT(LessonStars(), IsEmpty());
  LogIn();
  ExpectLoggedIn();
  EXPECT_EQ(Account().UserId(), id);
  EXPECT_EQ(LessonStars(), (Stars{{1, 3}, {2, 1}}));
  EXPECT_THAT(Modules().GetList(), ElementsAre(Pointee(ModuleProgressInfo{.Course = 2, .Sing = 2})));

  // An account that has stars on this device no longer takes the guest's.
  Account().IsLogin = false;
  Account().SwitchTo(std::nullopt);
  // Level 7 is the marker. It would appear in the last comparison if the guest's stars were taken
  // over again.
  Lessons().UpdateProgressForLevel(7, 3);
  stage->Load("Login");
  LogIn();
  EXPECT_EQ(LessonStars(), (Stars{{1, 3}, {2, 1}}));
}

TEST_F(AccountsOnServer, MissingOrWrongEntriesAndTheChatAppGetNowhere) {
  Serve();
  for (const auto button : {"btnVerify", "btnLogin"}) {
    Tap(button);
    EXPECT_EQ(ReadMessage(), "请输入手机号码");
  }
  Fill("inputMobile", kMobile);
  Tap("btnLogin");
  EXPECT_EQ(ReadMessage(), "请输入手机验证码");

  Tap("btnVerify");
  code = server->CodeFor(kMobile);
  // Flipping the lowest bit gives a number that is sure to differ: 1234 becomes 1235, and 1235
  // becomes 1234.
  Fill("inputCaptcha", std::to_string(std::stoi(code) ^ 1));
  stage->Shot("login-countdown");
  Tap("btnLogin");
  stage->Shot("login-refused");
  EXPECT_THAT(ReadMessage(), HasSubstr("验证码"));
  Tap("btnWeixin");
  stage->Shot("login-no-chat-app");
  EXPECT_EQ(ReadMessage(), "微信登录失败，错误信息：这台设备不能使用微信，请用手机号码登录");
  ExpectGuest();

  // The right code still works after a wrong one was refused, and Enter in the field submits just
  // as the button does.
  Fill("inputCaptcha", code);
  player->Hit(Input::Key::Enter);
  player->WaitForScene("Main");
  ExpectLoggedIn();
}

TEST_F(AccountsOnServer, AnOfferedRealNameCheckMayBeClosed) {
  Serve({"--real-name", "offered"});
  LogIn();
  stage->Shot("real-name-offered");
  // The server has accepted the code, but the login is not complete until the offer is answered.
  // Closing it then counts as going on without a check, so the certification stays 0.
  EXPECT_FALSE(Account().IsLogin);
  Tap("btnClose");
  ExpectLoggedIn();
  EXPECT_EQ(Account().Certification(), 0);

  // From the settings, only a passed check counts.
  int passed = 0;
  const auto open = [&] {
    const Ref<Certification> popup = Certification::Open(Named("CanvasPopup"));
    popup->userId = Account().UserId();
    popup->isSetting = true;
    // Captures the counter by reference, so the counter must outlive the popups opened here.
    popup->actionSuccess = [&] { ++passed; };
    return popup;
  };
  const Ref<Certification> closed = open();
  Tap("btnClose");
  EXPECT_FALSE(closed);
  open();
  SubmitRealName(LocalServer::kIdentityNumber);
  // Still 0 covers two cases: the popup closed earlier did not count, and the passed check counts
  // only once its message is closed.
  EXPECT_EQ(passed, 0);
  ReadRealNameMessage();
  EXPECT_EQ(passed, 1);
}

TEST_F(AccountsOnServer, ARequiredRealNameCheckMustBePassedOnce) {
  Serve({"--real-name", "required"});
  LogIn();
  // Unlike the offered check, this one can't be closed. The way out is back, and that ends as a
  // guest.
  EXPECT_FALSE(player->CanTouch("btnClose"));
  Tap("btnBack");
  ExpectGuest();

  stage->Load("Login");
  LogIn();
  // The fields are checked in order: with both empty the name is asked for, and with the name
  // filled in, the number.
  Tap("btnSave");
  EXPECT_EQ(ReadRealNameMessage(), "请输入真实姓名");
  Fill("inputName", kName);
  Tap("btnSave");
  EXPECT_EQ(ReadRealNameMessage(), "请输入身份证号码");
  SubmitRealName("110105194912310020");
  stage->Shot("real-name-refused");
  EXPECT_NE(ReadRealNameMessage(), "认证成功");
  stage->Shot("real-name-required");
  EXPECT_FALSE(Account().IsLogin);

  SubmitRealName(LocalServer::kIdentityNumber);
  stage->Shot("real-name-passed");
  EXPECT_EQ(ReadRealNameMessage(), "认证成功");
  ExpectLoggedIn();
  EXPECT_EQ(Account().Certification(), 1);
  ExpectNoSecretsKept();

  // The pass is kept with the account on the server, so a login on another device isn't asked
  // again.
  TakeNewDevice();
  LogIn();
  ExpectLoggedIn();
}

TEST_F(AccountsOnServer, BindingANewNumberKeepsTheHigherStarsOfBothSides) {
  Serve();
  StartWithoutNumber();
  const int id = Account().UserId();
  Lessons().UpdateProgressForLevel(1, 3);
  player->Wait(0.5f);
  // Makes the two sides differ. The server was given 3 stars for level 1, while the device now has
  // 1 star there and 2 for level 2. Merging by the higher value gives 3 and 2.
  Lessons().SetList({{1, 1}, {2, 2}});

  const Ref<MobileBinding> popup = OpenBinding();
  player->Wait(0.5f);
  stage->Shot("bind");
  EnterNumberAndCode("btnCaptcha");
  stage->Shot("bind-countdown");
  Tap("btnBind");
  EXPECT_FALSE(popup);
  EXPECT_EQ(ReadMessage(), "手机号码绑定成功");
  ExpectLoggedIn();
  EXPECT_EQ(Account().UserId(), id);
  EXPECT_EQ(Account().Mobile(), kMobile);
  EXPECT_EQ(LessonStars(), (Stars{{1, 3}, {2, 2}}));
  EXPECT_THAT(AccountView::refreshed, ElementsAre("PanelBasic.RefreshMobile", "CanvasMain.RefreshUserInfo",
                                                  "Main Camera.RefreshLevel"));
  ExpectNoSecretsKept();
}

TEST_F(AccountsOnServer, BindingAnotherAccountsNumberMovesBothStoresToItsFiles) {
  Serve();
  Lessons().UpdateProgressForLevel(5, 2);
  // Makes the number belong to an account that owns 2 stars on level 5, before a second device
  // tries to bind the same number.
  LogIn();
  const int owner = Account().UserId();

  TakeNewDevice();
  StartWithoutNumber();
  // A copy, because binding replaces the current account and the earlier one is needed again at
  // the end.
  const UserInfo earlier = *Account().GetUserInfo();
  Lessons().UpdateProgressForLevel(1, 3);
  Modules().UpdateProgressForModule(1, LevelType::Learn, 3);
  bool told = false;
  OpenBinding()->BindingCallback = [&] { told = true; };
  EnterNumberAndCode("btnCaptcha");
  Tap("btnBind");
  EXPECT_TRUE(told);
  EXPECT_EQ(ReadMessage(), "");
  ExpectLoggedIn();
  EXPECT_EQ(Account().UserId(), owner);
  // The owner's stars alone: level 1 from the earlier account is not merged in.
  EXPECT_EQ(LessonStars(), (Stars{{5, 2}}));
  EXPECT_THAT(Modules().GetList(), IsEmpty());

  // Written while the owner is current. Course 5 must be absent once the earlier account is back,
  // or the module store would still be writing to the earlier account's file.
  Modules().UpdateProgressForModule(5, LevelType::Draw, 1);
  StartAs(earlier);
  EXPECT_EQ(LessonStars(), (Stars{{1, 3}}));
  EXPECT_THAT(Modules().GetList(), ElementsAre(Pointee(ModuleProgressInfo{.Course = 1, .Learn = 3})));
}

TEST_F(AccountsOnServer, CancellingIsLockedForTenSecondsAndAsksAgain) {
  Serve();
  LogIn();
  const ObjectRef panel = Instantiate("Prefabs/setting/PanelZhuXiao", Named("CanvasPopup"));
  const auto open = [&] {
    panel->SetActive(true);
    panel->Get<ZhuXiao>()->ZhuXiaoCommand();
  };
  // Gives the seconds that passed until the label lost its countdown.
  const auto waitForLock = [&] {
    return stage->WaitUntil([] { return TextOf("btnZhuXiaoConfirm/Text") == "注销"; });
  };

  open();
  // Tapped while locked, so nothing may happen. Half a second in, the label still reads 10.
  Tap("btnZhuXiaoConfirm");
  stage->Shot("cancel-locked");
  EXPECT_EQ(TextOf("btnZhuXiaoConfirm/Text"), "注销（10）");
  Tap("btnZhuXiaoCancle");
  EXPECT_FALSE(panel->IsActive());

  open();
  player->Wait(3);
  // Opening again restarts the lock. Three seconds had already passed, so a countdown that merely
  // went on would end after about 7 seconds instead of 10.
  open();
  EXPECT_NEAR(waitForLock(), 10, 0.02);
  player->Wait(0.1f);
  stage->Shot("cancel-open");
  Tap("btnZhuXiaoConfirm");
  // The unlocked button only asks once more. Declining keeps the account, and the confirm button
  // further down ends it.
  EXPECT_EQ(TextOf("PanelMessage/box/view/textMsg"), "最后决定要注销？");
  Tap("btnCancel2");
  ExpectLoggedIn();

  open();
  waitForLock();
  Tap("btnZhuXiaoConfirm");
  Tap("btnConfirm");
  ExpectGuest();
}

// The server says the right thing, except on one path.
class AccountsOnBadServer : public AccountScreens {
 protected:
  static constexpr auto kGood =
      R"({"code": 0, "msg": "SUCCESS", "memberid": 8, "data": {"id": 8, "token": "t0ken"}})";

  // The base constructor has already loaded the login scene by now, while the server member is
  // built just before this body runs, so its address can be used here.
  AccountsOnBadServer() {
    AppConst::ApiHost = server.Address();
    server.AlwaysSay(Reply::Of(kGood));
  }

  // Matches by prefix: "learnInfo" also covers "learnInfo.html", and an empty path covers whatever
  // lies under /member/. Other requests get the good reply. The script runs after this call
  // returns, so it holds copies.
  void AnswerOn(const std::string& path, const Reply& reply) {
    server.SetScript([=](const ScriptedServer::Request& request) {
      return request.target.starts_with("/member/" + path) ? reply : Reply::Of(kGood);
    });
  }

  void StallOn(const std::string& path) {
    stage->networkPatience = std::chrono::milliseconds(100);
    AnswerOn(path, Reply::Of(kGood).StallingBeforeLast(1));
  }

  void FillForm() {
    Fill("inputMobile", kMobile);
    Fill("inputCaptcha", "1234");
  }

  // Replies broken at different depths: an error page, an empty body, a default reply, one cut
  // off, JSON of the wrong shape, and the right fields with the wrong types.
  static std::vector<Reply> Nonsense() {
    return {Reply::Of("<html>Bad gateway</html>", 502),
            Reply::Of(""),
            Reply{},
            Reply::Of(kGood).CutShort(9),
            Reply::Of("[1, 2]"),
            Reply::Of(R"({"code": [], "msg": {}, "data": 3})")};
  }

  // These say "success", but name no account.
  static std::vector<Reply> NonsenseForAccounts() {
    std::vector<Reply> replies = Nonsense();
    replies.push_back(Reply::Of(R"({"code": 0, "data": [8]})"));
    replies.push_back(
        Reply::Of(R"({"code": 0, "memberid": [], "data": {"id": {}, "token": [], "learnInfos": 3}})"));
    return replies;
  }

  ScriptedServer server;
};

TEST_F(AccountsOnBadServer, TheCodeButtonRestsForFiftyNineSecondsUnlessNoCodeCame) {
  const auto picture = [] { return Named<Image>("btnVerify").sprite->Path(); };
  FillForm();
  // Uses the shorter list, because a reply with code 0 but no account is a fair answer to a
  // request for a code.
  for (const Reply& reply : Nonsense()) {
    server.AlwaysSay(reply);
    Tap("btnVerify");
    EXPECT_NE(ReadMessage(), "") << reply.raw;
    // A failed request must not start the countdown, or the tap in the next round would send
    // nothing.
    EXPECT_FALSE(Named("countdown")->IsActive());
  }

  server.AlwaysSay(Reply::Of(kGood));
  // Taps without the usual wait, to catch the text shown before the reply arrives.
  player->Tap("btnVerify");
  EXPECT_EQ(TextOf("countdown"), "正在获取...");
  stage->Shot("login-asking");
  stage->WaitUntil([] { return TextOf("countdown") == "59"; }, 0.1f);
  EXPECT_THAT(picture(), HasSubstr("login_verify_off"));
  const double sent = Time::Seconds();
  Tap("btnVerify");
  stage->WaitUntil([] { return Named("btnVerify/Text")->IsActive(); });
  EXPECT_NEAR(Time::Seconds() - sent, 59, 0.02);
  EXPECT_THAT(picture(), HasSubstr("login_verify_on"));
  // One request for each bad reply and one for the good one. The tap during the countdown added
  // none.
  EXPECT_EQ(server.Requests().size(), Nonsense().size() + 1);
}

TEST_F(AccountsOnBadServer, NonsenseLogsNobodyIn) {
  FillForm();
  for (const Reply& reply : NonsenseForAccounts()) {
    SCOPED_TRACE(reply.raw);
    server.AlwaysSay(reply);
    Tap("btnLogin");
    ReadMessage();
    // Sends what the host would send after a chat-app login, so each bad reply is tried on both
    // ways in. That makes two requests per reply, 16 for the 8 replies.
    Named(HostActivity::kLoginObject)->Send("LoginWeixinCallBack", "openid=7");
    EXPECT_TRUE(IsLoading());
    player->Wait(0.5f);
    ReadMessage();
    ExpectGuest();
  }
  EXPECT_EQ(server.Requests().size(), 2 * NonsenseForAccounts().size());

  server.AlwaysSay(Reply::Of(kGood));
  Named(HostActivity::kLoginObject)->Send("LoginWeixinCallBack", "openid=7");
  player->WaitForScene("Main");
  ExpectLoggedIn();
}

TEST_F(AccountsOnBadServer, NonsenseOrAStrangersListStillEndsOnTheMapWithNothingMerged) {
  std::vector<Reply> replies = NonsenseForAccounts();
  // A well-formed list, but for member 9, while the login reply names member 8. Its stars must not
  // end up in this account.
  replies.push_back(
      Reply::Of(R"({"code": 0, "memberid": 9, "data": [{"course": 1, "star": 3, "Course": 1}]})"));
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.raw);
    // A new device for each reply, so that stars let in by one can't hide behind the next.
    TakeNewDevice();
    AnswerOn("learnInfo", reply);
    FillForm();
    Tap("btnLogin");
    ExpectLoggedIn();
    EXPECT_THAT(LessonStars(), IsEmpty());
    EXPECT_THAT(Modules().GetList(), IsEmpty());
  }
}

TEST_F(AccountsOnBadServer, NonsenseNeitherBindsNorPassesTheCheck) {
  // The token "mine" differs from the one in the good reply, so a binding that wrongly went
  // through would show in the token at the end.
  StartAs({.UserId = 5, .UserToken = "mine"});
  bool closed = false;
  OpenBinding()->CancelBindingCallback = [&] { closed = true; };
  FillForm();
  for (const Reply& reply : NonsenseForAccounts()) {
    server.AlwaysSay(reply);
    Tap("btnBind");
    EXPECT_NE(ReadMessage(), "手机号码绑定成功") << reply.raw;
  }
  Tap("btnClose");
  EXPECT_TRUE(closed);

  Certification::Open(Named("CanvasPopup"));
  for (const Reply& reply : NonsenseForAccounts()) {
    server.AlwaysSay(reply);
    SubmitRealName("1");
    // Stricter than the binding loop above: there has to be a message, and it must not be the one
    // for success.
    EXPECT_THAT(ReadRealNameMessage(), AllOf(Not("认证成功"), Not(IsEmpty()))) << reply.raw;
  }
  ExpectLoggedIn();
  EXPECT_EQ(Account().UserToken(), "mine");
  EXPECT_EQ(Account().Certification(), 0);
}

TEST_F(AccountsOnBadServer, ASecondTapSendsNothingWhileTheFirstIsUnanswered) {
  StallOn("");
  const auto requestsOfTwoTaps = [&](std::string_view button) {
    const size_t before = server.Requests().size();
    Tap(button);
    Tap(button);
    // Waits out the whole timeout, so the first request has failed and the button must be usable
    // again before the requests are counted.
    player->Wait(NetworkService::kTimeoutSeconds);
    EXPECT_TRUE(Named<Button>(button).interactable);
    return server.Requests().size() - before;
  };
  FillForm();
  EXPECT_EQ(requestsOfTwoTaps("btnLogin"), 1);
  ReadMessage();

  StartAs({.UserId = 5});
  OpenBinding();
  FillForm();
  EXPECT_EQ(requestsOfTwoTaps("btnBind"), 1);
  ReadMessage();
  Tap("btnClose");

  Certification::Open(Named("CanvasPopup"));
  Fill("inputName", kName);
  Fill("inputNum", "1");
  EXPECT_EQ(requestsOfTwoTaps("btnSave"), 1);
}

TEST_F(AccountsOnBadServer, LeavingInMidRequestLeavesAGuestOrAWholeAccount) {
  // The instance is given the plain name so that lookups and messages by name find it, as they
  // would in the login scene.
  const auto openOverScene = [&] { Instantiate("Prefabs/Login/CanvasLogin")->name = "CanvasLogin"; };
  stage->Load("Main");
  const ObjectRef toy = Named("toy");
  StallOn("login");
  openOverScene();
  EXPECT_FALSE(player->CanTouch("toy"));
  FillForm();
  Tap("btnLogin");
  Tap("btnBack");
  // The reference taken before still holds, so going back removed the login screen from above the
  // map and did not load the map anew.
  EXPECT_TRUE(toy && player->CanTouch("toy"));
  ExpectGuest();

  openOverScene();
  // The scene is changed while this login is still unanswered, and nothing of it may remain.
  Named("CanvasLogin")->Send("LoginWeixinCallBack", "openid=7");
  stage->Load("Main");
  ExpectGuest();

  // The sync outlives the screen, but then no longer takes the child to the map.
  Modules().UpdateProgressForModule(1, LevelType::Learn, 3);
  // Replaces the earlier script: login now gets the good reply, and the sync that follows it is
  // what stalls.
  StallOn("learnInfo.html");
  stage->Load("Login");
  FillForm();
  Tap("btnLogin");
  stage->Shot("login-sync");
  EXPECT_TRUE(IsLoading());
  stage->Set();
  EXPECT_FALSE(IsLoading());
  // The guest's module progress turning up in the account's list shows that the sync went on after
  // its screen was gone.
  stage->WaitUntil([] { return !Modules().GetList().empty(); });
  player->Wait(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "Test");
  EXPECT_TRUE(Account().IsLogin);
}

TEST_F(AccountScreens, OnlyAServerOnThisMachineIsSaidToShowTheCodeInTheTerminal) {
  AppConst::ApiHost = "https://example.org/";
  // The constructor loaded this scene with another host, so it has to be loaded again for the hint
  // to follow the new address.
  stage->Load("Login");
  stage->Shot("login-remote-server");
  EXPECT_EQ(TextOf("CanvasLogin/card/textMsg"), "验证码会用短信发到您的手机");
}

}  // namespace
}  // namespace starpath
