/*
 * Opens the settings window over a small map and uses it by taps, then checks the stored settings,
 * the shown texts, the files on disk and the requests that reach a scripted server. The Settings
 * fixture logs a user in and sets up the canvases, and CacheTab adds levels, a pack catalogue and
 * a server for packs. Stored values and lists are put in place before the window is opened,
 * because it shows them from the start. Changes of state from outside, such as a newly bound
 * number, need a message to the panel. The last test needs no window and watches the list
 * refresher's requests.
 */
#include "menu/settings/setting.h"

#include "core/app/app_const.h"
#include "core/app/build_settings.h"
#include "core/app/user_default_key.h"
#include "core/ui/game_manager.h"
#include "engine/assets/zip.h"
#include "engine/base/crypto.h"
#include "engine/base/folders.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "menu/settings/cache_list.h"
#include "menu/settings/setting_basic.h"
#include "menu/settings/switch_ui.h"
#include "net/account/certification.h"
#include "net/account/membership.h"
#include "net/stores/cache_time_service.h"
#include "net/stores/level_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/downloads/background_download.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto kMobile = "13800138000";

// What the map's canvas is asked to do with its music.
struct MusicProbe : Component {
  // Static, because the scene creates the probe from its description and the tests hold no
  // reference to it. The list outlives a test, so the Settings fixture empties it first.
  static inline std::vector<std::string> calls;

  // The operations are registered under the names by which the music is started and stopped. The
  // unary plus turns each lambda into a plain function pointer.
  static void Describe(Class<MusicProbe>& c) {
    c.Operation(
        "PlayBgAudio", +[](MusicProbe&) { calls.push_back("play"); });
    c.Operation(
        "StopBgAudio", +[](MusicProbe&) { calls.push_back("stop"); });
  }
};
// Lets the class name "MusicProbe" in kMap be resolved to this type.
STARPATH_REGISTER(MusicProbe);

// The map as far as the window needs it: the canvas with the music, and the canvas for popups.
constexpr auto kMap = R"(
  {"name": "CanvasMain", "components": [{"class": "Canvas", "mode": "Overlay"}, {"class": "MusicProbe"}]},
  {"name": "CanvasPopup", "components": [{"class": "Canvas", "mode": "Overlay", "sortingOrder": 10}]})";

// A host that has the chat app, and notes what it is asked to open.
struct ChatHost : DesktopActivity {
  bool isQQClientAvailable() override { return true; }
  bool OpenAddress(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

class Settings : public PlayTest {
 protected:
  // The user has an id but neither a mobile number nor a certification; tests that need one log in
  // again with it.
  Settings() {
    MusicProbe::calls.clear();
    GameManager::Instance().Init();
    stage.Set(kMap);
    LogIn({.UserId = 57});
  }

  // Also called in the middle of a test to change the user while a window is open, which by itself
  // does not redraw the panels.
  static void LogIn(UserInfo user) {
    Membership::Instance().IsLogin = true;
    Membership::Instance().SwitchTo(user);
  }

  // As the map opens it, over the whole popup canvas.
  ObjectRef Open() {
    const ObjectRef window = Instantiate("Prefabs/setting/Setting", Named("CanvasPopup"));
    window->SetOffsets(Vec2(0), Vec2(0));
    window->SetLocalScale(Vec3(1));
    stage.Wait(0.5f);
    return window;
  }

  // Waits after the tap so that windows and messages have settled. Tests that look at the moment
  // right after a touch use player.Tap instead.
  void Tap(std::string_view name) {
    player.Tap(name);
    stage.Wait(0.5f);
  }

  // Waits for the knob to arrive, as a parent would.
  void Flip(std::string_view name) {
    // Waits one second in all, half of it within Tap.
    Tap(std::string(name));
    stage.Wait(0.5f);
  }

  static std::string TextOf(std::string_view name) { return Named<Text>(name).text; }
  // Gives "" while the panel is hidden, so comparing with "" means that no message is in view,
  // whatever text the hidden panel still holds.
  static std::string Message() {
    return Named("PanelMessage")->IsActive() ? TextOf("PanelMessage/box/view/textMsg") : "";
  }
  static std::string PictureOf(std::string_view name) {
    const PicturePtr& sprite = Named<Image>(name).sprite;
    return sprite ? sprite->Path() : "";
  }
  static bool Shown(std::string_view name) { return Named(name)->IsActive(); }

  // Keeps the order of the names given. A result of exactly one name therefore also proves that
  // all the others are hidden.
  static std::vector<std::string> ShownOf(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const std::string& name : names) {
      if (Shown(name)) shown.emplace_back(name);
    }
    return shown;
  }
};

TEST_F(Settings, EachTabShowsItsOwnPanelAndTheWayOutGoesBackToTheFirst) {
  // Basic comes last because the window opens on it, so that each tap in the loop really changes
  // the tab.
  const struct {
    const char* button;
    const char* mark;
    const char* panel;
    int index;
  } tabs[] = {
      {"btnCache", "SelectedCache", "PanelCache", Setting::Cache},
      {"btnService", "SelectedService", "PanelService", Setting::Service},
      {"btnAbout", "SelectedAbout", "PanelAbout", Setting::About},
      {"btnBasic", "SelectedBasic", "PanelBasic", Setting::Basic},
  };
  const std::vector<std::string> marks = {"SelectedBasic", "SelectedCache", "SelectedService",
                                          "SelectedAbout"};
  const std::vector<std::string> panels = {"PanelBasic", "PanelCache", "PanelService", "PanelAbout"};
  const ObjectRef window = Open();
  EXPECT_THAT(ShownOf(marks), ElementsAre("SelectedBasic"));
  EXPECT_THAT(ShownOf(panels), ElementsAre("PanelBasic"));

  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.button);
    Tap(tab.button);
    EXPECT_THAT(ShownOf(marks), ElementsAre(tab.mark));
    EXPECT_THAT(ShownOf(panels), ElementsAre(tab.panel));
    EXPECT_EQ(window->Get<Setting>()->menuIndex, tab.index);
  }

  // Both ways out return to the first tab before anything is confirmed.
  Tap("btnCache");
  Tap("btnLoginout");
  // The question is up while the first tab is already showing, so the return does not depend on
  // the answer. Cancelling leaves the user logged in.
  EXPECT_EQ(Message(), "确定要退出登录吗？");
  EXPECT_THAT(ShownOf(panels), ElementsAre("PanelBasic"));
  Tap("btnCancel2");
  EXPECT_TRUE(Membership::Instance().IsLogin);

  Tap("btnAbout");
  Tap("btnZhuXiao");
  EXPECT_THAT(ShownOf(panels), ElementsAre("PanelBasic"));
  // The button counts down from 10 and cannot be used meanwhile. It is ready when the number has
  // gone from its text.
  EXPECT_EQ(TextOf("btnZhuXiaoConfirm/Text"), "注销（10）");
  EXPECT_FALSE(Named<Button>("btnZhuXiaoConfirm").interactable);
  stage.Shot("settings-cancel");
  stage.WaitUntil([] { return TextOf("btnZhuXiaoConfirm/Text") == "注销"; });
  EXPECT_TRUE(Named<Button>("btnZhuXiaoConfirm").interactable);
  Tap("btnZhuXiaoConfirm");
  // Even after the countdown there is a second question, and cancelling that one still keeps the
  // login.
  EXPECT_EQ(Message(), "最后决定要注销？");
  Tap("btnCancel2");
  EXPECT_TRUE(Membership::Instance().IsLogin);

  Tap("btnClose");
  // The reference turns false when the window has been destroyed, not merely hidden.
  EXPECT_FALSE(window);
}

