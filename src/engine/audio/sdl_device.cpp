// The sound devices, which are all that SDL's audio does for us.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/base/time.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms.

void Fill(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

// ALSA would print a page about each card that it does not find.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL counts the users of its audio without a lock, and keeps its devices in one table. So whoever starts
// or stops the audio, or opens or closes a device, holds this: the Speaker opens on a thread of its own.
std::mutex audioLock;

// Opens a device, with the audio started for it; returns 0 when there is none, and leaves the reason in
// SDL_GetError. Close it with CloseDevice.
SDL_AudioDeviceID OpenDevice(const SDL_AudioSpec& wanted, bool capture) {
  const std::lock_guard lock(audioLock);
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
  if (device == 0) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", reason.c_str());
  }
  return device;
}

void CloseDevice(SDL_AudioDeviceID device) {
  const std::lock_guard lock(audioLock);
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The microphones that are open, and what each has heard.
struct Listening {
  std::mutex lock;
  std::condition_variable heard;
  std::vector<Microphone*> open;
};

Listening& Microphones() {
  static Listening listening;
  return listening;
}

}  // namespace

Speaker::Speaker() : mixer_(std::make_shared<Mixer>()), opener_(&Speaker::Open, this) {}

Speaker::~Speaker() {
  opener_.join();
  if (device_ != 0) CloseDevice(device_);
}

void Speaker::Open() {
  const SDL_AudioSpec wanted{.freq = kMixRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = Fill,
                             .userdata = mixer_.get()};
  device_ = OpenDevice(wanted, /*capture=*/false);
  if (device_ == 0) return Log::Warning("There is no sound device, so all is silent ({})", SDL_GetError());
  SDL_PauseAudioDevice(device_, /*pause_on=*/0);
  Jobs::Post([mixer = std::weak_ptr(mixer_)] { Audio::SendTo(mixer); });
}

Microphone::Microphone(int rate, int blockSamples, Listener hear)
    : hear_(std::move(hear)), rate_(rate), openedAt_(Time::Frame()) {
  const auto take = [](void* self, Uint8* block, int bytes) {
    static_cast<Microphone*>(self)->Heard({reinterpret_cast<const int16_t*>(block), bytes / sizeof(int16_t)});
  };
  const SDL_AudioSpec wanted{.freq = rate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = static_cast<Uint16>(blockSamples),
                             .callback = take,
                             .userdata = this};
  device_ = OpenDevice(wanted, /*capture=*/true);
  if (device_ == 0) throw std::runtime_error(SDL_GetError());
  {
    const std::lock_guard lock(Microphones().lock);
    Microphones().open.push_back(this);
  }
  SDL_PauseAudioDevice(device_, /*pause_on=*/0);
}

Microphone::~Microphone() {
  CloseDevice(device_);
  const std::lock_guard lock(Microphones().lock);
  std::erase(Microphones().open, this);
}

void Microphone::Heard(std::span<const int16_t> block) {
  hear_(block);
  const std::lock_guard lock(Microphones().lock);
  samples_ += std::ssize(block);
  Microphones().heard.notify_all();
}

void Microphone::Settle(std::chrono::milliseconds patience) {
  Listening& listening = Microphones();
  std::unique_lock lock(listening.lock);
  const auto caughtUp = [&] {
    return std::ranges::all_of(listening.open, [](const Microphone* microphone) {
      const double seconds = (Time::Frame() - microphone->openedAt_) * double(Time::kStep);
      return microphone->samples_ >= seconds * microphone->rate_;
    });
  };
  const auto heard = [&] {
    int64_t samples = 0;
    for (const Microphone* microphone : listening.open) samples += microphone->samples_;
    return samples;
  };
  while (!caughtUp()) {
    const int64_t before = heard();
    if (!listening.heard.wait_for(lock, patience, [&] { return heard() != before || caughtUp(); })) return;
  }
}

}  // namespace starpath
