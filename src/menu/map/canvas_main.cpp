/*
 * Sets up the map's overlay when it is created and answers its buttons. OnCreate first finds the
 * popup canvas and the audio sources by name, then fits the overlay to the screen, and chooses
 * what to show from the stored settings and the login. Settings and help pass their work to the
 * parental gate as a callback, while the other buttons act at once.
 */
#include "menu/map/canvas_main.h"

#include <fmt/core.h>

#include "core/app/application_util.h"
#include "core/app/user_default_key.h"
#include "core/host/host_activity.h"
#include "core/media/audio_helper.h"
#include "core/ui/game_manager.h"
#include "engine/http/http.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"

namespace starpath {
namespace {

constexpr auto kRecommendApp = "RecommendApp";
constexpr auto kDefaultServiceNumber = "5550107788";

// Gives null when the scene has no such object, which the music methods accept as silence.
Ref<AudioSource> SourceOn(const char* name) {
  const ObjectRef object = SceneObject::Find(name);
  return object ? object->Get<AudioSource>() : nullptr;
}

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CanvasMain::OnCreate() {
  canvasPopup = SceneObject::Find("CanvasPopup");
  audioEffects = SourceOn("AudioEffect");
  audioDub = SourceOn("AudioDub");
  audioBg = SourceOn("AudioBg");

  const float scale = ApplicationUtil::GetScaleFactor();
  const Vec2 screen = Screen::Size();
  Object()->SetSize(scale * screen);
  // Half the difference from the design width, in world units: an overlay 200 wider than the
  // design moves by 100 / kPixelsPerUnit to the right.
  Object()->SetLocalPosition(
      {(ApplicationUtil::DesignWidth - scale * screen.x) * 0.5f / -Screen::kPixelsPerUnit, 0, 0});
  RefreshUserInfo();

  if (StoredSettings::GetInt(UserDefaultKey::Auditing) == 1) {
    SetShown(btnHelp, false);
  } else {
    SetShown(btnHelp, true);
    if (StoredSettings::GetString(kRecommendApp, "0") == "1") {
      // These buttons are only ever switched on here; otherwise they keep the state the scene gave
      // them.
      for (const ObjectRef& button : {btnMath, btnChineseWord, btnEnglish}) SetShown(button, true);
    }
  }

  const bool loggedIn = Membership::Instance().IsLogin;
  SetShown(btnLogin, !loggedIn);
  SetShown(panelUser, loggedIn);
  // This has to follow RefreshUserInfo, which writes an ID whether or not someone is logged in.
  if (textUserId)
    textUserId->text = loggedIn ? fmt::format("ID:{}", Membership::Instance().UserId()) : "未登录";
  PlayBgAudio();
}

void CanvasMain::RefreshUserInfo() {
  if (textUserId) textUserId->text = fmt::format("ID:{}", Membership::Instance().UserId());
}

void CanvasMain::PlayBgAudio() {
  if (StoredSettings::GetInt(UserDefaultKey::SettingBgAudio, 1) != 0 && audioBg) audioBg->Play();
}

void CanvasMain::StopBgAudio() {
  if (audioBg) audioBg->Stop();
}

bool CanvasMain::CheckQQInstall() {
  return HostActivity::Current().isQQClientAvailable();
}

void CanvasMain::OnClickSetting() {
  AudioHelper::PlayAudio(audioDub, "main_setting");
  // The popup is captured by value, so the callback does not need this component to be there
  // still.
  GameManager::Instance().ShowParentalgate([popup = canvasPopup] {
    if (!Membership::Instance().IsLogin) return Membership::Login();
    const ObjectRef window = Instantiate("Prefabs/setting/Setting", popup);
    if (!window) return;
    window->SetOffsets({0, 0}, {0, 0});
    window->SetLocalScale(Vec3(1));
  });
}

std::string CanvasMain::ChatAddress(const std::string& number) {
  // The number is escaped so that it stays one value: a bare "&" in it would begin another
  // parameter.
  return "mqq://im/chat?chat_type=wpa&uin=" + Http::Escape(number) + "&version=1&src_type=web";
}

void CanvasMain::OnClickHelp() {
  // Asked before the gate, so that nobody passes it only to learn that the chat cannot open.
  if (!CheckQQInstall()) return GameManager::Instance().ShowMsg("您需要先安装QQ后，才能跟客服QQ进行聊天");
  GameManager::Instance().ShowParentalgate([] {
    std::string number = StoredSettings::GetString(UserDefaultKey::QQHelper, kDefaultServiceNumber);
    // The default above stands in for a setting that is missing; one stored as empty needs this
    // second check.
    if (number.empty()) number = kDefaultServiceNumber;
    HostActivity::Current().OpenAddress(ChatAddress(number));
  });
}

void CanvasMain::OnClickExam() {
  // The result is dropped, so nothing here reacts to how the load goes.
  static_cast<void>(Scenes::Load("ExamList"));
}

void CanvasMain::ClickPanelUser() {
  Membership::Login();
}

void CanvasMain::GotoMath() {
  HostActivity::Current().GoToMath();
}

void CanvasMain::GotoEnglish() {
  HostActivity::Current().GoToEnglish();
}

void CanvasMain::GotoChineseWord() {
  HostActivity::Current().GoToChineseWord();
}

}  // namespace starpath
