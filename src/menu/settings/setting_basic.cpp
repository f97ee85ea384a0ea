/*
 * Turns stored integers into the look of the rest buttons and switches, and turns clicks back into
 * stored integers with their side effects. OnCreate reads the values first and attaches the
 * handlers after. From then on a switch calls its handler, which stores 1 or 0 and may also
 * message the main canvas or request the pack list. The mobile number and the real-name check open
 * popups on another canvas, and a passed check comes back through a callback that locks its
 * button.
 */
#include "menu/settings/setting_basic.h"

#include "core/app/user_default_key.h"
#include "core/rest/rest_service.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "menu/settings/switch_ui.h"
#include "net/account/certification.h"
#include "net/account/membership.h"
#include "net/api/level_api.h"
#include "startup/catalogue/level_res_service.h"

namespace starpath {
namespace {

constexpr auto kPopupCanvas = "CanvasPopup";
constexpr auto kMainCanvas = "CanvasMain";
constexpr int kAskedOnce = 1;  // The real-name popup keeps its close button.

bool IsReviewed() {
  return StoredSettings::GetInt(UserDefaultKey::Auditing) == 1;
}

// The switches are read back by comparing with 1, so on must be stored as exactly 1.
int Flag(bool on) {
  return on ? 1 : 0;
}

// A zero scale lasts through SetActive, which RefreshMobile calls on these same objects after they
// are hidden.
void Hide(const ObjectRef& object) {
  if (object) object->SetLocalScale(Vec3(0));
}

}  // namespace

STARPATH_REGISTER(SettingBasic);

void SettingBasic::Describe(Class<SettingBasic>& c) {
  using S = SettingBasic;
  c.Field("restOn", &S::restOn).Field("restOff", &S::restOff);
  c.Field("rest0", &S::rest0).Field("rest1", &S::rest1).Field("rest2", &S::rest2).Field("rest3", &S::rest3);
  c.Field("btnMobile", &S::btnMobile).Field("textMobile", &S::textMobile);
  c.Field("switchPlayBgAudio", &S::switchPlayBgAudio)
      .Field("switchLevelMode", &S::switchLevelMode)
      .Field("switchLocalRes", &S::switchLocalRes);
  c.Field("LevelSetting", &S::LevelSetting).Field("btnCertification", &S::btnCertification);
  c.Operation("SetButtonStatus", &S::SetButtonStatus).Operation("RefreshMobile", &S::RefreshMobile);
  c.Operation("ClickBindMobile", &S::ClickBindMobile).Operation("ClickCertification", &S::ClickCertification);
  c.Operation("ClickRest", &S::ClickRest);
  c.Operation("PlayBgAudioValueChange", &S::PlayBgAudioValueChange)
      .Operation("LevelModeValueChange", &S::LevelModeValueChange)
      .Operation("LocaResChange", &S::LocaResChange);
}

void SettingBasic::OnCreate() {
  using S = SettingBasic;
  sizeOff = sizeOn = Vec2(100);
  // Only paints the buttons; the rest service gets a value in ClickRest.
  SetButtonStatus(StoredSettings::GetInt(UserDefaultKey::RestMinute, 0));

  // The handlers come after the values, so that setting the switches up changes nothing.
  const auto setUp = [this](const ObjectRef& object, const char* key, int fallback,
                            void (S::*handler)(bool)) {
    const Ref<SwitchUI> control = object ? object->Get<SwitchUI>() : nullptr;
    if (!control) return;
    // Any stored value but 1 shows as off.
    control->SetIsOn(StoredSettings::GetInt(key, fallback) == 1);
    control->ValueChange = [self = Ref(this), handler](bool on) { ((*self).*handler)(on); };
  };
  // With nothing stored yet, background audio and level mode start on and local resources off. If
  // restoring the last one reached its handler, a stored 1 would request the pack list each time
  // the tab is made.
  setUp(switchPlayBgAudio, UserDefaultKey::SettingBgAudio, 1, &S::PlayBgAudioValueChange);
  setUp(switchLevelMode, UserDefaultKey::LevelMode, 1, &S::LevelModeValueChange);
  setUp(switchLocalRes, UserDefaultKey::LocalResouces, 0, &S::LocaResChange);

  if (IsReviewed()) {
    Hide(btnMobile);
    Hide(textMobile);
  }
  if (Membership::Instance().Certification() == 1) ShowCertified();
  RefreshMobile();
}

void SettingBasic::SetButtonStatus(int minute) {
  // Must keep the order of kRestMinutes, since an index found there picks the button here.
  const ObjectRef options[] = {rest0, rest1, rest2, rest3};
  const auto* chosen = std::ranges::find(kRestMinutes, minute);
  // A stored 60 is found at index 2 and lights rest2. A value that is not in the table, such as
  // 45, falls back to index 0 and lights rest0.
  const size_t index = chosen == std::end(kRestMinutes) ? 0 : chosen - std::begin(kRestMinutes);
  for (size_t i = 0; i < std::size(options); ++i) {
    if (!options[i]) continue;
    if (const auto image = options[i]->Get<Image>()) image->sprite = i == index ? restOn : restOff;
    options[i]->SetSize(i == index ? sizeOn : sizeOff);
  }
}

// Stores the minutes for the next opening, repaints the buttons and hands the same value to the
// rest service.
void SettingBasic::ClickRest(int minute) {
  StoredSettings::SetInt(UserDefaultKey::RestMinute, minute);
  SetButtonStatus(minute);
  RestService::getInstance().SetRestMinute(minute);
}

void SettingBasic::RefreshMobile() {
  const auto& user = Membership::Instance().GetUserInfo();
  // Without a user, or with either object missing, both keep their present state.
  if (!user || !btnMobile || !textMobile) return;
  const bool isBound = !user->Mobile.empty();
  if (isBound) {
    if (const auto text = textMobile->Get<Text>()) text->text = user->Mobile;
  }
  // Exactly one of the two is active: the number when there is one, otherwise the button to bind
  // it.
  textMobile->SetActive(isBound);
  btnMobile->SetActive(!isBound);
}

void SettingBasic::ClickBindMobile() {
  const ObjectRef popup = Instantiate("Prefabs/setting/PanelBindMobile", SceneObject::Find(kPopupCanvas));
  if (!popup) return;
  popup->SetOffsets(Vec2(0), Vec2(0));
  popup->SetLocalScale(Vec3(1));
}

void SettingBasic::ClickCertification() {
  const Ref<Certification> popup = Certification::Open(SceneObject::Find(kPopupCanvas));
  if (!popup) return;
  popup->Object()->SetLocalScale(Vec3(1));
  popup->UpdateConfigValue(kAskedOnce);
  popup->userId = Membership::Instance().UserId();
  popup->isSetting = true;
  // The check ends after this method has returned, and the tab may be closed by then, so the
  // callback tests its Ref.
  popup->actionSuccess = [self = Ref(this)] {
    if (self) self->ShowCertified();
  };
}

// Reached from OnCreate for a user already certified and from the popup's success. Running it
// twice gives the same result, and nothing here turns the button back on.
void SettingBasic::ShowCertified() {
  if (!btnCertification) return;
  if (const auto label = btnCertification->Child("Text")) {
    if (const auto text = label->Get<Text>()) text->text = "已验证";
  }
  if (const auto button = btnCertification->Get<Button>()) {
    button->interactable = false;
    button->SetEnabled(false);
  }
}

void SettingBasic::PlayBgAudioValueChange(bool isOn) {
  StoredSettings::SetInt(UserDefaultKey::SettingBgAudio, Flag(isOn));
  // The canvas is found by name. Without it the choice is still stored, and no message is sent.
  if (const ObjectRef canvas = SceneObject::Find(kMainCanvas))
    canvas->Send(isOn ? "PlayBgAudio" : "StopBgAudio");
}

// Only stores the choice; nothing else is told of it here.
void SettingBasic::LevelModeValueChange(bool isOn) {
  StoredSettings::SetInt(UserDefaultKey::LevelMode, Flag(isOn));
}

void SettingBasic::LocaResChange(bool isOn) {
  StoredSettings::SetInt(UserDefaultKey::LocalResouces, Flag(isOn));
  // Turning the switch off ends here, with the choice already stored.
  if (StoredSettings::GetInt(UserDefaultKey::LocalResouces) != 1) return;
  // Set before the request starts, so the mark already stands if the request fails. This class
  // does not reset it.
  StoredSettings::SetInt(UserDefaultKey::UpdateResListFail, 1);
  RequestLevelResList();
}

void SettingBasic::RequestLevelResList() {
  // A failed reply leaves the catalogue as it was. The callback captures nothing, so it does not
  // depend on this tab still being open.
  Start(LevelApi::GetResList([](bool ok, const std::string&, const std::vector<LevelResInfo>& packs) {
    if (ok) LevelResService::getInstance().UpdateList(packs);
  }));
}

}  // namespace starpath
