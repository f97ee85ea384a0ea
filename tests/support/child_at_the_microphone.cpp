/*
 * Points SDL's disk audio driver at files in a temporary folder by way of environment variables,
 * and writes speech into the microphone's file.
 */
#include "support/child_at_the_microphone.h"

#include "host/speech/word_scorer.h"
#include "support/voice.h"

namespace starpath {

ChildAtTheMicrophone::ChildAtTheMicrophone() {
  setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/true);
  setenv("SDL_DISKAUDIOFILEIN", (folder_.Path() / "microphone.raw").c_str(), true);
  setenv("SDL_DISKAUDIOFILE", (folder_.Path() / "speaker.raw").c_str(), true);
}

ChildAtTheMicrophone::~ChildAtTheMicrophone() {
  for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) unsetenv(name);
}

void ChildAtTheMicrophone::WillSay(const std::string& text) {
  // Half a second of silence comes before the speech. The file is written anew, so a later text
  // replaces the earlier one.
  std::vector<int16_t> sound(WordScorer::kSampleRate / 2, 0);
  const std::vector<int16_t> said = Voice::ReadRaw(Voice::Say({text}, folder_.Path()).front());
  sound.insert(sound.end(), said.begin(), said.end());
  Voice::WriteRaw(folder_.Path() / "microphone.raw", sound);
}

}  // namespace starpath
