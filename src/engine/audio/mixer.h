#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/sound_file.h"

namespace starpath {

// Sums the voices into what the device plays. Changes of level are ramped, so nothing clicks, and a sum
// that would clip is turned down. Any thread may call it; a voice that has ended is simply ignored.
class Mixer {
 public:
  using VoiceId = uint64_t;
  struct Controls {
    float gain = 1;
    bool loop = false;
  };

  VoiceId Start(std::shared_ptr<const Samples> samples, Controls controls, size_t firstSample = 0);
  void Adjust(VoiceId id, Controls controls);
  void Stop(VoiceId id);

  void Render(std::span<float> out);

 private:
  struct Voice {
    std::shared_ptr<const Samples> samples;
    Controls controls;
    size_t next = 0;
    float gain = 0;  // On its way to that of the controls.
    bool stopping = false;

    // False once it has ended.
    bool AddTo(std::span<float> out);
  };

  void Limit(std::span<float> out);

  std::mutex mutex_;
  std::map<VoiceId, Voice> voices_;
  VoiceId lastId_ = 0;
  float limiterGain_ = 1;
};

}  // namespace starpath
