#pragma once

namespace starpath {

// For components that need to know what happens to the app as a whole. It is paused while its window
// lacks the focus or is minimised, and just before it quits. Each change is told once.
class AppListener {
 public:
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppQuit() {}

 protected:
  ~AppListener() = default;
};

namespace App {

// Ends the run after this step.
void Quit();

}  // namespace App
}  // namespace starpath
