#pragma once

#include <optional>

#include "net/records/user_info.h"

namespace starpath {

// Who is using the app: a guest, whose id is 0, or an account.
class Membership {
 public:
  static Membership& Instance() {
    static Membership instance;
    return instance;
  }

  void SetUser(std::optional<UserInfo> user) { userInfo = std::move(user); }
  const std::optional<UserInfo>& GetUserInfo() const { return userInfo; }
  int UserId() const { return userInfo ? userInfo->UserId : 0; }

  bool IsLogin = false;

 private:
  std::optional<UserInfo> userInfo;
};

}  // namespace starpath
