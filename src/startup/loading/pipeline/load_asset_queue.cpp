/*
 * Steps through the items by listening to their signals. RunItem subscribes to the current item
 * and begins it, and OnItemEnded moves runIndex on or quits. End comes before the closing signal,
 * so listeners find the queue stopped and its items gone.
 */
#include "startup/loading/pipeline/load_asset_queue.h"

namespace starpath {

void LoadAssetQueue::Start() {
  runIndex = 0;
  running_ = true;
  RunItem();
}

void LoadAssetQueue::Stop() {
  End();
  OnQueueQuit(*this, {});
}

void LoadAssetQueue::RunItem() {
  if (queueList.empty()) return;
  ILoad* item = GetCurQueueItem();
  if (!item) {
    End();
    return OnQueueComplete(*this);
  }
  item->OnComplete.Add(this, [this](ILoad& sender, const MsgEventArgs& e) { OnItemEnded(sender, true, e); });
  item->OnException.Add(this, [this](ILoad& sender, const MsgEventArgs& e) {
    OnItemEnded(sender, sender.CanSkinException(), e);
  });
  // Has to stay last: the item may report from inside Begin and be destroyed by that.
  item->Begin();
}

void LoadAssetQueue::OnItemEnded(const ILoad& item, bool goOn, MsgEventArgs outcome) {
  // A second report from an earlier item must not pass for that of the running one.
  if (&item != GetCurQueueItem()) return;
  if (!goOn) {
    // `outcome` is a copy, so its text outlives the items destroyed here.
    End();
    return OnQueueQuit(*this, outcome);
  }
  ++runIndex;
  RunItem();
}

void LoadAssetQueue::End() {
  running_ = false;
  queueList.clear();
}

}  // namespace starpath
