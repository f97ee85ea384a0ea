#pragma once

#include "core/events/messages.h"
#include "engine/base/signal.h"

namespace starpath {

// One step of a module's load. It reports once, perhaps from inside Begin, and may be destroyed by that.
class ILoad : public Referable {
 public:
  using Event = Signal<ILoad&, const MsgEventArgs&>;
  using ItemCompleteHandler = Event::Listener;

  Event OnComplete;
  Event OnException;

  // Whether the load may go on when this step has failed.
  virtual bool CanSkinException() const = 0;
  virtual void Begin() = 0;
};

// Runs its items one after another. When it ends, one way or the other, it destroys them.
class LoadAssetQueue : public Referable {
 public:
  Signal<LoadAssetQueue&> OnQueueComplete;
  Signal<LoadAssetQueue&, const MsgEventArgs&> OnQueueQuit;

  void AddItem(std::unique_ptr<ILoad> item) { queueList.push_back(std::move(item)); }
  void Start();
  // Quits with an empty text.
  void Stop();
  bool IsRuning() const { return running_; }
  // Null past the end.
  ILoad* GetCurQueueItem() const { return runIndex < queueList.size() ? queueList[runIndex].get() : nullptr; }

 private:
  void RunItem();
  void OnItemEnded(const ILoad& item, bool goOn, MsgEventArgs outcome);
  void End();

  bool running_ = false;
  size_t runIndex = 0;
  std::vector<std::unique_ptr<ILoad>> queueList;
};

}  // namespace starpath
