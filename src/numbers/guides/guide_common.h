#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace starpath {

// What every math guide shares: a guide is a template laid over the running scene by the math-guide
// button, which silenced the scene and hid the back button. Closing gives both back, unless the level
// asked for a rhyme scene to follow.

// The clip "Audios/" + path on the source, from its start; its length in seconds.
float PlayGuideAudio(AudioSource& source, const std::string& path, bool loop = false);

// Ends the guide: the rhyme scene of the sum when the level asked for one, else CloseGuide.
void RemoveGuide(const ObjectRef& guide);
// Gives the scene its sound and back button again, and destroys the guide.
void CloseGuide(const ObjectRef& guide);

// Whether the sum suits a guide that shows up to `most` things; one that does not is logged.
bool GuideSumFits(int guideType, int num1, int num2, int most);

}  // namespace starpath
