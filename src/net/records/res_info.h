#pragma once

#include <string>

#include "engine/base/json.h"

namespace starpath {

// Both are stored by number.
enum class DownloadStatus { WaitDownload, Downloading, WaitVerify, DownloadComplete };
// Game and Exam do not have the numbers that they have in LevelType.
enum class LevelResType { None = -1, Game, Learn, Recognize, Creator, Sing, Draw, Exam };

// A downloadable pack: what the server says of it, and how far it has come on this device.
struct ResInfo {
  std::string ResId;
  int LevelId = 0;
  std::string ModuleName;  // The content folder of the store that made the record.
  std::string Version;
  std::string LevelFile;  // The address of the zip.
  int FileSize = 0;
  std::string LocalVersion;
  int DownloadErrNum = 0;
  std::string SavePath;  // Of the zip, while it is downloaded and verified.
  starpath::DownloadStatus DownloadStatus = DownloadStatus::WaitDownload;
  bool IsUnZiped = false;
  bool UpdateLevel = false;     // A newer version is to replace the unpacked one.
  bool IsNoBgDownload = false;  // The user has deleted it.
  std::string PreLevelFile;     // The address of an earlier zip.

  virtual ~ResInfo() = default;
  virtual void JsonMap(const Json& json);
  // For messages: what this kind of pack is called, and the word that counts it.
  virtual std::string GetItemName() const { return "资源"; }
  virtual std::string GetItemUnin() const { return "关"; }

  static void StoredFields(auto field) {
    field("ResId", &ResInfo::ResId);
    field("LevelId", &ResInfo::LevelId);
    field("ModuleName", &ResInfo::ModuleName);
    field("Version", &ResInfo::Version);
    field("LevelFile", &ResInfo::LevelFile);
    field("FileSize", &ResInfo::FileSize);
    field("LocalVersion", &ResInfo::LocalVersion);
    field("DownloadErrNum", &ResInfo::DownloadErrNum);
    field("SavePath", &ResInfo::SavePath);
    field("DownloadStatus", &ResInfo::DownloadStatus);
    field("IsUnZiped", &ResInfo::IsUnZiped);
    field("UpdateLevel", &ResInfo::UpdateLevel);
    field("IsNoBgDownload", &ResInfo::IsNoBgDownload);
    field("PreLevelFile", &ResInfo::PreLevelFile);
  }
};

// The pack of one module of a level.
struct LevelResInfo : ResInfo {
  LevelResType ResType = LevelResType::Game;

  void JsonMap(const Json& json) override;
  std::string GetItemName() const override;

  static void StoredFields(auto field) {
    ResInfo::StoredFields(field);
    field("ResType", &LevelResInfo::ResType);
  }
};

// A pack of a content folder other than that of the levels.
struct ModuleResInfo : ResInfo {
  void JsonMap(const Json& json) override;
};

}  // namespace starpath
