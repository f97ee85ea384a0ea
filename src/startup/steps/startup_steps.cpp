/*
 * Carries out the steps of a start and turns the outcome of each into the signals the queue waits
 * for. Begin hands Run to the GameManager; Run awaits the step's Work, or calls Unanswered when
 * the server is taken to be silent, and then signals completion or failure. Work reports a failure
 * by setting failure_ or by throwing. The list steps go through ListRefresh, while the login step
 * changes the current Membership and merges its stars.
 */
#include "startup/steps/startup_steps.h"

#include "core/app/user_default_key.h"
#include "core/ui/game_manager.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/settings/credential_store.h"
#include "engine/settings/stored_settings.h"
#include "menu/router/english_helper.h"
#include "net/api/assist_service.h"
#include "net/api/network_service.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/steps/list_refresh.h"

namespace starpath {
namespace {

using ListRefresh::Unstamped;

constexpr auto kUnexpectedFailure = "启动时出了问题，请再试一次";

// What a request that waited out its time-out says.
const std::string& UnansweredMessage() {
  static const std::string message = NetworkService::GetErrMsg(0);
  return message;
}

int RememberedUserId() {
  return StoredSettings::GetInt(UserDefaultKey::UserId);
}

// Empty when there is no login to verify. A token without a positive user id counts as none.
std::string RememberedToken() {
  return RememberedUserId() > 0 ? CredentialStore::Get(UserDefaultKey::UserToken) : "";
}

// With no verdict the child plays on as themself, unverified: their stars show, and those earned now wait in
// their own file for the merge of a start that reaches the server.
void KeepUnverified(int userId, const std::string& token) {
  Membership::Instance().SwitchTo(UserInfo{.UserId = userId, .UserToken = token});
}

void LogIn(const UserInfo& user) {
  Membership::Instance().IsLogin = true;
  Membership::Instance().SwitchTo(user);
  Membership::Remember(user);
}

// Each reply names the member it belongs to, and is dropped if another account has become current
// meanwhile, so that one child's stars don't end up with another. A failed request is passed over
// without failing the login.
Routine MergeStars() {
  const auto isCurrent = [](int memberId) { return memberId == Membership::Instance().UserId(); };
  co_await StudyApi::GetStudyProgress([&](bool ok, const std::string&, const auto& lessons, int memberId) {
    if (ok && isCurrent(memberId)) ProgressService::getInstance().CompareCloudProgress(lessons);
  });
  co_await StudyApi::GetModuleProgress([&](bool ok, const std::string&, const auto& modules, int memberId) {
    if (ok && !modules.empty() && isCurrent(memberId)) {
      ModuleProgressService::getInstance().CompareCloudProgress(modules);
    }
  });
}

}  // namespace

void StartupStep::Begin() {
  GameManager::Instance().Start(Run(shared_from_this()));
}

// Static, with the step as a parameter, so that the routine's frame shares ownership of the step.
// The queue may let go of it while Work is still waiting.
Routine StartupStep::Run(std::shared_ptr<StartupStep> step) {
  try {
    if (*step->silent_ && step->AsksTheServer()) {
      step->Unanswered();
    } else {
      const double start = Time::Seconds();
      co_await step->Work();
      // Measures the whole of Work, whatever its requests reported. A throw skips this line and
      // leaves the flag as it was.
      if (Time::Seconds() - start >= NetworkService::kTimeoutSeconds) *step->silent_ = true;
    }
  } catch (const std::exception& error) {
    Log::Exception(error);
    step->failure_ = kUnexpectedFailure;
  }
  // Signalled outside the try block, because the queue begins the next step inside this call. What
  // its handlers throw must not pass for a failure of this step.
  if (step->failure_) {
    step->Exception(*step->failure_);
  } else {
    step->Complete();
  }
}

void StartupStep::Complete() {
  // The tick goes first, so that the progress is reported before the queue moves on or announces
  // its end.
  OnProgress();
  OnComplete();
}

void StartupStep::Exception(const std::string& message) {
  OnProgress();
  OnException(*this, message);
}

// The callback holds a bare pointer to the step, so it must not outlive Run. With a stored list a
// failure is ignored; without one the server's message is noted, or the default if that is empty.
ActionCallback StartupStep::FailUnlessStored(bool isStored, std::string defaultMessage) {
  return [this, isStored, defaultMessage = std::move(defaultMessage)](bool ok, const std::string& message) {
    if (!ok && !isStored) failure_ = message.empty() ? defaultMessage : message;
  };
}

Routine StartupGetServerTime::Work() {
  return AssistService::getInstance().GetServerTime();
}

Routine StartupGetSetting::Work() {
  return AssistService::getInstance().GetSetting();
}

Routine StartupGetCacheTime::Work() {
  return ListRefresh::Stamps();
}

Routine StartupGetLevel::Work() {
  const bool isStored = !LevelService::getInstance().GetList().empty();
  // IsOutdated has a list with the local stamp 0 fetched again, even if the server's stamp is 0
  // too.
  return ListRefresh::Levels(Unstamped::IsOutdated, FailUnlessStored(isStored, "获取关卡信息失败"));
}

void StartupGetLevel::Unanswered() {
  FailUnlessStored(!LevelService::getInstance().GetList().empty(), "")(false, UnansweredMessage());
}

Routine StartupCopyFileForAndorid::Work() {
  // Both copies run in one go, and the step completes a frame later at the earliest.
  EnglishHelper::CopyDirIntoDestDirectory("lesson_a.mp4", "Learn", /*overwrite=*/true);
  EnglishHelper::CopyDirIntoDestDirectory("sing_a.mp4", "Sing", /*overwrite=*/true);
  co_await NextFrame();
}

Routine StartupGetLevelRes::Work() {
  const bool isStored = !LevelResService::getInstance().GetList().empty();
  // IsCurrent keeps a stored list when both stamps are 0. If the server's stamp is known by now, 0
  // is below it and the list is fetched after all.
  return ListRefresh::Packs(Unstamped::IsCurrent, FailUnlessStored(isStored, "获取关卡资源失败"));
}

void StartupGetLevelRes::Unanswered() {
  // This step can't be skipped, so when no pack list is stored, a silent server ends the whole
  // start here.
  FailUnlessStored(!LevelResService::getInstance().GetList().empty(), "")(false, UnansweredMessage());
}

void StartupLogin::Unanswered() {
  // One of the two ticks this step has promised; Complete sends the other.
  OnProgress();
  if (const std::string token = RememberedToken(); !token.empty()) KeepUnverified(RememberedUserId(), token);
}

Routine StartupLogin::Work() {
  std::optional<UserInfo> user;
  // Without a token nothing is asked, and this initial value takes the path of a refusal: the user
  // stays a guest.
  UserApi::Verdict verdict = UserApi::Verdict::Refused;
  const int userId = RememberedUserId();
  const std::string token = RememberedToken();
  if (!token.empty()) {
    co_await UserApi::CheckToken(userId, token, [&](UserApi::Verdict given, const auto& verified) {
      verdict = given;
      user = verified;
    });
  }
  OnProgress();
  // No answer is not a refusal, so the remembered account is kept and no stars are merged.
  if (verdict == UserApi::Verdict::Unheard) {
    KeepUnverified(userId, token);
    co_return;
  }
  // A garbled id reads as the guest's, and must not replace the remembered login.
  if (!user || user->UserId <= Membership::kGuestId) co_return;
  LogIn(*user);
  // Comes after LogIn, since MergeStars drops replies for an account that is not current.
  co_await MergeStars();
}

// The stamps come before both lists, which are judged by them. Six steps tick once and the login
// twice, so the queue expects 6 + 2 = 8 ticks.
void AddStartupSteps(StartupQueue& queue) {
  const std::shared_ptr<StartupStep> steps[] = {std::make_shared<StartupGetServerTime>(),
                                                std::make_shared<StartupGetSetting>(),
                                                std::make_shared<StartupGetCacheTime>(),
                                                std::make_shared<StartupGetLevel>(),
                                                std::make_shared<StartupCopyFileForAndorid>(),
                                                std::make_shared<StartupGetLevelRes>(),
                                                std::make_shared<StartupLogin>()};
  const auto silent = std::make_shared<bool>(false);
  // All steps get the same flag, so that a time-out in one spares the later ones their wait.
  for (const auto& step : steps) {
    step->ShareSilence(silent);
    queue.AddItem(step);
  }
}

}  // namespace starpath
