// The keys under which the server sends each record.

#include "engine/log/log.h"
#include "net/records/json_data_converter.h"
#include "net/records/level_info.h"
#include "net/records/progress_info.h"
#include "net/records/res_info.h"
#include "net/records/service_info.h"
#include "net/records/user_info.h"

namespace starpath {
namespace {

using namespace JsonDataConverter;

// One row ties a pack type to the server's word for it and to its name in messages.
struct PackKind {
  LevelResType type;
  std::string_view serverName;
  const char* itemName;
};

// Searched in both directions, so each type and each server word may stand here once only. The
// order of the rows does not matter.
constexpr PackKind kPackKinds[] = {
    {LevelResType::Game, "game", "练一练资源"},     {LevelResType::Learn, "learn", "学一学资源"},
    {LevelResType::Recognize, "ren", "认一认资源"}, {LevelResType::Creator, "pin", "拼一拼资源"},
    {LevelResType::Sing, "ting", "听一听资源"},     {LevelResType::Draw, "draw", "画一画资源"},
    {LevelResType::Exam, "ceshi", "测一测资源"},
};

}  // namespace

// A reply without an id gives UserId 0, which stands for the guest. LearningProgress is not read
// here and keeps its value.
void UserInfo::JsonMap(const Json& json) {
  UserId = GetInt(json, "id");
  NickName = GetString(json, "nickname");
  Avatar = GetString(json, "avatar");
  UserToken = GetString(json, "token");
  IsGuestUser = GetBool(json, "guest");
  Gender = GetInt(json, "sex");
  Mobile = GetString(json, "mobile");
  Medal = GetInt(json, "medal");
  Certification = GetInt(json, "certification");
  ConfigCertification = GetInt(json, "config_certification");
}

void VersionInfo::JsonMap(const Json& json) {
  Version = GetFloat(json, "version");
  Content = GetString(json, "content");
  Url = GetString(json, "file_url");
  IsForce = GetBool(json, "force_update");
}

void SettingInfo::JsonMap(const Json& json) {
  Auditing = GetInt(json, "auditing");
  QQHelper = GetString(json, "kefu_qq");
  WXAppId = GetString(json, "wx_appid");
  WXAppSecret = GetString(json, "wx_appsecret");
  StatModule = GetString(json, "anonymous_stat_module");
}

// Sets the server's three stamps only. The local ones keep their values, so a fresh record has 0
// there; a missing key gives 0 too.
void CacheTimeInfo::JsonMap(const Json& json) {
  SceneTime = GetInt64(json, "scene");
  ResTime = GetInt64(json, "res");
  RiddleTime = GetInt64(json, "resOther");
  Log::Info("RiddleTime={}", RiddleTime);
}

void LevelInfo::JsonMap(const Json& json) {
  LevelId = GetInt(json, "scene_id");
  LevelName = GetString(json, "name");
  LevelImage = GetString(json, "image");
  ShortName = GetString(json, "short_name");
  isLetter = GetBool(json, "isletter");
  SubTitle = GetString(json, "subhead_title");
  Type = GetInt(json, "type");
}

// Fills only what the server knows. The download state, the paths and ModuleName stay as they
// were, and LevelId is left to the overrides, whose keys for it differ.
void ResInfo::JsonMap(const Json& json) {
  ResId = GetString(json, "resid");
  Version = GetString(json, "version");
  LevelFile = GetString(json, "file");
  FileSize = GetInt(json, "filesize");
}

void LevelResInfo::JsonMap(const Json& json) {
  ResInfo::JsonMap(json);
  LevelId = GetInt(json, "scene_id");
  const std::string type = GetString(json, "type");
  // An unknown word matches no row and leaves ResType alone, which is Game in a fresh record. For
  // example, "ren" gives Recognize.
  for (const PackKind& kind : kPackKinds) {
    if (kind.serverName == type) ResType = kind.type;
  }
}

std::string LevelResInfo::GetItemName() const {
  for (const PackKind& kind : kPackKinds) {
    if (kind.type == ResType) return kind.itemName;
  }
  // Reached for a type without a row, such as None.
  return ResInfo::GetItemName();
}

void ModuleResInfo::JsonMap(const Json& json) {
  ResInfo::JsonMap(json);
  LevelId = GetInt(json, "item_id");
}

// These keys differ from the stored ones: the server's course 3 with star 2 is kept in the file as
// LevelId 3 and Star 2.
void StudyProgressInfo::JsonMap(const Json& json) {
  LevelId = GetInt(json, "course");
  Star = GetInt(json, "star");
}

// Walks the list of stored fields, so renaming a key there changes what is read from the server as
// well. GetInt suits every field because all of them are int.
void ModuleProgressInfo::JsonMap(const Json& json) {
  StoredFields([&](const char* key, auto member) { this->*member = GetInt(json, key); });
}

}  // namespace starpath
