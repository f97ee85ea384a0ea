#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace starpath {

// The default sound device that listens, for as long as this exists: mono 16-bit sound at the rate asked
// for, into which SDL converts whatever the device gives. A Speaker may be opening meanwhile on its own
// thread; but as with the Speaker, the window must not be opening or closing.
class Microphone {
 public:
  // Called on the device's own thread with each block of sound, in the order heard.
  using Listener = std::function<void(std::span<const int16_t>)>;

  // Blocks of `blockSamples`. Throws std::runtime_error, saying why, when there is nothing to listen with.
  Microphone(int rate, int blockSamples, Listener hear);
  Microphone(const Microphone&) = delete;
  // Once this returns, `hear` is called no more.
  ~Microphone();

 private:
  Listener hear_;
  uint32_t device_ = 0;
};

}  // namespace starpath
