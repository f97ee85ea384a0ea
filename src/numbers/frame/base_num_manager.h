#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/image.h"
#include "numbers/frame/write_path.h"

namespace starpath {

// The reward scene for a draw from 1 to 99: the box for odd draws, the rocket for even ones.
std::string RewardSceneFor(int draw);

// The frame that every digit game stands on. The digit walks in and fills its teaching strokes one after
// another; the teaching fades, the game area grows and the game runs (BeginPlay, of the derived game); the
// game starts PlayNextArea when it is done, the background scrolls to the cards, and after them the digit
// walks out and the frame leaves for a reward scene through "Write_Loading".
//
// A game is a component derived from this one on the scene's manager object. It calls BaseStart(N) from
// OnStart, passes every tween text it does not know to TweenComplete, ignores touches while isTeaching or
// playNextArea, and overrides the hooks below where its story differs. Its shared tools are below them.
class BaseNumManager : public Component {
 public:
  static void Describe(Class<BaseNumManager>& c);

  static constexpr float kGuidePause = 1.5f;  // Before and after each showing of the hint.

  ObjectRef area1;  // The game area.
  ObjectRef area2;  // The cards; carries the CardManager.
  ObjectRef parts;  // The tracing segments' container, if the game has one.
  ObjectRef bg;
  ObjectRef num;  // The digit character.
  Ref<Armature> armatureNum;
  bool isTeaching = true;
  bool playNextArea = false;
  Ref<AudioSource> audioEffects;
  Ref<AudioSource> audioDub;
  PicturePtr _pic;  // The return button's picture.

  void BaseStart(int number);
  Routine PlayNextArea();
  void TweenComplete(const std::string& text);
  // The return button: straight back to the map, storing nothing.
  void ReturnMain();

  void PlayAudioEffect(const Ref<AudioSource>& source, const std::string& path, bool loop);
  void PlayAudioEffect(const std::string& path, bool loop) { PlayAudioEffect(audioEffects, path, loop); }
  void PlayAudioDub(const std::string& path, bool loop) { PlayAudioEffect(audioDub, path, loop); }
  void PlayAudioEffectAndCallback(const Ref<AudioSource>& source, const std::string& path,
                                  std::function<void()> callback);
  void PlayAudioEffectAndCallback(const std::string& path, std::function<void()> callback) {
    PlayAudioEffectAndCallback(audioEffects, path, std::move(callback));
  }
  void PlayAudioDubAndCallback(const std::string& path, std::function<void()> callback) {
    PlayAudioEffectAndCallback(audioDub, path, std::move(callback));
  }

  // ---- The hooks, in the order of the story.
  virtual void BeginPlay() {}
  virtual void numEventHandler(const std::string& type, const ArmatureEvent& event);
  virtual void PlayNextAreaExtra();
  virtual void completeMoveBg();
  virtual void ActionItemComplete(ObjectRef chooseItem);
  virtual void ActionCompleteCard();
  virtual void MoveNumToEnd();
  virtual void CompleteLevel();

  // The idle hint: ShowHint, with a pause before and after, again and again until StopGuide.
  void Guide();
  void StopGuide();

  int StudyNum() const { return studyNum; }
  int TriggerIndex() const { return triggerIndex; }
  bool IsGuiding() const { return isGuideing; }

  // Small tools for what a scene may or may not hold.
  // The object's name; nothing for none.
  static std::string_view NameOf(const ObjectRef& object);
  // The collider of an object, if it is there and has one.
  static Ref<Collider> ColliderOf(const ObjectRef& object);
  static void Switch(const Ref<Collider>& collider, bool on);
  static void SwitchCollider(const ObjectRef& object, bool on) { Switch(ColliderOf(object), on); }

 protected:
  // ---- What the games share.

  bool isGuideing = false;  // While the idle hint runs.
  virtual Routine ShowHint();
  // A hint on a segment: it fills from empty a little way, as a finger would.
  static Routine HintFill(Ref<WritePath> path, float upTo);

  // Items along a stroke, numbered from 0 by their names, which the tool reaches. A failed attempt puts
  // back every item up to the farthest reached, from it down to the first, reached or not.
  int triggerIndex = -1;
  void Reach(const ObjectRef& item, std::string_view prefix, int shift = 0);
  Routine TakeBack(float gap, std::function<void(int)> putBack);

  // The finger, in the world of the main camera, and the object of the topmost collider under it on the
  // game's layer; move paths keep theirs on another.
  static Vec3 TouchPoint();
  static ObjectRef TouchedObject(std::string_view layer = "Default");

  void OnCreate() override;

 private:
  void ShowTeaching();
  void Demonstrate();
  Routine FadeTeaching();
  Routine Guiding();

  int studyNum = 0;
  float numSpeed = 2;
  ObjectRef teachings;
  Ref<Image> imgTeaching;
  std::vector<ObjectRef> teachingList;
  int teachingIndex = 0;
  RoutineHandle guide_;
};

}  // namespace starpath
