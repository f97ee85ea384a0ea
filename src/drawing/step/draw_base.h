#pragma once

#include "drawing/step/step_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/paint/material.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "startup/bundles/resources_util.h"

namespace starpath {

class Scene1Control;
class UIColor;

// On the scene object "Draw": reads the level's word and puts the word's drawing template into the scene.
class DrawControl : public Component {
 public:
  static void Describe(Class<DrawControl>& c);

  static constexpr auto kDefaultWord = "narwal";

  std::string targetWord;

 private:
  void OnCreate() override;
};

// What the step drawing's controller and its colour bar share: the scene's objects by name, the common
// materials, and the clips of the level's pack. It describes nothing of its own, so that the registry does
// not take its name, which level scripts may well give a class of theirs.
class Base : public Component {
 public:
  // From the level's pack, or else built in.
  template <class T>
  static std::shared_ptr<T> FromPack(const std::string& path) {
    if (auto asset = ResourcesUtil::Load<T>(path)) return asset;
    return Assets::Load<T>(path);
  }

 protected:
  // Finds the objects and loads what the word needs. The DrawControl must have read the word.
  void Init();

  using Callback = std::function<void()>;
  // A clip of the word, below "Draw/<word>/Audios/", or one by its whole path; the callback comes when it
  // has played once, whatever happens to the source meanwhile.
  void PlayAudio(const Ref<AudioSource>& source, const std::string& path, Callback callback = {},
                 bool loop = false);
  void PlayAudio2(const Ref<AudioSource>& source, const std::string& path, Callback callback = {},
                  bool loop = false);
  // The slot of the animal shows the picture.
  void ReplaceSlot(const std::string& slotName, const PicturePtr& texture) const;
  Routine AudioEffectCallback(float seconds, Callback callback);

  Ref<AudioSource> AudioDub();
  Ref<AudioSource> AudioEffects();
  Ref<AudioSource> AudioBg();
  Ref<Scene1Control> Scene1Script();

  std::string targetWord;
  std::string commonPath;
  ObjectRef sources;
  std::vector<Ref<SpriteRenderer>> sourceList;
  ObjectRef animal, animalReal;
  Ref<Armature> armature, armatureReal;
  ObjectRef eraser, moveEraser;
  MaterialPtr eraserMat, paintBrushMat, clearMat;
  ObjectRef legend, gesture, legendBtn, boxPanel;
  Ref<Image> drawingPlaneCanvas, drawPanel;
  Ref<UIColor> uiColor;
  Ref<Image> brushRawImage;
  PicturePtr brushTex;
  ObjectRef bg2, micro, progress_seek, microphone_food, microphone, food;
  Ref<Armature> armatureMicrophone, armatureMicrophoneFog;
  ObjectRef yinlang1, yinlang2;

 private:
  void Play(const Ref<AudioSource>& source, const std::string& file, Callback callback, bool loop);
  Ref<AudioSource> SourceOf(Ref<AudioSource>& cached, const char* name);

  Ref<AudioSource> audioDub_, audioBg_, audioEffect_;
  Ref<Scene1Control> scene1Script_;
};

// The colour bar: a column of buttons, each of which gives the brush its colour and stands out when chosen.
class UIColor : public Base {
 public:
  using DescribedBase = Component;
  static void Describe(Class<UIColor>& c);

  static constexpr Vec2 kRaised{30, 5};
  static constexpr float kFirstY = 185;
  static constexpr float kSpacing = 100;

  std::vector<Ref<Button>> colorpickers;
  bool offsetSelected = true;

  void SetCurrentColor(const Ref<Button>& button);
  void SetCurrentColorByCircle(int index);
  void ResetAllOffsets();

 private:
  void OnCreate() override;

  std::vector<ObjectRef> colorpickersRectTransform;
};

}  // namespace starpath