// Which rest options show the chosen picture.
std::vector<std::string> ChosenRest() {
  const SettingBasic& basic = Named<SettingBasic>("PanelBasic");
  std::vector<std::string> chosen;
  for (const auto* option : {"rest0", "rest1", "rest2", "rest3"}) {
    const ObjectRef object = Named(option);
    const PicturePtr& sprite = object->Get<Image>()->sprite;
    // Compares the picture objects themselves, not their paths. An option that shows neither of
    // the two pictures fails in the other branch.
    if (sprite == basic.restOn) {
      chosen.emplace_back(option);
    } else {
      EXPECT_EQ(sprite, basic.restOff) << option;
    }
    // Changing the picture must not change the size of the option.
    EXPECT_THAT(object->Size(), IsNear(Vec2(100)));
  }
  return chosen;
}

TEST_F(Settings, TheRestOptionsShowTheStoredLimitAndStoreTheChosenOne) {
  // The last two cases are limits that no option offers: 45 and -5 both mark "rest0", the same as
  // a stored 0.
  const struct {
    int stored;
    const char* marked;
  } cases[] = {{0, "rest0"}, {30, "rest1"}, {60, "rest2"}, {120, "rest3"}, {45, "rest0"}, {-5, "rest0"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.stored);
    StoredSettings::SetInt(UserDefaultKey::RestMinute, one.stored);
    const ObjectRef window = Open();
    EXPECT_THAT(ChosenRest(), ElementsAre(one.marked));
    // The old window is gone before the next one opens, so that a name such as "rest0" belongs to
    // one window at a time.
    window->Destroy();
    stage.Step();
  }

  // A setting that was never stored has to look like 0.
  StoredSettings::Remove(UserDefaultKey::RestMinute);
  Open();
  EXPECT_THAT(ChosenRest(), ElementsAre("rest0"));
  stage.Shot("settings-basic");
  // The marked option is "rest0" at first, and it comes last here, so each tap chooses another
  // option than the one marked.
  for (const auto& [option, minutes] :
       {std::pair{"rest2", 60}, {"rest3", 120}, {"rest1", 30}, {"rest0", 0}}) {
    Tap(option);
    // The default of -1 tells a stored 0 from a value that is not there.
    EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::RestMinute, -1), minutes);
    EXPECT_THAT(ChosenRest(), ElementsAre(option));
  }
}

