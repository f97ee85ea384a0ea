/*
 * Plays a clip on a temporary object that counts down the clip's length by a fixed step each
 * frame.
 */
#include "drawing/colouring/one_shot_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"

namespace starpath {

STARPATH_REGISTER(OneShotAudio);

void OneShotAudio::PlayOneShotClipAt(const AudioClipPtr& clip, Vec3 position, float volume) {
  if (!clip) return;
  const ObjectRef speaker = SceneObject::Create("one shot audio");
  speaker->SetPosition(position);
  const Ref<AudioSource> source = speaker->Add<AudioSource>();
  source->SetVolume(volume);
  source->PlayClip(clip);
  // Set at once, because `left_` starts at 0 and the first OnFrame would remove the speaker.
  speaker->Add<OneShotAudio>()->left_ = clip->Length();
}

void OneShotAudio::OnFrame() {
  left_ -= Time::kStep;
  if (left_ <= 0) Object()->Destroy();
}

}  // namespace starpath
