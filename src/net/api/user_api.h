#pragma once

#include "engine/routine/routine.h"
#include "net/api/form.h"
#include "net/api/json_data_helper.h"
#include "net/records/progress_info.h"
#include "net/records/user_info.h"

namespace starpath {

// The account endpoints. They only report: storing the user and showing messages is up to the caller. No
// message repeats a token, code, mobile number or identity number that was sent.
struct UserApi {
  // There is a user exactly when it is ok.
  using UserCallback = ResultCallback<std::optional<UserInfo>>;
  using BindingCallback = ResultCallback<std::optional<UserInfo>, std::vector<StudyProgressInfo>>;

  static Routine GuestLogin(UserCallback callback);
  static Routine VerifyToken(int userId, std::string token, UserCallback callback);
  // The same, telling a refusal from a server that gave no verdict: no reply, or one of no use.
  enum class Verdict { Verified, Refused, Unheard };
  static Routine CheckToken(int userId, std::string token,
                            std::function<void(Verdict, const std::optional<UserInfo>&)> callback);
  static Routine MobileLogin(std::string mobile, std::string captcha, UserCallback callback);
  // `data` is what the other app's login gave, as "a=1,b=2".
  static Routine ThirdLogin(std::string loginType, std::string data, UserCallback callback);
  static Routine WeiXinLogin(std::string data, UserCallback callback);
  // Has the server send a verification code. The third value, "sent", equals the first.
  static Routine GetCaptcha(std::string mobile, ResultCallback<bool> callback);
  // The real-name check. The server's message is passed on also on success.
  static Routine Certification(int userId, std::string name, std::string idCard, ActionCallback callback);

  // These two are about the current user.
  static Routine GetUserInfo(UserCallback callback);
  static Routine BindingMobile(std::string mobile, std::string captcha, BindingCallback callback);

  // What a login tells of the device.
  static Form GetUserGlobaParam();
};

}  // namespace starpath
