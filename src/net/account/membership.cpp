/*
 * Keeps the current user in memory and the last login on the device, and keeps the progress stores
 * in line with the user. SwitchTo is the full change of user, while SetUser swaps the record
 * alone. Signing out undoes a login in three places: the flag, the current user, and the
 * remembered id and token.
 */
#include "net/account/membership.h"

#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/settings/credential_store.h"
#include "engine/settings/stored_settings.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"

namespace starpath {
namespace {

void StoreLogin(int userId, const std::string& token) {
  StoredSettings::SetInt(UserDefaultKey::UserId, userId);
  CredentialStore::Set(UserDefaultKey::UserToken, token);
}

void SignOut() {
  Membership::Instance().IsLogin = false;
  Membership::Instance().SwitchTo(std::nullopt);
  StoreLogin(Membership::kGuestId, "");
  Scenes::Load("Main");
}

std::string NewLevelDayKey(int userId) {
  // The id is part of the key, so users of one device don't share the mark; the guest's ends in 0.
  return UserDefaultKey::PlayNewLevelDay + std::to_string(userId);
}

int Today() {
  return DataConverter::DayOfYear(Calendar::Now());
}

}  // namespace

void Membership::SwitchTo(std::optional<UserInfo> user) {
  SetUser(std::move(user));
  // The user is set first, because the stores are reopened for whoever is current then.
  ProgressService::DestoryInstance();
  ModuleProgressService::DestoryInstance();
}

void Membership::Remember(const UserInfo& user) {
  // A reply about the same account that leaves the token out must not end the login.
  if (user.UserToken.empty() && user.UserId == StoredSettings::GetInt(UserDefaultKey::UserId)) return;
  // Another id is stored even without a token: with 7 remembered, a bare reply for 9 stores 9 and
  // an empty token, so 7's token isn't left paired with 9.
  StoreLogin(user.UserId, user.UserToken);
}

std::string Membership::UserToken() const {
  if (userInfo && !userInfo->UserToken.empty()) return userInfo->UserToken;
  return CredentialStore::Get(UserDefaultKey::UserToken);
}

void Membership::SetCertification(int certification) {
  // In memory only; Remember keeps the id and the token and nothing else.
  if (userInfo) userInfo->Certification = certification;
}

void Membership::Login() {
  Scenes::Load("Login");
}

void Membership::LoginOut() {
  GameManager::Instance().ShowConfirmBox("确定要退出登录吗？", SignOut);
}

void Membership::ZhuXiao() {
  GameManager::Instance().ShowConfirmBox("最后决定要注销？", SignOut);
}

void Membership::SetPlayNewLevelDay() const {
  StoredSettings::SetInt(NewLevelDayKey(UserId()), Today());
}

bool Membership::IsPlayNewLevel() const {
  return StoredSettings::GetInt(NewLevelDayKey(UserId())) == Today();
}

void Membership::QuickLogin(const std::string& /*token*/) {
  GameManager::Instance().ShowLoading("正在一键登录");
}

}  // namespace starpath
