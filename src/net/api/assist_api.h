#pragma once

#include "engine/routine/routine.h"
#include "net/api/json_data_helper.h"
#include "net/records/service_info.h"

namespace starpath {

// The endpoints that are about neither the account nor the content.
struct AssistApi {
  // These two store what they learn, and keep the old values on any failure. Either way they call back, if
  // there is a callback.
  static Routine GetServerTime(std::function<void()> callback = {});
  static Routine GetSetting(std::function<void()> callback = {});

  // The message is always empty: any failure reads as "no newer version".
  static Routine GetVersion(ResultCallback<std::optional<VersionInfo>> callback);
  // A reply of any kind counts as sent.
  static Routine AddException(std::string title, std::string content,
                              std::function<void(bool sent)> callback);
  static Routine AnonyStat(std::string json);
};

}  // namespace starpath
