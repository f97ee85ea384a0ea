#pragma once

#include <cstdlib>
#include <string>

#include "engine/base/temp_folder.h"

namespace starpath {

// A child who speaks into the microphone, which is SDL's disk driver: it hears a file from its start each
// time it opens. Make it before the Stage.
class ChildAtTheMicrophone {
 public:
  ChildAtTheMicrophone();
  ChildAtTheMicrophone(const ChildAtTheMicrophone&) = delete;
  ~ChildAtTheMicrophone();

  // What the child says at the next reading, after a breath, in Festival's diphone voice of a man.
  void WillSay(const std::string& text);

 private:
  TempFolder folder_;
};

}  // namespace starpath