TEST_F(Settings, TheSwitchesStartFromTheStoredValuesAndTheMusicFollowsAtOnce) {
  // Just the music is stored. The other two switches show their defaults, level mode on and local
  // resources off.
  StoredSettings::SetInt(UserDefaultKey::SettingBgAudio, 0);
  Open();
  // Gathers what must agree on a switch: its value, the place of the knob and the label on it.
  const auto state = [](const char* name) {
    const SwitchUI& control = Named<SwitchUI>(name);
    return std::tuple(control.IsOn(), control.imageSelect->LocalPosition().x,
                      TextOf(std::string(name) + "/knob/Text"));
  };
  EXPECT_EQ(state("switchPlayBgAudio"), std::tuple(false, SwitchUI::kOffX, "关闭"));
  EXPECT_EQ(state("switchLevelMode"), std::tuple(true, SwitchUI::kOnX, "开启"));
  EXPECT_EQ(state("switchLocalRes"), std::tuple(false, SwitchUI::kOffX, "关闭"));
  // Showing the stored value must not start or stop the music by itself.
  EXPECT_THAT(MusicProbe::calls, IsEmpty());

  // The plain tap leaves no time for the knob, so the checks that follow prove that storing and
  // playing do not wait for its movement.
  player.Tap("switchPlayBgAudio");
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::SettingBgAudio), 1);
  EXPECT_THAT(MusicProbe::calls, ElementsAre("play"));
  // The label changes when the knob arrives.
  EXPECT_EQ(TextOf("switchPlayBgAudio/knob/Text"), "关闭");
  stage.Wait(0.5f);
  EXPECT_EQ(state("switchPlayBgAudio"), std::tuple(true, SwitchUI::kOnX, "开启"));

  Flip("switchPlayBgAudio");
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::SettingBgAudio), 1 - 1);
  EXPECT_THAT(MusicProbe::calls, ElementsAre("play", "stop"));
  EXPECT_EQ(state("switchPlayBgAudio"), std::tuple(false, SwitchUI::kOffX, "关闭"));

  Flip("switchLevelMode");
  // The default of 1 would show if nothing had been stored, so this proves that 0 was written.
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::LevelMode, 1), 0);
  EXPECT_EQ(state("switchLevelMode"), std::tuple(false, SwitchUI::kOffX, "关闭"));
  // The list has not grown, so the other switch left the music alone.
  EXPECT_THAT(MusicProbe::calls, ElementsAre("play", "stop"));
}

TEST_F(Settings, ASwitchWithAQuestionAsksOnlyBeforeSwitchingOn) {
  StoredSettings::SetInt(UserDefaultKey::LevelMode, 0);
  Open();
  SwitchUI& control = Named<SwitchUI>("switchLevelMode");
  // Set on the switch after the window has opened, as it is the same control with a question and
  // other labels. LeftText is shown when it is on, RightText when it is off.
  control.AlertMsg = "确定要打开吗？";
  control.LeftText = "开";
  control.RightText = "关";

  Tap("switchLevelMode");
  EXPECT_EQ(Message(), "确定要打开吗？");
  Tap("btnCancel2");
  // Cancelling leaves the switch and the stored value as they were.
  EXPECT_FALSE(control.IsOn());
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::LevelMode), 0);

  Tap("switchLevelMode");
  // The change happens at the confirmation; the wait after it gives the knob time to arrive before
  // the label is read.
  Tap("btnConfirm");
  stage.Wait(0.5f);
  EXPECT_TRUE(control.IsOn());
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::LevelMode), 1);
  EXPECT_EQ(TextOf("switchLevelMode/knob/Text"), "开");

  Flip("switchLevelMode");
  // Switching off goes through at once, with no question.
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(control.IsOn());
  EXPECT_EQ(TextOf("switchLevelMode/knob/Text"), "关");
}

TEST_F(Settings, LocalResourcesFetchThePackListWhenTurnedOnAndOnlyThen) {
  ScriptedServer server;
  // A reply whose code is not 0 counts as a failure, even though it arrives in good order.
  server.AlwaysSay(Reply::Of(R"({"code":5,"msg":"不行","data":[]})"));
  AppConst::ApiHost = server.Address();
  Open();

  // A failure is silent, and leaves the mark that the list still has to come.
  Flip("switchLocalRes");
  stage.WaitUntil([&] { return server.Requests().size() == 1; });
  stage.Wait(1);
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::LocalResouces), 1);
  // The switch stays on in spite of the failure, and this separate mark remembers that the list
  // has not come.
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UpdateResListFail), 1);
  EXPECT_EQ(Message(), "");
  EXPECT_THAT(LevelResService::getInstance().GetList(), IsEmpty());

  Flip("switchLocalRes");
  stage.Wait(1);
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::LocalResouces), 0);
  // Still the one request from before: turning the switch off asks the server for nothing.
  EXPECT_EQ(server.Requests().size(), 1u);

  server.AlwaysSay(Reply::Of(
      R"({"code":0,"data":[{"resid":52,"scene_id":5,"type":"ren","version":"1.2","file":"a.zip","filesize":9}]})"));
  Flip("switchLocalRes");
  stage.WaitUntil([] { return !LevelResService::getInstance().GetList().empty(); });
  // Must stop the test if there are fewer, since the next line reads the second request.
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_THAT(server.Requests()[1].target, ::testing::StartsWith("/res/all.html"));
  // The server's "scene_id" 5 and type "ren" become level 5 and the Recognize type.
  const auto pack = LevelResService::getInstance().GetResInfo(5, LevelResType::Recognize);
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->DownloadStatus, DownloadStatus::WaitDownload);
}

