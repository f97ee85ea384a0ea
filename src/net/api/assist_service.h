#pragma once

#include "net/api/assist_api.h"

namespace starpath {

// The process-wide way to AssistApi. Its routines do not depend on it, and outlive DestoryInstance.
class AssistService {
 public:
  static AssistService& getInstance();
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

 private:
  static std::optional<AssistService> instance;

  AssistApi dal;
};

}  // namespace starpath
