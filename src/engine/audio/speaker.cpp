/*
 * Opens the sound device on a background thread, so that constructing a Speaker does not wait for
 * it. Once it runs, SDL's audio thread calls Fill, which has the mixer render straight into SDL's
 * buffer, and a job hands the mixer to Audio.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms.

// SDL counts in bytes, the mixer in floats: 1024 mono samples arrive as 4096 bytes.
void Fill(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

// ALSA would print a page about each card that it does not find.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

Speaker::Speaker() : mixer_(std::make_shared<Mixer>()), opener_(&Speaker::Open, this) {}

Speaker::~Speaker() {
  // The thread writes device_, so it must end before that is read.
  opener_.join();
  // The callback holds a bare pointer to the mixer, so it must stop before mixer_ is released.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Open() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  const SDL_AudioSpec wanted{.freq = kMixRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = Fill,
                             .userdata = mixer_.get()};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
  }
  // Still zero if either the subsystem or the device failed.
  if (device_ == 0) return Log::Warning("There is no sound device, so all is silent ({})", SDL_GetError());
  SDL_PauseAudioDevice(device_, /*pause_on=*/0);
  Jobs::Post([mixer = std::weak_ptr(mixer_)] { Audio::SendTo(mixer); });
}

}  // namespace starpath
