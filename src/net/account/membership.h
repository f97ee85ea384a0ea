#pragma once

#include <optional>

#include "core/app/singleton.h"
#include "net/records/user_info.h"

namespace starpath {

// Who is using the app: a guest or an account. It never calls the server. Whoever logs an account in sets
// IsLogin, and calls SwitchTo and Remember.
class Membership : public Singleton<Membership> {
 public:
  static constexpr int kGuestId = 0;

  static Membership& Instance() { return getInstance(); }
  static Membership& GetInstance() { return getInstance(); }
  // For callers that only want it to exist.
  bool Init() const { return true; }

  bool IsLogin = false;

  // Leaves IsLogin as it is.
  void SetUser(std::optional<UserInfo> user) { userInfo = std::move(user); }
  // The same, and has both progress stores reopen on that user's files.
  void SwitchTo(std::optional<UserInfo> user);
  const std::optional<UserInfo>& GetUserInfo() const { return userInfo; }
  // Keeps the id and the token for the next start: the id in the settings, the token in the credential store.
  static void Remember(const UserInfo& user);

  int UserId() const { return userInfo ? userInfo->UserId : kGuestId; }
  // The account's own, or else the remembered one.
  std::string UserToken() const;
  bool IsGuestUser() const { return !userInfo || userInfo->IsGuestUser; }
  std::string Mobile() const { return userInfo ? userInfo->Mobile : ""; }
  // 1 once the real name has been checked. Setting it does nothing without an account.
  int Certification() const { return userInfo ? userInfo->Certification : 0; }
  void SetCertification(int certification);

  // Opens the login screen.
  static void Login();
  // Logging out, and cancelling the account. Both ask first, then go back to the map as a guest; the
  // account's stars stay on the device.
  static void LoginOut();
  static void ZhuXiao();

  // Whether this user has completed a new level today.
  void SetPlayNewLevelDay() const;
  bool IsPlayNewLevel() const;

  // The host's one-key login, of which the app has only the waiting panel.
  static void QuickLoginInit() {}
  static void QuickLogin(const std::string& token);

 private:
  std::optional<UserInfo> userInfo;
};

}  // namespace starpath
