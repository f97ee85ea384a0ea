/*
 * Keeps two clocks, one for play and one for rest, and switches scenes between them. Play is the
 * stored total plus the stretch since beginTime; PausePlay folds the stretch into the total.
 * CheckPlayTime drives the changes: past the limit it calls StartRest, and past the length of the
 * rest it calls ResetPlayTime. The start of a rest is stored, so that the constructor can resume
 * it after a restart.
 */
#include "core/rest/rest_service.h"

#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "startup/loading/back_to_map.h"

namespace starpath {
namespace {

constexpr int kSecondsPerMinute = 60;
// Scenes that are in the middle of something that must not be cut off.
constexpr std::string_view kUninterrupted[] = {"Video", "Loading", "Login"};

int WholeSecondsSince(Calendar::Moment start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Calendar::Now() - start).count());
}

}  // namespace

RestService::RestService()
    : lastPlayDay(StoredSettings::GetInt(UserDefaultKey::LastPlayDay)),
      totalPlayTime(StoredSettings::GetInt(UserDefaultKey::TotalPlayTime)),
      beginTime(Calendar::Now()),
      inRest(StoredSettings::GetInt(UserDefaultKey::InRest)),
      restMinute(StoredSettings::GetInt(UserDefaultKey::RestMinute)) {
  if (inRest != 1) return;
  const std::optional<Calendar::Moment> began =
      DataConverter::StringToDateTime(StoredSettings::GetString(UserDefaultKey::BeginRestTime));
  // A start that cannot be read, or lies more than 300 seconds back, ends the rest here. Otherwise
  // the old start is kept, so the time for which the app was closed counts as rest.
  if (!began || WholeSecondsSince(*began) > kRestSeconds) {
    SetInRest(0);
  } else {
    beginRestTime = *began;
    // No scene can be loaded on the strength of this yet; CheckPlayTime does it once the active
    // scene allows.
    catchUpRest = true;
  }
}

void RestService::SetInRest(int resting) {
  inRest = resting;
  StoredSettings::SetInt(UserDefaultKey::InRest, inRest);
}

void RestService::SetRestMinute(int minute) {
  restMinute = minute;
  beginTime = Calendar::Now();
}

void RestService::BeginPlay() {
  playing_ = true;
  // During a rest only the flag is set. ResetPlayTime restarts beginTime later, so play counts
  // from the end of the rest.
  if (InRest()) return;
  beginTime = Calendar::Now();
  const int today = DataConverter::DayOfYear(beginTime);
  if (today == lastPlayDay) return;
  lastPlayDay = today;
  StoredSettings::SetInt(UserDefaultKey::LastPlayDay, lastPlayDay);
  totalPlayTime = 0;
}

void RestService::PausePlay() {
  // Measured before the flag is cleared, since it is 0 as soon as playing_ is false.
  const int stretch = SecondsOfThisStretch();
  if (!std::exchange(playing_, false) || InRest()) return;
  totalPlayTime += stretch;
  StoredSettings::SetInt(UserDefaultKey::TotalPlayTime, totalPlayTime);
}

int RestService::SecondsOfThisStretch() const {
  return playing_ ? WholeSecondsSince(beginTime) : 0;
}

int RestService::PlayedSeconds() const {
  return InRest() ? 0 : totalPlayTime + SecondsOfThisStretch();
}

int RestService::RestSecondsLeft() const {
  // 90 seconds into a rest this gives 210. The clamp keeps the result within 0 to 300 even when
  // the clock has been set back to before the start.
  return InRest() ? std::clamp(kRestSeconds - WholeSecondsSince(beginRestTime), 0, kRestSeconds) : 0;
}

bool RestService::CheckCanRestScene() {
  const std::string& scene = Scenes::ActiveName();
  return std::ranges::none_of(kUninterrupted,
                              [&](std::string_view prefix) { return scene.starts_with(prefix); });
}

void RestService::CheckPlayTime() {
  if (InRest()) {
    // While a resumed rest waits for its scene it is not ended here, even if its time runs out;
    // the scene is loaded first, and a later call ends it.
    if (!catchUpRest) {
      if (WholeSecondsSince(beginRestTime) > kRestSeconds) ResetPlayTime();
    } else if (CheckCanRestScene()) {
      Scenes::Load(kRestScene);
      catchUpRest = false;
    }
    return;
  }
  // A limit of 20 minutes is passed at 1201 seconds, not at 1200. When the scene may not be
  // interrupted nothing is lost: the condition still holds at the next call.
  if (restMinute != 0 && PlayedSeconds() > restMinute * kSecondsPerMinute && CheckCanRestScene()) StartRest();
}

void RestService::StartRest() {
  beginTime = Calendar::Now();
  // Stored at once, so that a restart during the rest does not bring back the play that led to it.
  totalPlayTime = 0;
  StoredSettings::SetInt(UserDefaultKey::TotalPlayTime, totalPlayTime);
  beginRestTime = Calendar::Now();
  SetInRest(1);
  StoredSettings::SetString(UserDefaultKey::BeginRestTime,
                            DataConverter::TimeStampToString(DataConverter::TimeToTimeStamp(beginRestTime)));
  // Read before the load below, while the interrupted scene is still the active one.
  preSceneName = Scenes::ActiveName();
  // The back button's question, or a gate to the settings, would otherwise stand over the rest and lead
  // out of it.
  GameManager::Instance().HideBtnBack();
  GameManager::Instance().DismissPanels();
  Scenes::Load(kRestScene);
}

void RestService::ResetPlayTime() {
  // Without this the minutes of the rest would count as play, as playing_ stays set throughout.
  beginTime = Calendar::Now();
  SetInRest(0);
  if (preSceneName.empty()) return BackToMap(/*clearResources=*/false);
  // Emptied as it is read, so the name cannot serve a later rest.
  const std::string back = std::exchange(preSceneName, {});
  Scenes::Load(back);
  // The map has no back button.
  if (!back.starts_with("Main")) GameManager::Instance().ShowBtnBack();
}

}  // namespace starpath
