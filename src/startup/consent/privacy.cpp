/*
 * Asks for consent, stores the answer and shows the policy in a web view. The click methods are
 * registered by name in Describe, next to the two actions, which are set from outside and may be
 * empty.
 */
#include "startup/consent/privacy.h"

#include "core/app/app_const.h"
#include "core/app/user_default_key.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"

namespace starpath {

bool Consent::IsGiven() {
  return StoredSettings::GetInt(UserDefaultKey::AgreePrivacy) != 0;
}

void Consent::Store(bool given) {
  StoredSettings::SetInt(UserDefaultKey::AgreePrivacy, given ? 1 : 0);
}

ObjectRef OpenOver(const ObjectRef& parent, std::string_view templatePath, float overhang) {
  const ObjectRef panel = Instantiate(templatePath, parent);
  // With an overhang of 10 the corners become -10 and 10, which moves each edge out by 10; 0 fits
  // the parent.
  panel->SetOffsets(Vec2(-overhang), Vec2(overhang));
  return panel;
}

STARPATH_REGISTER(PrivacyBegin);

void PrivacyBegin::Describe(Class<PrivacyBegin>& c) {
  c.Field("actionAgree", &PrivacyBegin::actionAgree)
      .Field("actionReject", &PrivacyBegin::actionReject)
      .Operation("ClickOpenPrivacy", &PrivacyBegin::ClickOpenPrivacy)
      .Operation("ClickAgree", &PrivacyBegin::ClickAgree)
      .Operation("ClickReject", &PrivacyBegin::ClickReject);
}

void PrivacyBegin::ClickOpenPrivacy() {
  OpenOver(SceneObject::Find("Canvas"), "Prefabs/Startup/PanelPrivacy");
}

void PrivacyBegin::ClickAgree() {
  // Stored first, so ApplyPermission and actionAgree already find the consent given.
  Consent::Store(true);
  EnglishHelper::ApplyPermission();
  Close(actionAgree);
}

void PrivacyBegin::ClickReject() {
  Consent::Store(false);
  Close(actionReject);
}

void PrivacyBegin::Close(const std::function<void()>& report) {
  // The callback is a field of this component, so it runs before the object is destroyed.
  if (report) report();
  Object()->Destroy();
}

STARPATH_REGISTER(PrivacyBehaviour);

void PrivacyBehaviour::Describe(Class<PrivacyBehaviour>& c) {
  c.Field("webView", &PrivacyBehaviour::webView).Operation("ClickClose", &PrivacyBehaviour::ClickClose);
}

void PrivacyBehaviour::OnCreate() {
  // Cleared before loading, so that no cached older policy is shown.
  webView->ClearCache();
  webView->Load(AppConst::PrivacyUrl);
}

}  // namespace starpath
