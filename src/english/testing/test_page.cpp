/*
 * Gives test and review pages their common life: a page reads its target, sets itself up through
 * Begin, and then receives the number of each page shown until it is destroyed. Its sound passes
 * through the active player, so a page must take the player before Say can be heard. The free
 * functions at the end accept null references and then do nothing or give zero or null.
 */
#include "english/testing/test_page.h"

#include "core/events/messenger.h"
#include "core/touch/touch_util.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/settings/stored_settings.h"
#include "english/testing/test_main.h"

namespace starpath {

void TestPage::Describe(Class<TestPage>& c) {
  c.Field("AudioPlayer", &TestPage::AudioPlayer).Field("AudioPlayer_1", &TestPage::AudioPlayer_1);
  c.Field("WordIndex", &TestPage::WordIndex);
}

void TestPage::OnStart() {
  TargetWord = StoredSettings::GetString("TargetWord", "a");
  kind_ = TestKindOf(TargetWord);
  // Begin comes before the listener is added, so PageShown never meets a page that is half set up.
  Begin();
  Messenger<int>::AddListener(TestMessages::kPageShown, this, &TestPage::Heard);
}

void TestPage::OnDestroy() {
  Messenger<int>::RemoveListener(TestMessages::kPageShown, this, &TestPage::Heard);
}

void TestPage::PlayAudios(const AudioClipPtr& clip, bool loop) {
  if (AudioPlayer_1) AudioPlayer_1->PlayClip(clip, loop);
}

void TestPage::StopAudios() {
  if (AudioPlayer_1) AudioPlayer_1->Stop();
}

float TestPage::Say(const std::string& path) {
  const AudioClipPtr clip = Assets::Load<AudioClip>(path);
  PlayAudios(clip, /*loop=*/false);
  // A clip that cannot be loaded counts as 0 seconds, so a caller that waits for its length moves
  // straight on.
  return clip ? clip->Length() : 0;
}

void TestPage::LetGoOfPlayer() {
  if (!AudioPlayer_1) return;
  // The stop must come first: once the reference is gone, StopAudios can no longer reach the
  // sound. AudioPlayer is kept, so the page can take it again.
  AudioPlayer_1->Stop();
  AudioPlayer_1 = nullptr;
}

std::vector<ObjectRef> TestPage::PressedColliders() const {
  if (!Input::Pressed() || Input::Released()) return {};
  const Vec2 point(TouchUtil::PointerPosition());
  const ObjectRef ui = Pointer::UiAt(Input::Position());
  std::vector<ObjectRef> found;
  for (const Ref<Collider>& collider : Physics::CollidersAt(point)) {
    const ObjectRef& object = collider->Object();
    Log::Info("{}", object->name);
    // An object counts if no interface element lies under the pointer, or if one of the two is
    // inside the other, such as a picture within the pressed object. An element from elsewhere in
    // the tree hides it.
    if (!ui || ui->IsWithin(object) || object->IsWithin(ui)) found.push_back(object);
  }
  return found;
}

void PlayOn(const Ref<Armature>& armature, const std::string& name, int times) {
  if (armature) armature->Play(name, times);
}

float LengthOf(const Ref<Armature>& armature, const std::string& name) {
  return armature ? armature->Length(name) : 0;
}

Ref<Armature> ArmatureOf(const ObjectRef& object) {
  return object ? object->Get<Armature>() : nullptr;
}

void SetActive(const ObjectRef& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowPicture(const Ref<Image>& image, const std::string& path) {
  if (image) image->sprite = Assets::Load<Picture>(path);
}

void SwapPlaces(const ObjectRef& a, const ObjectRef& b) {
  if (!a || !b) return;
  // These are local positions, so the two trade places on screen only when they share a parent.
  const Vec3 place = a->LocalPosition();
  a->SetLocalPosition(b->LocalPosition());
  b->SetLocalPosition(place);
}

}  // namespace starpath
