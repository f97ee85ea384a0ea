#pragma once

#include <dlfcn.h>

#include <stdexcept>

namespace starpath {

// A shared library that is opened when it is first needed. Some bring dozens of others with them, and
// linking those would hold up the first picture. Derive a struct that lists the functions:
//
//   struct Curl : LateLibrary {
//     Curl() : LateLibrary("libcurl.so.4") {}
//     STARPATH_LATE(curl_easy_init);
//   };
class LateLibrary {
 protected:
  // It stays open until the process ends. Both throw std::runtime_error.
  explicit LateLibrary(const char* file) : handle_(Checked(dlopen(file, RTLD_LAZY))) {}
  void* Symbol(const char* name) const { return Checked(dlsym(handle_, name)); }

 private:
  static void* Checked(void* found) { return found ? found : throw std::runtime_error(dlerror()); }

  void* handle_;
};

#define STARPATH_LATE(function) \
  decltype(&::function) const function = reinterpret_cast<decltype(&::function)>(Symbol(#function))

}  // namespace starpath
