// The server's replies, as the endpoint clients read them: each text goes to every reader that one of the
// clients may hand a reply to, and to the log's redaction.

#include "fuzzing.h"
#include "net/api/json_data_helper.h"
#include "net/api/redaction.h"
#include "net/records/level_info.h"
#include "net/records/progress_info.h"
#include "net/records/res_info.h"
#include "net/records/service_info.h"
#include "net/records/user_info.h"

using namespace starpath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::Text(data, size);
  for (const bool ok : {true, false}) {
    JsonDataHelper::GetModel<UserInfo>(ok, text);
    JsonDataHelper::GetModel<SettingInfo>(ok, text);
    JsonDataHelper::GetModel<CacheTimeInfo>(ok, text);
    JsonDataHelper::GetModelList<VersionInfo>(ok, text);
    JsonDataHelper::GetModelList<LevelInfo>(ok, text);
    JsonDataHelper::GetModelList<LevelResInfo>(ok, text);
    JsonDataHelper::GetModelList<ModuleResInfo>(ok, text);
    JsonDataHelper::GetModelList<StudyProgressInfo>(ok, text);
    JsonDataHelper::GetModelList<ModuleProgressInfo>(ok, text);
    JsonDataHelper::ApiAction(ok, text);
    JsonDataHelper::GetStringValue(ok, text);
    JsonDataHelper::GetIntValue(ok, text);
    JsonDataHelper::GetInt64Value(ok, text);
    JsonDataHelper::GetFloatValue(ok, text);
    JsonDataHelper::GetDoubleValue(ok, text);
    JsonDataHelper::GetBoolValue(ok, text);

    // The binding of a mobile number reads the stars inside the user's record.
    const Envelope envelope(ok, text);
    JsonDataConverter::GetList<StudyProgressInfo>(envelope.Data(), "learnInfos");
    JsonDataConverter::GetInt(envelope.json, "memberid");

    Redaction::LogReply("", ok, text);
  }
  Redaction::Outline(text);
  Redaction::Without(text, {"13800138000", "1234"});
  return 0;
}
