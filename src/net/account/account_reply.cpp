#include "net/account/account_reply.h"

#include "core/ui/game_manager.h"
#include "net/account/membership.h"

namespace starpath {

bool TakeAccountReply(bool ok, const std::string& message, const std::optional<UserInfo>& user) {
  GameManager& manager = GameManager::Instance();
  manager.HideLoading();
  // An id that is missing or garbled reads as the guest's, who cannot be logged in.
  if (ok && user->UserId > Membership::kGuestId) return true;
  const std::string failure = ok ? "服务器没有返回账号，请再试一次" : message;
  if (!failure.empty()) manager.ShowMsg(failure);
  return false;
}

}  // namespace starpath
