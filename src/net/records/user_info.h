#pragma once

#include <string>

#include "engine/base/json.h"

namespace starpath {

// An account.
struct UserInfo {
  int UserId = 0;  // 0 stands for the guest.
  std::string NickName = {};
  std::string Avatar = {};     // The address of a picture.
  std::string UserToken = {};  // Never to be shown or logged.
  bool IsGuestUser = false;
  int Gender = 0;
  std::string Mobile = {};  // Empty while none is bound.
  int LearningProgress = 0;
  int Medal = 0;
  int Certification = 0;        // 0 until the real name has been checked.
  int ConfigCertification = 0;  // Whether the server wants that check: 0 no, 1 if willing, 2 without fail.

  void JsonMap(const Json& json);
};

}  // namespace starpath
