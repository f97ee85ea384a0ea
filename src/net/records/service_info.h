#pragma once

#include <string>

#include "engine/base/json.h"

namespace starpath {

// The newest version of the app.
struct VersionInfo {
  float Version = 0;
  std::string Content = {};  // What is new.
  std::string Url = {};
  bool IsForce = false;  // It cannot be declined.

  void JsonMap(const Json& json);
};

// The settings that the server decides.
struct SettingInfo {
  int Auditing = 0;           // 1 during a store review.
  std::string QQHelper = {};  // The number of the service chat.
  std::string WXAppId = {};
  std::string WXAppSecret = {};  // Never to be stored, shown or logged.
  std::string StatModule = {};   // "1" switches the anonymous statistics on.

  void JsonMap(const Json& json);
};

// When the server's lists last changed, and the stamps of the copies that are held here.
struct CacheTimeInfo {
  int64_t SceneTime = 0;  // Of the level list.
  int64_t ResTime = 0;    // Of the pack list.
  int64_t LocalSceneTime = 0;
  int64_t LocalResTime = 0;
  int64_t RiddleTime = 0;
  int64_t LocalRiddleTime = 0;

  void JsonMap(const Json& json);

  static void StoredFields(auto field) {
    field("SceneTime", &CacheTimeInfo::SceneTime);
    field("ResTime", &CacheTimeInfo::ResTime);
    field("LocalSceneTime", &CacheTimeInfo::LocalSceneTime);
    field("LocalResTime", &CacheTimeInfo::LocalResTime);
    field("RiddleTime", &CacheTimeInfo::RiddleTime);
    field("LocalRiddleTime", &CacheTimeInfo::LocalRiddleTime);
  }
};

}  // namespace starpath
