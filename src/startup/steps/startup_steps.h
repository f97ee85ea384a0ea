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
  // The steps of one start share it: once a step has waited out a whole time-out, the server is taken to be
  // silent, and the steps after it ask it nothing but go on as though it had not answered.
  void ShareSilence(std::shared_ptr<bool> silent) { silent_ = std::move(silent); }

 protected:
  virtual Routine Work() = 0;
  virtual bool AsksTheServer() const { return true; }
  // In place of the work while the server is silent.
  virtual void Unanswered() {}
  // The callback of a list's refresh: its failure is the step's, unless there is a stored list to go on with.
  ActionCallback FailUnlessStored(bool isStored, std::string defaultMessage);

 private:
  static Routine Run(std::shared_ptr<StartupStep> step);
  void Complete();
  void Exception(const std::string& message);

  std::optional<std::string> failure_;
  std::shared_ptr<bool> silent_ = std::make_shared<bool>(false);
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
  void Unanswered() override;
};

class StartupCopyFileForAndorid : public StartupStep {
  Routine Work() override;
  bool AsksTheServer() const override { return false; }
};

class StartupGetLevelRes : public StartupStep {
 public:
  bool CanSkinException() const override { return false; }

 private:
  Routine Work() override;
  void Unanswered() override;
};

// Verifies the remembered login, and merges that account's stars. Without one, or when the server refuses it,
// the user stays a guest; when the server gives no verdict, the remembered account is current but not logged
// in.
class StartupLogin : public StartupStep {
 public:
  int ProgressCount() const override { return 2; }

 private:
  Routine Work() override;
  void Unanswered() override;
};

class StartupGetIsChineseIP : public StartupStep {
  Routine Work() override { co_return; }
};

// The seven steps of a start, in their order.
void AddStartupSteps(StartupQueue& queue);

}  // namespace starpath
