#pragma once

#include <optional>

#include "engine/routine/routine.h"
#include "net/api/json_data_helper.h"
#include "startup/steps/startup_queue.h"

namespace starpath {

// A step whose work is a routine of the GameManager, which keeps the step alive. When the work ends, the
// step ticks and completes, unless the work has noted a failure or thrown.
class StartupStep : public IStartup, public std::enable_shared_from_this<StartupStep> {
 public:
  bool CanSkinException() const override { return true; }
  int ProgressCount() const override { return 1; }
  void Begin() final;

 protected:
  virtual Routine Work() = 0;
  // The callback of a list's refresh: its failure is the step's, unless there is a stored list to go on with.
  ActionCallback FailUnlessStored(bool isStored, std::string defaultMessage);

 private:
  static Routine Run(std::shared_ptr<StartupStep> step);
  void Complete();
  void Exception(const std::string& message);

  std::optional<std::string> failure_;
};

class StartupGetServerTime : public StartupStep {
  Routine Work() override;
};

class StartupGetSetting : public StartupStep {
  Routine Work() override;
};

class StartupGetCacheTime : public StartupStep {
  Routine Work() override;
};

class StartupGetLevel : public StartupStep {
  Routine Work() override;
};

class StartupCopyFileForAndorid : public StartupStep {
  Routine Work() override;
};

class StartupGetLevelRes : public StartupStep {
 public:
  bool CanSkinException() const override { return false; }

 private:
  Routine Work() override;
};

// Verifies the remembered login, and merges that account's stars. Without one, or when the server refuses it,
// the user stays a guest; when the server gives no verdict, the remembered account is current but not logged
// in.
class StartupLogin : public StartupStep {
 public:
  int ProgressCount() const override { return 2; }

 private:
  Routine Work() override;
};

class StartupGetIsChineseIP : public StartupStep {
  Routine Work() override { co_return; }
};

// The seven steps of a start, in their order.
void AddStartupSteps(StartupQueue& queue);

}  // namespace starpath
