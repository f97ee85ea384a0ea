#pragma once

#include <optional>

#include "net/records/user_info.h"

namespace starpath {

// Ends the wait for a login or a binding: hides the loading panel, and shows the message of a failure.
// Returns whether the server answered with an account.
bool TakeAccountReply(bool ok, const std::string& message, const std::optional<UserInfo>& user);

}  // namespace starpath
