#pragma once

#include <functional>

#include "core/files/path_helper.h"
#include "net/records/res_info.h"
#include "net/stores/list_store.h"

namespace starpath {

// What a pack store does whatever its kind of record.
namespace PackRules {

// Versions are decimal numbers, so "1.10" is older than "1.9".
bool IsNewer(const std::string& version, const std::string& localVersion);
// The last segment of the address; empty when that could not be a file in our folder.
std::string ZipNameOf(const std::string& fileUrl);
// Takes what the server may change about a pack, and nothing of the local state.
void TakeRelease(ResInfo& pack, const ResInfo& listed);
// If there is one. A failure is logged.
void DeleteZip(const std::string& path);

}  // namespace PackRules

// The downloadable packs of one content folder: how far each has come on this device, and where its files
// lie. Each path is built on the ones before it, so overriding one moves all that is below it.
template <std::derived_from<ResInfo> T>
class ResService : public ListStore<T> {
 public:
  using NewPackHandler = std::function<void(T& pack, const T& listed)>;

  // Merges the server's list, checks the versions and saves. Known packs keep their local state, and none
  // is ever removed. `HandleInfo` completes the record of each new pack.
  virtual void UpdateList(const std::vector<T>& apiList, const NewPackHandler& HandleInfo = {}) {
    const bool isFirstList = this->GetList().empty();
    for (const T& listed : apiList) {
      const auto known = FindFirst(this->Edit(), [&](const T& pack) { return pack.ResId == listed.ResId; });
      if (known && !isFirstList) {
        PackRules::TakeRelease(*known, listed);
      } else {
        Add(listed, HandleInfo);
      }
    }
    CheckVersion();
    this->SaveConfig();
  }

  // The first pack of that level, or null.
  virtual std::shared_ptr<T> GetResInfo(int levelId) {
    return FindFirst(this->GetList(), [&](const T& pack) { return pack.LevelId == levelId; });
  }

  // Throws FileError.
  virtual void CreateResPath(int itemId) { CreateFolders(GetItemPath(itemId)); }

  virtual std::string GetModulePath() const { return PathHelper::GetSaveDirectory() + ModuleName + "/"; }
  virtual std::string GetConfigPath() const { return GetModulePath() + "Config/"; }
  virtual std::string GetConfigName() const { return "Res.txt"; }
  virtual std::string GetItemPath(int itemId) const {
    return GetModulePath() + (itemId == 0 ? "" : "Item" + std::to_string(itemId) + "/");
  }
  virtual std::string GetDllFilePath(int itemId) const { return GetItemPath(itemId) + "dll/VexaProject.dll"; }
  virtual std::string GetAssetBundlePath(int itemId) const {
    return GetItemPath(itemId) + "resource_android/";
  }
  virtual std::string GetAssetBundleFilePath(int itemId, const std::string& fileName) const {
    return GetAssetBundlePath(itemId) + fileName;
  }
  // Empty when the address names no file.
  virtual std::string GetDownloadSavePath(const std::string& fileUrl) const {
    const std::string name = PackRules::ZipNameOf(fileUrl);
    return name.empty() ? "" : GetModulePath() + name;
  }

  // Has each pack with a newer version wait for its download again. Does not save.
  virtual void CheckVersion() {
    for (const auto& pack : this->GetList()) {
      if (!PackRules::IsNewer(pack->Version, pack->LocalVersion)) continue;
      if (pack->IsUnZiped) {
        pack->UpdateLevel = true;
      } else {
        PackRules::DeleteZip(GetDownloadSavePath(pack->PreLevelFile));
      }
      pack->DownloadStatus = DownloadStatus::WaitDownload;
    }
  }

  std::string ModuleName;  // The content folder, below the save folder.

 private:
  std::string FilePath() final { return GetConfigPath() + GetConfigName(); }

  void Add(const T& listed, const NewPackHandler& complete) {
    const auto pack = std::make_shared<T>();
    pack->ResId = listed.ResId;
    pack->LevelId = listed.LevelId;
    pack->ModuleName = ModuleName;
    PackRules::TakeRelease(*pack, listed);
    if (complete) complete(*pack, listed);
    this->Edit().push_back(pack);
  }
};

}  // namespace starpath
