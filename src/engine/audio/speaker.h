#pragma once

#include <memory>
#include <thread>

namespace starpath {

class Mixer;

// The sound device, through which the game is heard for as long as this exists. A sound server may take
// its time, so the device is opened in the background. Without one there is a warning, and silence.
// Make it after the window and let it go first: SDL's subsystems must not start or stop at the same time.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

 private:
  void Open();

  std::shared_ptr<Mixer> mixer_;
  uint32_t device_ = 0;
  std::thread opener_;
};

}  // namespace starpath
