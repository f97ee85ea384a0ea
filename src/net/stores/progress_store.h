#pragma once

#include <functional>

#include "core/files/path_helper.h"
#include "net/account/membership.h"
#include "net/stores/list_store.h"
#include "net/stores/progress_rules.h"

namespace starpath {

// The best results of one user, a record for each level, in a file of that user. The store belongs to
// whoever was current when it was made, and uploads only while they still are. What waits for upload is
// lost with the store; the next merge finds again what the server lacks.
template <class T>
class ProgressStore : public ListStore<T> {
 public:
  // The first record of that level, or null.
  std::shared_ptr<T> GetProgress(int levelId) { return ProgressRules::Find(this->GetList(), levelId); }
  // Neither saves nor uploads.
  void AddNewProgress(const T& record) { this->Edit().push_back(std::make_shared<T>(record)); }

  // What the guest's file holds; none without one.
  std::optional<std::vector<T>> GetGuestList() const {
    return StoreFile::ReadList<T>(FileOf(Membership::kGuestId));
  }

  // Hands the store over to the current user, with nothing waiting for upload. The list stays, so replace
  // it next unless that user is meant to have its stars.
  void ResetList() {
    owner_ = std::make_shared<int>(Membership::Instance().UserId());
    ForgetUploads();
  }

  // Keeps the higher stars of both sides, and uploads what the server lacks.
  void CompareCloudProgress(const std::vector<T>& serverList) {
    if (this->GetList().empty()) return this->SetList(serverList);
    const auto outcome = ProgressRules::Merge(this->Edit(), serverList);
    if (outcome.changed) this->SaveConfig();
    for (const auto& record : outcome.ahead) Queue(record);
    Upload();
  }

 protected:
  explicit ProgressStore(std::string configName) : configName_(std::move(configName)) {
    this->Hold(StoreFile::ReadList<T>(FileOf(*owner_)).value_or(std::vector<T>()));
  }

  virtual void Queue(const std::shared_ptr<T>& record) = 0;
  virtual void Upload() = 0;
  virtual void ForgetUploads() = 0;

  std::string FilePath() final { return FileOf(*owner_); }

  // Saves and queues a result that is the level's first, or better in some way. Returns whether it was.
  bool KeepBest(const T& result) {
    auto record = GetProgress(ProgressRules::LevelOf(result));
    if (!record) {
      record = this->Edit().emplace_back(std::make_shared<T>(result));
    } else if (!ProgressRules::Raise(*record, result)) {
      return false;
    }
    this->SaveConfig();
    Queue(record);
    return true;
  }

  // A request goes to whichever account is current, so none may start unless this holds.
  bool IsOwnerCurrent() const { return *owner_ == Membership::Instance().UserId(); }

  // The callback of an upload. It does nothing once the store was dropped or handed over.
  auto OnUploaded(std::function<void()> next) const {
    return [owner = std::weak_ptr(owner_), next = std::move(next)](bool ok, const std::string&) {
      if (ok && !owner.expired()) next();
    };
  }

 private:
  std::string FileOf(int userId) const {
    return configDir + configName_ + "_" + std::to_string(userId) + ".txt";
  }

  std::string configDir = PathHelper::GetConfigPath();
  std::string configName_;
  // The user's id. Uploads under way watch its lifetime.
  std::shared_ptr<int> owner_ = std::make_shared<int>(Membership::Instance().UserId());
};

}  // namespace starpath
