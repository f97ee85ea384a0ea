/*
 * Plays a clip on a source after stopping it, and times the callback by the clip's length.
 */
#include "menu/rewards/reward_audio.h"

#include "engine/assets/assets.h"

namespace starpath {

void RewardAudio::PlayAudio(const Ref<AudioSource>& source, const std::string& name, Action callback) {
  source->Stop();
  AudioClipPtr clip = Assets::Load<AudioClip>("Audios/" + name);
  // Read before the clip is moved into the source, after which it is empty.
  const float length = clip->Length();
  source->PlayClip(std::move(clip));
  if (callback) Start(AudioEffectCallback(length, std::move(callback)));
}

Routine RewardAudio::AudioEffectCallback(float seconds, Action callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace starpath