TEST_F(Settings, TheMobileItemsOfferBindingUntilANumberIsBound) {
  Open();
  EXPECT_TRUE(player.CanTouch("btnMobile"));
  EXPECT_FALSE(Shown("textMobile"));

  Tap("btnMobile");
  EXPECT_TRUE(Named("CanvasPopup")->Child("PanelBindMobile(Clone)"));
  EXPECT_TRUE(player.CanTouch("PanelBindMobile(Clone)/card/btnBind"));
  stage.Shot("settings-bind-mobile");
  Tap("PanelBindMobile(Clone)/card/btnClose");

  // What the binding popup does when the server has taken the number.
  LogIn({.UserId = 57, .Mobile = kMobile});
  // The panel does not watch the membership, so it is told by name to read the number again.
  Named("PanelBasic")->Send("RefreshMobile");
  stage.Step();
  EXPECT_FALSE(Shown("btnMobile"));
  EXPECT_TRUE(Shown("textMobile"));
  EXPECT_EQ(TextOf("textMobile"), kMobile);
}

TEST_F(Settings, TheRealNameButtonSaysWhenTheCheckIsDone) {
  // A certified user opens no popup. The uncertified one gets it, and the test then plays the
  // popup's success by hand.
  for (const bool certified : {true, false}) {
    SCOPED_TRACE(certified);
    LogIn({.UserId = 57, .Certification = certified ? 1 : 0});
    const ObjectRef window = Open();
    EXPECT_EQ(TextOf("btnCertification/Text"), certified ? "已验证" : "去认证");
    Tap("btnCertification");
    const ObjectRef popup = Named("CanvasPopup")->Child("Certification(Clone)");
    EXPECT_EQ(bool(popup), !certified);
    if (popup) {
      Certification& check = *popup->Get<Certification>();
      // The popup has to know that it was opened from the settings and for which user, and it has
      // to offer a way to close it.
      EXPECT_TRUE(check.isSetting);
      EXPECT_EQ(check.userId, 57);
      EXPECT_TRUE(check.btnClose->IsActive());
      // Has to be called before the popup is destroyed, as check refers to a component inside it.
      check.actionSuccess();
      popup->Destroy();
      stage.Step();
      EXPECT_EQ(TextOf("btnCertification/Text"), "已验证");
      // From now on the button behaves as for a certified user, without the window being opened
      // again.
      Tap("btnCertification");
      EXPECT_FALSE(Named("CanvasPopup")->Child("Certification(Clone)"));
    }
    window->Destroy();
    stage.Step();
  }
}

TEST_F(Settings, AStoreReviewTakesTheServiceTabAndTheMobileItemsAway) {
  const auto placeOf = [](const char* name) { return Named(name)->LocalPosition(); };
  ObjectRef window = Open();
  // The places are taken from a window with the setting off and compared after the second opening,
  // so no coordinates are written down here.
  const Vec3 service = placeOf("btnService"), about = placeOf("btnAbout");
  const Vec3 serviceMark = placeOf("SelectedService");
  stage.Shot("settings-basic-review-off");
  window->Destroy();
  stage.Step();

  // Stored between the two openings, because the window arranges its tabs when it opens.
  StoredSettings::SetInt(UserDefaultKey::Auditing, 1);
  window = Open();
  stage.Shot("settings-basic-review");
  EXPECT_FALSE(Shown("btnService"));
  // Each later button moves up by one: About takes the place of Service, and btnZhuXiao that of
  // About. The mark of the About tab has to move along.
  EXPECT_THAT(placeOf("btnAbout"), IsNear(service));
  EXPECT_THAT(placeOf("btnZhuXiao"), IsNear(about));
  EXPECT_THAT(placeOf("SelectedAbout"), IsNear(serviceMark));
  for (const auto* item : {"btnMobile", "textMobile", "labelMobile", "iconMobile", "cardMobile"}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(player.CanTouch(item));
    // These items are shrunk to nothing rather than switched off, so they can still be found by
    // name but not be touched.
    EXPECT_THAT(Named(item)->LocalScale(), IsNear(Vec3(0)));
  }
  Tap("btnAbout");
  EXPECT_TRUE(Shown("PanelAbout"));
  EXPECT_TRUE(Shown("SelectedAbout"));
  EXPECT_TRUE(player.CanTouch("btnZhuXiao"));
}

TEST_F(Settings, TheServiceTabShowsTheVersionAndOpensTheChatWhereThereIsAnApp) {
  Open();
  Tap("btnService");
  stage.Shot("settings-service");
  EXPECT_EQ(TextOf("textVersion"), "当前版本：V" + std::string(BuildSettings::kVersion));
  Tap("btnQQ");
  // Without a host that has the app, the tap leads to this hint and no address is opened.
  EXPECT_EQ(Message(), "您需要先安装QQ后，才能跟客服QQ进行聊天");
  Tap("btnCancel");

  // Making the host is enough for it to be asked from here on.
  ChatHost host;
  Tap("btnQQ");
  // The first tap after the host appeared used the default number, this one uses the stored text.
  // It contains characters with a meaning in an address, so they have to be encoded: the space as
  // %20, "&" as %26 and "=" as %3D. Otherwise the text could add a parameter of its own.
  StoredSettings::SetString(UserDefaultKey::QQHelper, "12 34&uin=9");
  Tap("btnQQ");
  EXPECT_EQ(Message(), "");
  EXPECT_THAT(host.opened,
              ElementsAre("mqq://im/chat?chat_type=wpa&uin=5550107788&version=1&src_type=web",
                          "mqq://im/chat?chat_type=wpa&uin=12%2034%26uin%3D9&version=1&src_type=web"));
}

