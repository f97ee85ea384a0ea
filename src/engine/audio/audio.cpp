/*
 * Starts clips and hands those under way to the mixer in each step. Begin notes every playback
 * through a weak pointer only, so a playback lasts as long as someone holds it. For one-shots that
 * holder is the list here, which lets them go when they are over.
 */
#include "engine/audio/audio.h"

#include "engine/audio/playback.h"
#include "engine/scene/scenes.h"

namespace starpath {
namespace {

constexpr float kLongestClickSeconds = 1;

std::weak_ptr<Mixer> output;
std::vector<std::weak_ptr<Playback>> playbacks;
std::vector<std::shared_ptr<Playback>> oneShots;

void EndWithScene() {
  // A click of 0.2 seconds may ring on into the next scene, while a jingle of 3 seconds is
  // dropped.
  std::erase_if(oneShots, [](const auto& shot) { return shot->Clip().Length() > kLongestClickSeconds; });
}

// The comma turns the subscription into a value, so that it runs as the program's globals are set
// up.
[[maybe_unused]] const bool kFollowsScenes = (Scenes::OnUnloaded().Add(EndWithScene), true);

}  // namespace

STARPATH_REGISTER(Audio);

void Audio::Describe(Class<Audio>& c) {
  c.Operation("PlayOnce", &Audio::PlayOnce, {1.0}).Operation("StopOneShots", &Audio::StopOneShots);
}

void Audio::PlayOnce(AudioClipPtr clip, float volume) {
  if (auto shot = Begin(std::move(clip), volume)) oneShots.push_back(std::move(shot));
}

void Audio::StopOneShots() {
  oneShots.clear();
}

Signal<const AudioClip&>& Audio::OnClipStarted() {
  // Made on first use, so it is ready even for subscribers that run before this file's globals
  // exist.
  static Signal<const AudioClip&> signal;
  return signal;
}

std::shared_ptr<Playback> Audio::Begin(AudioClipPtr clip, float volume) {
  if (!clip || clip->Empty()) return nullptr;
  // Asked for now, a short clip is mostly decoded by the end of this step.
  if (!output.expired()) clip->DecodedSamples();
  auto playback = std::make_shared<Playback>(std::move(clip), volume);
  playbacks.push_back(playback);
  OnClipStarted()(playback->Clip());
  return playback;
}

void Audio::SendTo(std::weak_ptr<Mixer> mixer) {
  output = std::move(mixer);
}

void Audio::Step() {
  // Finished shots go first, so that their weak pointers have expired by the next line. That line
  // leaves only living playbacks, which is why the result of lock() is used untested below.
  std::erase_if(oneShots, [](const auto& shot) { return shot->IsOver(); });
  std::erase_if(playbacks, [](const auto& playback) { return playback.expired(); });
  if (const auto mixer = output.lock()) {
    for (const auto& playback : playbacks) playback.lock()->Sound(mixer);
  }
}

}  // namespace starpath
