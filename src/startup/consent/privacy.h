#pragma once

#include "engine/ui/web/web_view.h"

namespace starpath {

// Whether a parent has accepted the privacy policy. It is kept across runs.
namespace Consent {

bool IsGiven();
void Store(bool given);

}  // namespace Consent

// Lays a copy of the template over the whole of its new parent, and that much beyond on every side.
ObjectRef OpenOver(const ObjectRef& parent, std::string_view templatePath, float overhang = 0);

// The panel that asks for consent. Either answer is stored and reported, and closes it.
class PrivacyBegin : public Component {
 public:
  static void Describe(Class<PrivacyBegin>& c);

  std::function<void()> actionAgree;
  std::function<void()> actionReject;

  void ClickOpenPrivacy();
  void ClickAgree();
  void ClickReject();

 private:
  void Close(const std::function<void()>& report);
};

// The page that shows the privacy policy.
class PrivacyBehaviour : public Component {
 public:
  static void Describe(Class<PrivacyBehaviour>& c);

  Ref<WebView> webView;

  void ClickClose() { Object()->Destroy(); }

 private:
  void OnCreate() override;
};

}  // namespace starpath