TEST_F(Settings, TheAboutTabShowsThePrivacyPage) {
  ScriptedServer server;
  server.AlwaysSay(Reply::Of(ReadFile(fs::path(STARPATH_CONTENT_DIR) / "web/privacy.html"), 200,
                             "Content-Type: text/html; charset=utf-8\r\n"));
  // Has to be set before the tab is opened, which is when the page is fetched.
  AppConst::PrivacyUrl = server.Address() + "privacy.html";
  Open();
  Tap("btnAbout");
  // The waiting notice goes away on failure as well as on success for all this line can tell, so
  // the failure notice is checked next.
  stage.WaitUntil([] { return !Shown("PanelAbout/page/waiting"); });
  EXPECT_FALSE(Shown("PanelAbout/page/failure"));
  // More than three children means that the page was split into several pieces and not shown as a
  // single one.
  EXPECT_GT(Named("PanelAbout/page/Content")->ChildCount(), 3);
  stage.Shot("settings-about");
}

// A pack as the server names it, after its MD5, served as a good server does.
struct Pack {
  Bytes bytes;
  std::string name;

  // The archive is made in a temporary folder, so both its bytes and its checksum are read before
  // that folder goes out of scope.
  Pack() {
    const TempFolder folder;
    WriteZip(folder.Path() / "pack.zip",
             {{"Scenes/", {}}, {"Scenes/Recognize.json", std::string(5000, 'r')}});
    bytes = ReadFile(folder.Path() / "pack.zip");
    name = Md5OfFile(folder.Path() / "pack.zip") + ".zip";
  }

  // Takes the start from a header such as "bytes=150-": the prefix is cut off, and stoul stops at
  // the hyphen, giving 150. A pack of 300 bytes then answers with its last 150 and "bytes
  // 150-299/300". Without the header the whole pack is sent, starting from 0.
  Reply Serve(const ScriptedServer::Request& request) const {
    const std::string range = request.Header("Range");
    const size_t from = range.empty() ? 0 : std::stoul(range.substr(std::string("bytes=").size()));
    return Reply::Of(bytes.substr(from), 206,
                     fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, bytes.size() - 1, bytes.size()));
  }
};

class CacheTab : public Settings {
 protected:
  // The level whose Recognize pack the server can really deliver.
  static constexpr int kLevel = 5;

  CacheTab() {
    server.SetScript([this](const auto& request) { return pack.Serve(request); });
  }

  // The order given here is the order of the rows, and the titles count by it rather than by the
  // ids.
  static void ListLevels(std::vector<std::pair<int, std::string>> levels) {
    std::vector<LevelInfo> list;
    for (const auto& [id, name] : levels) {
      LevelInfo level;
      level.LevelId = id;
      level.LevelName = name;
      list.push_back(level);
    }
    LevelService::getInstance().SetList(list);
  }

  static LevelResService& Catalogue() { return LevelResService::getInstance(); }
  // Returns the catalogue's own record, so a change made through it is a change of the catalogue.
  static std::shared_ptr<LevelResInfo> Record(int level, LevelResType type) {
    return Catalogue().GetResInfo(level, type);
  }

  // Lists the packs of these levels, all waiting for their download.
  void ListPacks(std::initializer_list<int> levels) {
    // Makes one entry for each level and each type in CacheItem::kTypes. PutDownloaded and
    // PutHalfDownloaded need these records, so this has to run before them.
    std::vector<LevelResInfo> packs;
    for (const int level : levels) {
      for (const LevelResType type : CacheItem::kTypes) {
        LevelResInfo listed;
        listed.ResId = std::to_string(level * 10 + static_cast<int>(type));
        listed.LevelId = level;
        listed.ResType = type;
        listed.Version = level == LevelResService::kBuiltInLevel ? "1.0" : "1.2";
        // Only the one that is downloaded again needs a true name.
        const bool isFetched = level == kLevel && type == LevelResType::Recognize;
        // The fetched pack carries its MD5 as its name; the others get names such as "7-2.zip",
        // built from the level and the number of the type.
        listed.LevelFile = server.Address() + "packs/" +
                           (isFetched ? pack.name : fmt::format("{}-{}.zip", level, static_cast<int>(type)));
        packs.push_back(listed);
      }
    }
    Catalogue().UpdateList(packs);
  }

