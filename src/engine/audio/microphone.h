#pragma once

#include <chrono>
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

  // For a virtual clock, which would otherwise race past a device that hears in real time: blocks until
  // each microphone has heard as long as the game has run since it opened, or has heard nothing more for
  // `patience` of real time. Main thread only.
  static void Settle(std::chrono::milliseconds patience);

 private:
  void Heard(std::span<const int16_t> block);

  Listener hear_;
  int rate_;
  int64_t openedAt_;     // The step.
  int64_t samples_ = 0;  // Heard so far; guarded by the list of those that are open.
  uint32_t device_ = 0;
};

}  // namespace starpath
