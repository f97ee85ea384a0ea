#pragma once

#include "engine/base/files.h"
#include "engine/window/window.h"

namespace starpath {

// The running game: it opens the saved data and the built-in resources, steps the frame loop, and takes
// the scene down in good order. There is one at a time. It needs no window, so tests step it themselves.
class Engine {
 public:
  // Throws FileError when the data folder cannot be made.
  explicit Engine(const fs::path& dataFolder);
  Engine(const Engine&) = delete;
  ~Engine();

  // One sixtieth of a second.
  void Step();

  // Steps in time with the clock and draws, until the window is closed or the app quits.
  void Run(Window& window);

  void SetFocus(bool hasFocus);
  bool IsQuitting() const;

 private:
  bool hasFocus_ = true;
};

}  // namespace starpath
