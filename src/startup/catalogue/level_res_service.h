#pragma once

#include "core/app/singleton.h"
#include "net/stores/res_service.h"

namespace starpath {

// The catalogue of level packs, one for each level and module, and the map of their files on disk. Packs
// belong to the device, not to a user. The paths of folders end in a slash. Main thread only.
class LevelResService : public ResService<LevelResInfo>, public Singleton<LevelResService> {
 public:
  // Lies in the streaming folder, and is never downloaded.
  static constexpr int kBuiltInLevel = 1;

  LevelResService();

  // Null when the level has no such pack. For the built-in level there is always one, if need be a new
  // record that is not in the list.
  std::shared_ptr<LevelResInfo> GetResInfo(int levelId, LevelResType resType);
  using ResService::GetResInfo;

  // New packs get their type and their first state, before `HandleInfo` sees them.
  void UpdateList(const std::vector<LevelResInfo>& apiList, const NewPackHandler& HandleInfo = {}) override;
  // Fetches and merges the server's list if ours is outdated. A failure changes nothing.
  void RequestResList();

  // Whether the level being visited is the built-in one.
  bool NoCheckFileExist() const;

  std::string GetItemPath(int itemId) const override;
  // Below the save folder, even for the built-in level.
  std::string GetRealItemPath(int itemId) const;

  std::string GetLearnPath(int levelId) const { return GetItemPath(levelId) + "Learn/"; }
  std::string GetRecognizePath(int levelId) const { return GetItemPath(levelId) + "Recognize/"; }
  std::string GetCreatorPath(int levelId) const { return GetItemPath(levelId) + "Creator/"; }
  std::string GetSingPath(int levelId) const { return GetItemPath(levelId) + "Sing/"; }
  std::string GetDrawPath(int levelId) const { return GetItemPath(levelId) + "Draw/"; }
  std::string GetGamePath(int levelId) const { return GetItemPath(levelId) + "Game/"; }
  std::string GetExamPath(int levelId) const { return GetItemPath(levelId) + "Exam/"; }
  std::string GetWritePath(int levelId) const { return GetItemPath(levelId) + "Write/"; }
  std::string GetCommonPath(int levelId) const { return GetItemPath(levelId) + "Common/"; }
  std::string GetVideoPath(int levelId) const { return GetItemPath(levelId) + "Video/"; }
  std::string GetVideoFilePath(int levelId, const std::string& videoName) const {
    return GetVideoPath(levelId) + videoName;
  }

  // The two that name no module are the game's.
  std::string GetDllFilePath(int levelId) const override { return GetGamePath(levelId) + kScript; }
  std::string GetLearnDllFilePath(int levelId) const { return GetLearnPath(levelId) + kScript; }
  std::string GetRecognizeDllFilePath(int levelId) const { return GetRecognizePath(levelId) + kScript; }
  std::string GetCreatorDllFilePath(int levelId) const { return GetCreatorPath(levelId) + kScript; }
  std::string GetSingDllFilePath(int levelId) const { return GetSingPath(levelId) + kScript; }
  std::string GetDrawDllFilePath(int levelId) const { return GetDrawPath(levelId) + kScript; }
  std::string GetExamDllFilePath(int levelId) const { return GetExamPath(levelId) + kScript; }
  std::string GetWriteDllFilePath(int levelId) const { return GetWritePath(levelId) + kScript; }

  std::string GetAssetBundlePath(int levelId) const override { return GetGamePath(levelId) + kBundles; }
  std::string GetLearnAssetBundlePath(int levelId) const { return GetLearnPath(levelId) + kBundles; }
  std::string GetRecognizeAssetBundlePath(int levelId) const { return GetRecognizePath(levelId) + kBundles; }
  std::string GetCreatorAssetBundlePath(int levelId) const { return GetCreatorPath(levelId) + kBundles; }
  std::string GetSingAssetBundlePath(int levelId) const { return GetSingPath(levelId) + kBundles; }
  std::string GetDrawAssetBundlePath(int levelId) const { return GetDrawPath(levelId) + kBundles; }
  std::string GetExamAssetBundlePath(int levelId) const { return GetExamPath(levelId) + kBundles; }
  std::string GetWriteAssetBundlePath(int levelId) const { return GetWritePath(levelId) + kBundles; }

  // Adds to the count.
  int SetDownloadCount(int count) { return downloadCount += count; }
  void ResetDownloadCount() { downloadCount = 0; }

  int downloadCount = 0;

 private:
  static constexpr auto kScript = "dll/Level.dll";
  static constexpr auto kBundles = "resource_android/";
};

}  // namespace starpath
