#pragma once

#include <memory>

namespace starpath {

// The base of a process-wide service, which is made on first use. Main thread only.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& getInstance() {
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }
  // The next use makes a new one, so ask for the service each time rather than keeping the reference.
  static void DestoryInstance() { instance.reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance;
};

}  // namespace starpath
