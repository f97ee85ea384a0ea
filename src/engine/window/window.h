#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace starpath {

struct WindowOptions {
  std::string title;
  glm::ivec2 size;
  bool fullscreen = false;
  bool shrinkToFit = false;  // Keeps the shape, but not a size that the desktop has no room for.
  bool offscreen = false;    // Needs no display.
};

// The window with its OpenGL ES context. It feeds Input, and keeps Screen up to date.
class Window {
 public:
  enum class Notice { FocusGained, FocusLost, Minimized, Restored, CloseRequested };

  // Throws with a message for the user when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  void TakeEvents(const std::function<void(Notice)>& notify);
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

// Hands the address to the desktop, without a shell. Returns whether that worked.
bool OpenInBrowser(const std::string& address);

}  // namespace starpath
