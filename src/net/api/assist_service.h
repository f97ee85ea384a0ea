#pragma once

#include "core/app/singleton.h"
#include "net/api/assist_api.h"

namespace starpath {

// The process-wide way to AssistApi. Its routines do not depend on it, and outlive DestoryInstance.
class AssistService : public Singleton<AssistService> {
 public:
  static void DestoryInstance();

  Routine GetServerTime(std::function<void()> callback = {}) const {
    return dal.GetServerTime(std::move(callback));
  }
  Routine GetSetting(std::function<void()> callback = {}) const {
    return dal.GetSetting(std::move(callback));
  }
  Routine AddException(std::string title, std::string content,
                       std::function<void(bool sent)> callback) const {
    return dal.AddException(std::move(title), std::move(content), std::move(callback));
  }

  // Sends the module stars of the first level in the background, unless nothing has been played at all.
  // Whether the statistics are switched on is for the caller to check.
  void AnonyStat() const;

 private:
  AssistApi dal;
};

}  // namespace starpath
