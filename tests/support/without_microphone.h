#pragma once

#include <cstdlib>

#include "engine/base/temp_folder.h"

namespace starpath {

// For tests that give the host's answers to a reading themselves: the microphone, which would hear silence
// in real time, is left out, since SDL's disk driver has nothing to read. Make it before the Stage.
class WithoutMicrophone {
 public:
  WithoutMicrophone() {
    setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/true);
    setenv("SDL_DISKAUDIOFILEIN", (folder_.Path() / "none.raw").c_str(), true);
    setenv("SDL_DISKAUDIOFILE", (folder_.Path() / "speaker.raw").c_str(), true);
  }
  WithoutMicrophone(const WithoutMicrophone&) = delete;
  ~WithoutMicrophone() {
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  }

 private:
  TempFolder folder_;
};

}  // namespace starpath
