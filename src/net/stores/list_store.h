#pragma once

#include "net/stores/shared_list.h"
#include "net/stores/store_file.h"

namespace starpath {

// A list of records and the file that keeps it. The file is read whenever the list is asked for while it is
// empty. A failed save leaves the list as it is. Main thread only.
template <class T>
class ListStore {
 public:
  virtual ~ListStore() = default;

  // Empty when there is no list. Copy it to walk it across a wait: the store may change it meanwhile.
  virtual const SharedList<T>& GetList() {
    Load();
    return list_;
  }

  // Replaces the list, and saves it.
  void SetList(std::vector<T> records) {
    Hold(std::move(records));
    SaveConfig();
  }

  // Does nothing before there is a list, so a file that was never read is never overwritten.
  void SaveConfig() {
    if (hasList_) StoreFile::Write(FilePath(), JsonHelper::ToJson(CopyOf(list_)));
  }

 protected:
  virtual std::string FilePath() = 0;

  // The list, for adding to it.
  SharedList<T>& Edit() {
    Load();
    hasList_ = true;
    return list_;
  }

  void Hold(std::vector<T> records) {
    list_.clear();
    for (T& record : records) list_.push_back(std::make_shared<T>(std::move(record)));
    hasList_ = true;
  }

 private:
  void Load() {
    if (!list_.empty()) return;
    if (auto stored = StoreFile::ReadList<T>(FilePath())) Hold(std::move(*stored));
  }

  SharedList<T> list_;
  bool hasList_ = false;
};

}  // namespace starpath
