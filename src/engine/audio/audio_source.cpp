/*
 * Turns calls on the component into Playback objects, one for the clip and a list for the
 * one-shots. Each start passes through Begin, which gives null while the source is off, so
 * playback_ is tested before use. Letting go of a Playback is what stops it. Loop and volume are
 * kept here, and ApplyControls pushes them into the playbacks after each change and each start.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"

namespace starpath {

STARPATH_REGISTER(AudioSource);

void AudioSource::Describe(Class<AudioSource>& c) {
  c.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
  c.Property("loop", &AudioSource::Loops, &AudioSource::SetLoop);
  c.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
  c.Field("playOnEnable", &AudioSource::playOnEnable);
  c.Property("isPlaying", &AudioSource::IsPlaying).Property("time", &AudioSource::PlayTime);
  c.Operation("Play", &AudioSource::Play).Operation("PlayClip", &AudioSource::PlayClip, {false});
  c.Operation("PlayOneShot", &AudioSource::PlayOneShot, {1.0}).Operation("Stop", &AudioSource::Stop);
  c.Operation("Pause", &AudioSource::Pause).Operation("Resume", &AudioSource::Resume);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing.
  if (clip != clip_) playback_.reset();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  ApplyControls();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyControls();
}

void AudioSource::Play() {
  // The source's volume arrives as the gain in ApplyControls; passing it here as well would count
  // it twice.
  playback_ = Begin(clip_, 1);
  ApplyControls();
}

void AudioSource::PlayClip(AudioClipPtr clip, bool loop) {
  SetClip(std::move(clip));
  SetLoop(loop);
  Play();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
  // Short of Stop, nothing else takes finished shots off the list.
  std::erase_if(oneShots_, [](const auto& shot) { return shot->IsOver(); });
  if (auto shot = Begin(std::move(clip), volume)) oneShots_.push_back(std::move(shot));
  ApplyControls();
}

void AudioSource::Stop() {
  playback_.reset();
  oneShots_.clear();
}

void AudioSource::Pause() {
  ForEachPlayback([](Playback& playback) { playback.SetPaused(true); });
}

void AudioSource::Resume() {
  ForEachPlayback([](Playback& playback) { playback.SetPaused(false); });
}

bool AudioSource::IsPlaying() const {
  return playback_ && !playback_->IsOver() && !playback_->IsPaused();
}

float AudioSource::PlayTime() const {
  return playback_ ? playback_->Position() : 0;
}

void AudioSource::OnEnable() {
  // A Play that came before this call, say from another component, is left running rather than
  // begun again.
  if (playOnEnable && !IsPlaying()) Play();
}

std::shared_ptr<Playback> AudioSource::Begin(AudioClipPtr clip, float volume) {
  // Not IsRunning(): the OnCreate of another component may come before this one's.
  const bool switchedOn = IsEnabled() && Object() && Object()->IsActive();
  return switchedOn ? Audio::Begin(std::move(clip), volume) : nullptr;
}

void AudioSource::ForEachPlayback(const std::function<void(Playback&)>& visit) {
  if (playback_) visit(*playback_);
  for (const auto& shot : oneShots_) visit(*shot);
}

void AudioSource::ApplyControls() {
  // For the clip alone: a one-shot that looped would never be over, and so never leave the list.
  if (playback_) playback_->SetLoop(loop_);
  ForEachPlayback([this](Playback& playback) { playback.SetGain(volume_); });
}

}  // namespace starpath