  // The pack is downloaded and unpacked, as the level popup leaves it.
  std::string PutDownloaded(int level, LevelResType type) {
    // Brings three things into agreement: the flags and version in the record, the archive in the
    // download folder, and an unpacked file in the level's folder. The list is then saved, so that
    // the state also survives a restart. Returns the path of the archive.
    const auto record = Record(level, type);
    record->DownloadStatus = DownloadStatus::DownloadComplete;
    record->IsUnZiped = true;
    record->LocalVersion = record->Version;
    const std::string zip = Catalogue().GetDownloadSavePath(record->LevelFile);
    CreateFolders(fs::path(zip).parent_path());
    WriteFile(zip, pack.bytes);
    const fs::path module = Catalogue().GetRealItemPath(level) + "Recognize/";
    CreateFolders(module / "Scenes");
    WriteFile(module / "Scenes/Recognize.json", "{}");
    Catalogue().SaveConfig();
    return zip;
  }

  // Half of it came before the download was cut off.
  std::string PutHalfDownloaded(int level, LevelResType type) {
    const auto record = Record(level, type);
    record->DownloadStatus = DownloadStatus::Downloading;
    // An unfinished download lies beside its final name with ".temp" added, and that path is
    // returned.
    const std::string temporary = Catalogue().GetDownloadSavePath(record->LevelFile) + ".temp";
    CreateFolders(fs::path(temporary).parent_path());
    WriteFile(temporary, pack.bytes.substr(0, pack.bytes.size() / 2));
    Catalogue().SaveConfig();
    return temporary;
  }

  std::vector<ObjectRef> OpenCacheTab() {
    Open();
    Tap("btnCache");
    return Rows();
  }

  static std::vector<ObjectRef> Rows() {
    std::vector<ObjectRef> rows;
    for (const ObjectRef& child : Named("PanelCache/list/Content")->Children()) {
      // The content also holds the button that clears everything, which has no CacheItem and is
      // left out.
      if (child->Get<CacheItem>()) rows.push_back(child);
    }
    return rows;
  }

  // Distances from the top of the list, as the list places its rows.
  static float TopInset(const ObjectRef& object) {
    // Turns a position measured upwards from the pivot into a distance downwards to the upper
    // edge. At y = -90 with height 80 and the pivot in the middle, this is 90 - 80 * 0.5 = 50. A
    // result below 0 means that the object's box begins above the top of the list.
    return -object->AnchoredPosition().y - object->Size().y * (1 - object->Pivot().y);
  }

  // The state after a deletion. The ASSERT leaves this helper alone, not the calling test, but it
  // keeps the lines below from reading through a null record.
  static void ExpectWaiting(const std::shared_ptr<LevelResInfo>& record) {
    ASSERT_TRUE(record);
    EXPECT_EQ(record->DownloadStatus, DownloadStatus::WaitDownload);
    EXPECT_FALSE(record->IsUnZiped);
    EXPECT_TRUE(record->IsNoBgDownload);
  }

  // Declared before the server, whose script reads it: the pack is there first and is destroyed
  // last.
  Pack pack;
  ScriptedServer server;
};

TEST_F(CacheTab, EveryLevelButTheFirstHasARowAndTheClearAllButtonComesLast) {
  // Level 1 gets no row. With no rows the button stands at 50, and with two rows at 50 + 2 * 80 =
  // 210. The content ends 50 below that value, at 260.
  const struct {
    std::vector<std::pair<int, std::string>> levels;
    std::vector<std::string> titles;
    float clearAllTop;
  } cases[] = {
      {{{1, "a"}}, {}, 50},
      {{{1, "a"}, {kLevel, "1"}, {7, "b"}}, {"第二关   1", "第三关   b"}, 210},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.titles.size());
    ListLevels(one.levels);
    // In the first round there is no window yet; in the second, the old one has to go before the
    // list is built for the new levels.
    const ObjectRef window = Named("CanvasPopup")->Child("Setting(Clone)");
    if (window) window->Destroy();
    stage.Step();
    const std::vector<ObjectRef> rows = OpenCacheTab();
    std::vector<std::string> titles;
    for (size_t i = 0; i < rows.size(); ++i) {
      titles.push_back(rows[i]->Get<CacheItem>()->textTitle->text);
      // Rows follow each other at intervals of 80, the first at -50 and the second at 30.
      EXPECT_FLOAT_EQ(TopInset(rows[i]), -50 + 80.0f * i);
    }
    EXPECT_EQ(titles, one.titles);
    const ObjectRef clearAll = Named("PanelCache/list/Content")->Child("ClearAllCache(Clone)");
    EXPECT_FLOAT_EQ(TopInset(clearAll), one.clearAllTop);
    EXPECT_FLOAT_EQ(Named("PanelCache/list/Content")->Size().y, one.clearAllTop + 50);
    EXPECT_TRUE(player.CanTouch("ClearAllCache(Clone)/face"));
  }
}

