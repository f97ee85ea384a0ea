#pragma once

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/image.h"
#include "english/testing/test_words.h"

namespace starpath {

// What every page of a test and of its review has: its number, the target, its player, and the message
// that tells which page is shown. A page sounds only through its active player, `AudioPlayer_1`, which it
// takes while it is shown and lets go when another page is; a routine that is cut off waits out its clips
// in silence.
class TestPage : public Component {
 public:
  static void Describe(Class<TestPage>& c);

  Ref<AudioSource> AudioPlayer;
  Ref<AudioSource> AudioPlayer_1;
  int WordIndex = 1;

  void PlayAudios(const AudioClipPtr& clip, bool loop);
  void StopAudios();

 protected:
  // Called once the target is read, before the page listens.
  virtual void Begin() {}
  // For each page that is shown, this one or another.
  virtual void PageShown(int page) = 0;

  // Plays the clip through the active player, and gives its length whether or not it is heard.
  float Say(const std::string& path);
  void TakePlayer() { AudioPlayer_1 = AudioPlayer; }
  // Stops and lets go of the active player.
  void LetGoOfPlayer();

  // The objects whose colliders lie under a press that began in this step, top first. A press that ends
  // in the same step, or that a panel over the page catches, finds none.
  std::vector<ObjectRef> PressedColliders() const;

  TestKind Kind() const { return kind_; }
  bool IsLastPage() const { return WordIndex == PagesOf(kind_); }

  std::string TargetWord;
  bool isAudioPlaying = false;
  bool isTouched = false;

 private:
  void OnStart() override;
  void OnDestroy() override;
  // A page of a view that is not shown hears nothing.
  void Heard(int page) {
    if (IsRunning()) PageShown(page);
  }

  TestKind kind_ = TestKind::Letter;
};

// Plays an animation when there is an armature to play it.
void PlayOn(const Ref<Armature>& armature, const std::string& name, int times = Armature::kStoredTimes);
float LengthOf(const Ref<Armature>& armature, const std::string& name);
Ref<Armature> ArmatureOf(const ObjectRef& object);
void SetActive(const ObjectRef& object, bool active);
void ShowPicture(const Ref<Image>& image, const std::string& path);
// Exchanges the places of two objects.
void SwapPlaces(const ObjectRef& a, const ObjectRef& b);

}  // namespace starpath
