#pragma once

#include "engine/scene/component.h"
#include "net/records/user_info.h"

namespace starpath {

// The login screen. It takes an account that the server has accepted, by mobile number or through the chat
// app, through the real-name check and the progress sync to the level map.
//
// It may go at any moment. An account that still waits for its check is then dropped, and a sync that has
// begun is finished without it.
class Login : public Component {
 public:
  static void Describe(Class<Login>& c);

  ObjectRef btnWeixin;
  bool IsStartupLogin = false;  // It lies over the start-up scene, rather than being a scene.

  void ClickBack();
  void ClickWeixin();
  // The host activity's two answers. `data` is "key=value,key=value".
  void LoginWeixinCallBack(const std::string& data);
  void LoginWeixinFail(const std::string& msg);
  void ReleaseWeixinLogin() {}

  void Certification(const UserInfo& userInfo);
  void LoginSuccess(const UserInfo& userInfo) { UpdateProgress(userInfo); }
  void UpdateProgress(const UserInfo& userInfo);

 private:
  enum class Step { Form, RealName, Sync, Done };

  void OnStart() override;
  void OnDestroy() override;
  static Routine Synchronise(Ref<Login> screen);

  Step step_ = Step::Form;
  bool awaitsWeixin_ = false;
};

}  // namespace starpath
