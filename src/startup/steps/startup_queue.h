#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/messages.h"
#include "engine/base/signal.h"

namespace starpath {

// One step of the start-up. It sends ProgressCount ticks, and then either completes or fails. It may do
// all that inside Begin.
class IStartup {
 public:
  using StartupCompleteHandler = Signal<>;
  using StartupExceptioHandler = Signal<IStartup&, const std::string&>;
  using StartupProgressHandler = Signal<>;

  virtual ~IStartup() = default;

  StartupCompleteHandler OnComplete;
  StartupExceptioHandler OnException;
  StartupProgressHandler OnProgress;

  // Whether the start-up goes on when this step fails.
  virtual bool CanSkinException() const = 0;
  virtual int ProgressCount() const = 0;
  virtual void Begin() = 0;
};

// Runs steps one after another, once. A queue without steps reports nothing. It may be destroyed at any
// time: the step under way then ends unheard.
class StartupQueue : public Referable {
 public:
  using CompleteHandler = Signal<StartupQueue&>;
  using QuitHandler = Signal<StartupQueue&, const MsgEventArgs&>;
  using ProgressHandler = Signal<int, int>;

  CompleteHandler OnQueueComplete;
  QuitHandler OnQueueQuit;     // A step has failed that may not be skipped.
  ProgressHandler OnProgress;  // The ticks in all, and those so far.

  void AddItem(std::shared_ptr<IStartup> step);
  void Start();

 private:
  void RunItem();
  void RunNext();
  void ItemException(const IStartup& sender, const std::string& msg);

  size_t runIndex = 0;
  int totalProgress = 0;
  std::vector<std::shared_ptr<IStartup>> queueList;
  int progress = 0;
};

}  // namespace starpath