TEST_F(CacheTab, ALongListScrollsToItsEnd) {
  std::vector<std::pair<int, std::string>> levels;
  // Twelve levels named "a" to "l" give eleven rows, too many to fit, so the button lies outside
  // the view at first.
  for (int id = 1; id <= 12; ++id) levels.emplace_back(id, std::string(1, static_cast<char>('a' + id - 1)));
  ListLevels(levels);
  EXPECT_EQ(OpenCacheTab().size(), 11u);
  EXPECT_FALSE(player.CanTouch("ClearAllCache(Clone)/face"));
  stage.Shot("settings-cache-long");

  const Vec2 middle = player.Locate(Named("PanelCache/list"));
  // Each drag pulls the content upwards by 400, and two of them reach the end. The wait afterwards
  // lets the list come to rest.
  player.Drag(middle - Vec2(0, 150), middle + Vec2(0, 250), 0.4f);
  player.Drag(middle - Vec2(0, 150), middle + Vec2(0, 250), 0.4f);
  stage.Wait(1);
  EXPECT_TRUE(player.CanTouch("ClearAllCache(Clone)/face"));
  stage.Shot("settings-cache-end");
}

TEST_F(CacheTab, DeletingALevelFreesItsSpaceAndTheLevelDownloadsAgain) {
  ListLevels({{1, "a"}, {kLevel, "1"}, {7, "b"}});
  ListPacks({kLevel, 7});
  // Level 5 gets both kinds of files that a deletion has to find, a finished archive and a half
  // one. Level 7 is there to show that other levels are left alone.
  const std::string zip = PutDownloaded(kLevel, LevelResType::Recognize);
  const std::string temporary = PutHalfDownloaded(kLevel, LevelResType::Learn);
  const std::string folder = Catalogue().GetRealItemPath(kLevel);
  const std::string otherZip = PutDownloaded(7, LevelResType::Game);

  const std::vector<ObjectRef> rows = OpenCacheTab();
  ASSERT_EQ(rows.size(), 2u);
  // Holds on to this very button, since the rows have equal names and the test comes back to it
  // after the deletion.
  const Ref<Button> del = rows[0]->Get<CacheItem>()->btnDel;
  EXPECT_EQ(TextOf("CacheItem(Clone)/card/btnDel/Text"), "删除");
  stage.Shot("settings-cache");

  player.Tap(del->Object());
  stage.Wait(0.5f);
  EXPECT_EQ(Message(), "删除关卡资源后，下次进入关卡需要重新下载，确定删除？");
  Tap("btnConfirm");
  EXPECT_EQ(Message(), "删除成功");
  // Each type of the level is reset, including those that had no file at all.
  for (const LevelResType type : CacheItem::kTypes) ExpectWaiting(Record(kLevel, type));
  EXPECT_FALSE(fs::exists(zip));
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists(otherZip));
  EXPECT_EQ(Record(7, LevelResType::Game)->DownloadStatus, DownloadStatus::DownloadComplete);

  const Text& label = *del->Object()->Child("Text")->Get<Text>();
  EXPECT_EQ(label.text, "未下载");
  EXPECT_EQ(label.color, (Color{103 / 255.0f, 103 / 255.0f, 103 / 255.0f, 1}));
  EXPECT_FALSE(del->interactable);
  Tap("btnCancel");
  // The button is disabled now, so a second tap must not bring the question back.
  player.Tap(del->Object());
  EXPECT_EQ(Message(), "");

  // From the stored list, as the next start reads it, the level's packs come again.
  stage.Restart();
  stage.Set(kMap);
  // After the restart the record comes from the saved list, so this proves that the deletion was
  // stored and not just made in memory.
  ExpectWaiting(Record(kLevel, LevelResType::Recognize));
  // Adding the level by hand queues it even though its records carry IsNoBgDownload.
  BackgroundDownload::getInstance().AddItem(kLevel);
  EXPECT_EQ(BackgroundDownload::getInstance().QueueCount(), 1u);
  stage.WaitUntil([] { return BackgroundDownload::getInstance().QueueCount() == 0; });
  EXPECT_EQ(Record(kLevel, LevelResType::Recognize)->DownloadStatus, DownloadStatus::DownloadComplete);
  EXPECT_TRUE(Record(kLevel, LevelResType::Recognize)->IsUnZiped);
  // The deletion had removed the whole folder, so this file can only come from the new download.
  EXPECT_TRUE(fs::exists(Catalogue().GetRecognizePath(kLevel) + "Scenes/Recognize.json"));
}

TEST_F(CacheTab, OpeningTheListStopsTheBackgroundDownloads) {
  stage.networkPatience = std::chrono::milliseconds(20);
  // Announces 99999 bytes but sends ten, pausing before the last five, so the download is still
  // running when the tab is opened.
  server.AlwaysSay(
      Reply::Of(pack.bytes.substr(0, 10), 206, "Content-Range: bytes 0-9/99999\r\n").StallingBeforeLast(5));
  ListLevels({{1, "a"}, {kLevel, "1"}});
  ListPacks({kLevel});
  BackgroundDownload::getInstance().AddItem(kLevel);
  stage.Step(3);
  // Without a running download the checks below would prove nothing.
  ASSERT_TRUE(BackgroundDownload::getInstance().IsDownloading);

  OpenCacheTab();
  EXPECT_FALSE(BackgroundDownload::getInstance().IsDownloading);
  // Opening the list also drops what was waiting, not just the item in progress.
  EXPECT_EQ(BackgroundDownload::getInstance().QueueCount(), 0u);
}

