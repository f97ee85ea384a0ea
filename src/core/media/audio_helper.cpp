/*
 * Plays built-in, given or downloaded clips on an audio source. PlayAudio loads an asset and
 * PlayNetworkAudio goes through MediaCache, and both end in PlayAudioClip, which starts the sound
 * and times the callback. Timers and downloads run on the GameManager instead of the source's own
 * object.
 */
#include "core/media/audio_helper.h"

#include "core/files/path_helper.h"
#include "core/media/media_cache.h"
#include "core/ui/game_manager.h"

namespace starpath {
namespace {

constexpr MediaCache::Format kSound{
    .decode = [](const Bytes& encoded) -> MediaCache::Media { return AudioClip::FromBytes(encoded); },
    .toKeep = [](Bytes downloaded) { return downloaded; },
};

}  // namespace

STARPATH_REGISTER(AudioHelper);

void AudioHelper::Describe(Class<AudioHelper>& c) {
  const Value none;
  c.Operation("PlayAudio", &PlayAudio, {none})
      .Operation("PlayAudioClip", &PlayAudioClip, {none})
      .Operation("PlayNetworkAudio", &PlayNetworkAudio, {"", none})
      .Operation("GetFileName", &GetFileName);
}

void AudioHelper::PlayAudio(const Ref<AudioSource>& audioSource, const std::string& audioPath,
                            Action callback) {
  PlayAudioClip(audioSource, Assets::Load<AudioClip>("Audios/" + audioPath), std::move(callback));
}

void AudioHelper::PlayAudioClip(const Ref<AudioSource>& audioSource, const AudioClipPtr& audioClip,
                                Action callback) {
  audioSource->Stop();
  audioSource->SetClip(audioClip);
  audioSource->Play();
  // This is a timer and does not watch the source: a clip of 3 seconds calls back after 3 seconds
  // even if another sound has replaced it. Without a clip the delay is 0.
  if (callback) GameManager::Instance().After(audioClip ? audioClip->Length() : 0, std::move(callback));
}

void AudioHelper::PlayNetworkAudio(const Ref<AudioSource>& audioSource, const std::string& audioUrl,
                                   const std::string& savePath, Action callback) {
  const fs::path folder = savePath.empty() ? PathHelper::GetSaveDirectory() + "AudioCache/" : savePath;
  // Level scripts call this, and they must not write wherever they like.
  if (!folder.lexically_normal().string().starts_with(PathHelper::GetSaveDirectory())) {
    // Normalizing resolves ".." before the comparison: with the save folder "/s/", "/s/a/../../b/"
    // becomes "/b/" and is refused. The slash at the end of the save folder keeps "/s2/" from
    // matching.
    throw std::invalid_argument("Sounds are cached only below the save folder");
  }
  const auto play = [audioSource, callback](const MediaCache::Media& clip) {
    // The source may have been destroyed while the sound was loading.
    if (audioSource) PlayAudioClip(audioSource, std::static_pointer_cast<AudioClip>(clip), callback);
  };
  GameManager::Instance().Start(MediaCache::Fetch(audioUrl, folder / GetFileName(audioUrl), kSound, play));
}

std::string AudioHelper::GetFileName(const std::string& url) {
  return MediaCache::FileName(url, ".mp3");
}

}  // namespace starpath
