/*
 * Takes failure lines from the log while the component runs and queues each new text as a scrubbed
 * report. The first one queued starts a timer whose ticks send the front of the queue, one upload
 * at a time. A tick that finds the queue empty stops the timer, and the next new error starts it
 * again.
 */
#include "core/reporting/exception_behaviour.h"

#include "core/reporting/scrub.h"
#include "engine/loop/app_events.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "net/api/assist_service.h"

namespace starpath {
namespace {

constexpr float kUploadPeriod = 10;

}  // namespace

STARPATH_REGISTER(ExceptionBehaviour);

void ExceptionBehaviour::Describe(Class<ExceptionBehaviour>& c) {
  c.Field("IsQuitWhenException", &ExceptionBehaviour::IsQuitWhenException);
}

void ExceptionBehaviour::OnCreate() {
  Log::OnLine().Add(this, [this](const Log::Line& line) {
    if (line.IsFailure() && IsRunning()) Record(line);
  });
}

void ExceptionBehaviour::Record(const Log::Line& line) {
  // Compared unscrubbed, so two errors that differ only in a part that Scrub removes count as two.
  if (existList.contains(line.text)) return;
  if (existList.size() < kMostReports) {
    existList.insert(line.text);
    exceptionList.push_back({Scrub(line.text), fmt::format("{}RuningScene={}，LevelId={}", line.stackTrace,
                                                           Scenes::ActiveName(), EnglishHelper::LevelId)});
  }
  if (!timer_.IsRunning()) {
    Log::Info("StartInvoke");
    timer_ = Every(kUploadPeriod, kUploadPeriod, [this] { UploadNext(); });
  }
  if (IsQuitWhenException) App::Quit();
}

void ExceptionBehaviour::UploadNext() {
  Log::Info("InvokeMethod");
  if (exceptionList.empty()) return timer_.Stop();
  // A slow server would get the same report twice.
  if (upload_.IsRunning()) return;
  // New reports join at the back, which leaves references into a deque valid, and no second upload
  // starts meanwhile, so the front that the callback removes is the report that was sent.
  const auto& [title, content] = exceptionList.front();
  upload_ = Start(AssistService::getInstance().AddException(title, content, [this](bool sent) {
    if (sent) exceptionList.pop_front();
  }));
}

}  // namespace starpath