// Below a save folder that is itself inside a folder named "Config".
TEST_F(CacheTab, ClearingAllKeepsTheBuiltInLevelAndThePackList) {
  // The list to be kept lies in a folder of its own. A clearing that spared every path with
  // "Config" in it would keep all the packs here, and the checks for removed files would fail.
  const fs::path saves = stage.DataFolder() / "Config" / "saves";
  CreateFolders(saves);
  // Has to come before the lists and files are written, so that they land below this folder.
  Folders::SetData(saves);
  ListLevels({{1, "a"}, {kLevel, "1"}});
  ListPacks({1, kLevel});
  const std::string zip = PutDownloaded(kLevel, LevelResType::Recognize);
  const std::string temporary = PutHalfDownloaded(kLevel, LevelResType::Learn);
  const std::string list = Catalogue().GetConfigPath() + Catalogue().GetConfigName();
  ASSERT_TRUE(fs::exists(list));
  ASSERT_TRUE(fs::exists(Catalogue().GetRealItemPath(kLevel)));
  const auto builtIn = Record(1, LevelResType::Game);
  // Nothing was put on disk for it by this test: listing the built-in level is enough to make it
  // count as downloaded.
  ASSERT_EQ(builtIn->DownloadStatus, DownloadStatus::DownloadComplete);

  OpenCacheTab();
  Tap("ClearAllCache(Clone)/face");
  EXPECT_EQ(Message(), "删除所有关卡资源后，下次打开关卡需要重新下载，确定删除？");
  Tap("btnConfirm");
  EXPECT_EQ(Message(), "删除成功");

  EXPECT_FALSE(fs::exists(zip));
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_FALSE(fs::exists(Catalogue().GetRealItemPath(kLevel)));
  EXPECT_TRUE(fs::exists(list));
  for (const LevelResType type : CacheItem::kTypes) ExpectWaiting(Record(kLevel, type));
  // The same record as before the clearing, so its flags show that the built-in level was passed
  // over.
  EXPECT_EQ(builtIn->DownloadStatus, DownloadStatus::DownloadComplete);
  EXPECT_TRUE(builtIn->IsUnZiped);
  EXPECT_FALSE(builtIn->IsNoBgDownload);
  // The rows stay as they were until the list is built again.
  EXPECT_EQ(TextOf("CacheItem(Clone)/card/btnDel/Text"), "删除");
}

// The stamps that count are those stored when the refresher starts; the new ones are kept for next time.
TEST(ListRefresher, JudgesTheListsByTheStampsItStartedWith) {
  Stage stage;
  // Answers by the start of the address: the stamps, then the pack list. Anything else gets a
  // level list with another name, so an unwanted request for the levels would change the stored
  // "a".
  ScriptedServer server([](const ScriptedServer::Request& request) {
    if (request.target.starts_with("/res/uptime.html")) {
      return Reply::Of(R"({"code":0,"data":{"scene":9,"res":9,"resOther":4}})");
    }
    if (request.target.starts_with("/res/all.html")) {
      return Reply::Of(
          R"({"code":0,"data":[{"resid":52,"scene_id":5,"type":"ren","version":"1.2","file":"a.zip"}]})");
    }
    return Reply::Of(R"({"code":0,"data":[{"scene_id":5,"name":"新的"}]})");
  });
  AppConst::ApiHost = server.Address();
  LevelInfo stored;
  stored.LevelId = 1;
  stored.LevelName = "a";
  LevelService::getInstance().SetList({stored});
  // A reference to the live stamps, so the checks at the end see what the refresher has written.
  CacheTimeInfo& stamps = CacheTimeService::getInstance().CacheTime();
  // Equal values mean that the stored list is current. The server will report 9, which must not
  // count in this run.
  stamps.SceneTime = stamps.LocalSceneTime = 5;
  stamps.ResTime = stamps.LocalResTime = 5;

  stage.Set(R"({"name": "refresher", "components": [{"class": "DownloadLevelBehaviour"}]})");
  stage.WaitUntil([&] { return server.Requests().size() == 2; });
  // Gives a third request time to appear, so that the exact list below can rule it out.
  stage.Wait(1);

  std::vector<std::string> asked;
  for (const auto& request : server.Requests())
    asked.push_back(request.target.substr(0, request.target.find('?')));
  // The order of the two requests is left open. Their parameters were cut off above, and an
  // address without "?" stays whole.
  EXPECT_THAT(asked, ::testing::UnorderedElementsAre("/res/uptime.html", "/res/all.html"));
  // The pack list was missing, so it came whatever the stamps said; the level list was current.
  ASSERT_EQ(LevelService::getInstance().GetList().size(), 1u);
  EXPECT_EQ(LevelService::getInstance().GetList()[0]->LevelName, "a");
  EXPECT_TRUE(LevelResService::getInstance().GetResInfo(5, LevelResType::Recognize));
  // The new stamp is stored while the local one stays at 5. The two now differ, which is what
  // marks the level list as out of date for the next start.
  EXPECT_EQ(stamps.SceneTime, 9);
  EXPECT_EQ(stamps.LocalSceneTime, 5);
  // The server's "resOther" value is the one kept as RiddleTime.
  EXPECT_EQ(stamps.RiddleTime, 4);
}

}  // namespace
}  // namespace starpath
