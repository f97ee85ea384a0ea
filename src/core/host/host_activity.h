#pragma once

#include <string>

namespace starpath {

// What the app asks of the system that it runs on. The one that was made last is the current one, until
// it is destroyed.
class HostActivity {
 public:
  static HostActivity& Current();

  HostActivity(const HostActivity&) = delete;
  virtual ~HostActivity();

  virtual void LogDebug(const std::string& text) = 0;

 protected:
  HostActivity();

 private:
  HostActivity* previous_;
};

namespace AndroidDebug {

inline void AndroidLog(const std::string& log) {
  HostActivity::Current().LogDebug(log);
}

}  // namespace AndroidDebug
}  // namespace starpath
