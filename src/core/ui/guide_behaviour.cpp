/*
 * Replaces the running scene's sound and back button with a math guide when its button is tapped.
 * The order matters: the scene's audio sources are listed before the guide exists, and they are
 * switched off only once it has been made.
 */
#include "core/ui/guide_behaviour.h"

#include "core/ui/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

// The second guide can only add.
std::string ChooseGuide() {
  // A GuideType other than 0 gives mathguide1; with 0, the number is drawn at random.
  const int number = EnglishHelper::GuideType != 0 ? 1 : Random::Int(1, 2);
  return "Prefabs/guide/mathguide" + std::to_string(number);
}

}  // namespace

STARPATH_REGISTER(GuideBehaviour);

void GuideBehaviour::Describe(Class<GuideBehaviour>& c) {
  c.Operation("OnClickShowGuide", &GuideBehaviour::OnClickShowGuide);
}

void GuideBehaviour::OnClickShowGuide() {
  HideGuide();
  Audio::StopOneShots();
  // Taken after the guide was made, this list could include the guide's own sources and silence
  // them too.
  const auto sourcesOfScene = SceneObject::World().GetAllBelow<AudioSource>();

  // Without a guide, nothing would bring the sound and the back button back.
  const ObjectRef guide = Instantiate(ChooseGuide());
  if (!guide) return;
  GameManager::Instance().HideBtnBack();
  for (const Ref<AudioSource>& source : sourcesOfScene) {
    // Sources that are not running stay enabled.
    if (source && source->IsRunning()) source->SetEnabled(false);
  }
  if (const Ref<Camera> camera = Camera::Main()) guide->SetPosition({Vec2(camera->Object()->Position()), 0});
}

}  // namespace starpath
