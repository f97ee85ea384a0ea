/*
 * Shows the rest service's countdown and plays one line on arrival and one shortly before the end.
 * It keeps no time of its own: each frame asks the service for the seconds left, and passing the
 * gate tells the service to end the rest.
 */
#include "core/rest/rest_behaviour.h"

#include <fmt/core.h>

#include "core/media/audio_helper.h"
#include "core/rest/rest_service.h"
#include "core/ui/game_manager.h"

namespace starpath {
namespace {

// Long enough for the line to be heard before the scene goes.
constexpr int kAwakeLineSecondsLeft = 6;

}  // namespace

STARPATH_REGISTER(RestBehaviour);

void RestBehaviour::Describe(Class<RestBehaviour>& c) {
  c.Field("textCountdown", &RestBehaviour::textCountdown)
      .Field("voice", &RestBehaviour::voice)
      .Field("audioArrive", &RestBehaviour::audioArrive)
      .Field("audioAwake", &RestBehaviour::audioAwake)
      .Operation("OnClickCancel", &RestBehaviour::OnClickCancel);
}

void RestBehaviour::OnClickCancel() {
  GameManager::Instance().ShowParentalgate([] { RestService::getInstance().ResetPlayTime(); });
}

void RestBehaviour::OnStart() {
  AudioHelper::PlayAudio(voice, audioArrive);
}

void RestBehaviour::OnFrame() {
  const int left = RestService::getInstance().RestSecondsLeft();
  // 125 seconds show as "2:05".
  textCountdown->text = fmt::format("{}:{:02}", left / 60, left % 60);
  // The flag is touched only once the time is short enough, and from then on it bars a second
  // playing.
  if (left <= kAwakeLineSecondsLeft && !std::exchange(toldAwake_, true))
    AudioHelper::PlayAudio(voice, audioAwake);
}

}  // namespace starpath
