/*
 * Plays a guide's clips, checks its sum and ends it. RemoveGuide either loads a rhyme scene or
 * hands over to CloseGuide, which revives the scene beneath before destroying the guide.
 */
#include "numbers/guides/guide_common.h"

#include "core/ui/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"

namespace starpath {

constexpr int kSubtraction = 1;

float PlayGuideAudio(AudioSource& source, const std::string& path, bool loop) {
  source.SetLoop(false);
  source.Stop();
  const AudioClipPtr clip = Assets::Load<AudioClip>("Audios/" + path);
  source.PlayClip(clip, loop);
  return clip->Length();
}

void RemoveGuide(const ObjectRef& guide) {
  if (EnglishHelper::IsKouJue) {
    Scenes::Load(EnglishHelper::GuideType == kSubtraction ? "Scene_koujue_sub" : "Scene_koujue_add");
    return;
  }
  CloseGuide(guide);
}

void CloseGuide(const ObjectRef& guide) {
  // A guide already being destroyed is left alone, so a second close does nothing.
  if (!guide || guide->IsDoomed()) return;
  GameManager::Instance().ShowBtnBack();
  for (const Ref<AudioSource>& source : SceneObject::World().GetAllBelow<AudioSource>()) {
    // The guide's own sources are skipped, since they go with it.
    if (source && !source->Object()->IsWithin(guide)) source->SetEnabled(true);
  }
  guide->Destroy();
}

bool GuideSumFits(int guideType, int num1, int num2, int most) {
  // With most at 10, 7 + 4 fails because the sum counts, while 5 - 5 fits and leaves 0.
  const bool fits = guideType == kSubtraction ? num1 >= 1 && num1 <= most && num2 >= 1 && num2 <= num1
                                              : num1 >= 1 && num2 >= 1 && num1 + num2 <= most;
  if (!fits) {
    Log::Error("A math guide cannot show {} {} {}", num1, guideType == kSubtraction ? '-' : '+', num2);
  }
  return fits;
}

}  // namespace starpath
