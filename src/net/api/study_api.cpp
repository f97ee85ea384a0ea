#include "net/api/study_api.h"

#include "engine/log/log.h"
#include "net/account/membership.h"
#include "net/api/network_service.h"

namespace starpath {
namespace {

using NetworkService::CallAPI;

ApiUrl ForCurrentUser(std::string path) {
  return {std::move(path), {{"id", Membership::Instance().UserId()}}};
}

template <class T>
void ReportList(bool ok, const std::string& text, const StudyApi::ListCallback<T>& callback) {
  const auto list = JsonDataHelper::GetModelList<T>(ok, text);
  callback(list.Ok(), list.ErrMsg, list.Data, JsonDataConverter::GetInt(Envelope(ok, text).json, "memberid"));
}

void ReportAction(bool ok, const std::string& text, const ActionCallback& callback) {
  const ApiActionInfo action = JsonDataHelper::ApiAction(ok, text);
  callback(action.Succeed, action.ErrMsg);
}

}  // namespace

Routine StudyApi::GetStudyProgress(ListCallback<StudyProgressInfo> callback) {
  co_await CallAPI(ForCurrentUser("member/learnInfo.html"),
                   [&](bool ok, const std::string& text) { ReportList(ok, text, callback); });
}

Routine StudyApi::GetModuleProgress(ListCallback<ModuleProgressInfo> callback) {
  co_await CallAPI(ForCurrentUser("member/learnInfoModule.html"), [&](bool ok, const std::string& text) {
    Redaction::LogReply("GetModuleProgress text=", ok, text);
    ReportList(ok, text, callback);
  });
}

Routine StudyApi::UpdateProgress(StudyProgressInfo progressInfo, ActionCallback callback) {
  ApiUrl url = ForCurrentUser("member/submitLearnInfo.html");
  url.query.Add({{"course", progressInfo.LevelId}, {"star", progressInfo.Star}});
  Log::Info("UpdateProgress={}", url.Text());
  co_await CallAPI(url, [&](bool ok, const std::string& text) {
    Redaction::LogReply("UpdateProgress text=", ok, text);
    // A refused level counts as sent, so that the levels queued behind it are not held up; only a transfer
    // that brought no reply stops the chain until the next level's stars.
    callback(ok, JsonDataHelper::ApiAction(ok, text).ErrMsg);
  });
}

Routine StudyApi::UpdateModuleProgress(std::string json, ActionCallback callback) {
  co_await NetworkService::PostAPI(
      ForCurrentUser("member/submitLearnInfoModule.html"), {{"progress", json}},
      [&](bool ok, const std::string& text) { ReportAction(ok, text, callback); });
}

}  // namespace starpath
