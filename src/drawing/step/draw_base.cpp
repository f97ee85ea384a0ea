/*
 * Sets up what the step drawing's parts share and runs its colour bar. DrawControl reads the word
 * and instantiates its template; a derived class then calls Init, which finds the scene's objects
 * by name, keeps null for those absent, and loads the materials and pictures of the word. Clips go
 * through Play, which times its callback by the clip's length. UIColor hands a chosen button's
 * colour to Scene1Control and moves that button out of the column.
 */
#include "drawing/step/draw_base.h"

#include "drawing/step/scene1_control.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"

namespace starpath {
namespace {

constexpr auto kMicrophoneFoodSlot = "qwqrq";

ObjectRef Found(const char* name) {
  return SceneObject::Find(name);
}

// Null when the object is missing, so callers need only one test for both the object and its
// component.
template <class T>
Ref<T> FoundWith(const char* name) {
  const ObjectRef object = Found(name);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

STARPATH_REGISTER(DrawControl);
STARPATH_REGISTER(UIColor);

void DrawControl::Describe(Class<DrawControl>& c) {
  c.Field("targetWord", &DrawControl::targetWord);
}

void DrawControl::OnCreate() {
  targetWord = StoredSettings::GetString("TargetWord", kDefaultWord);
  // The word fills both places: "narwal" gives "Draw/narwal/prefabs/narwal".
  const auto source = Base::FromPack<Template>(fmt::format("Draw/{0}/prefabs/{0}", targetWord));
  Instantiate(source);
}

void Base::Init() {
  const Ref<DrawControl> draw = FoundWith<DrawControl>("Draw");
  // The word comes first, because the paths of the food pictures further down are built from it.
  targetWord = draw ? draw->targetWord : DrawControl::kDefaultWord;
  commonPath = "Draw/Common/";
  sources = Found("Sources");
  sourceList.clear();
  if (sources) {
    for (const ObjectRef& child : sources->Children()) {
      // One entry for each child, in order, even a null one for a child without a renderer.
      // Scene1Control indexes this list by step, so skipping a child would shift all later steps.
      sourceList.push_back(child->Get<SpriteRenderer>());
      // Hidden until its step is painted, when Scene1Control::DragEnd shows it again.
      child->SetActive(false);
    }
  }
  animal = Found("animal");
  armature = animal ? animal->Get<Armature>() : nullptr;
  animalReal = Found("animalReal");
  armatureReal = animalReal ? animalReal->Get<Armature>() : nullptr;
  eraser = Found("Eraser");
  moveEraser = Found("MoveEraser");
  if (moveEraser) moveEraser->SetActive(false);
  eraserMat = std::make_shared<Material>(FromPack<Shader>(commonPath + "Shaders/Eraser"));
  eraserMat->blend = Material::Blend::Erase;  // Its shader gives how much of the paint to take away.
  clearMat = std::make_shared<Material>(FromPack<Shader>(commonPath + "Shaders/Clean"));
  paintBrushMat = FromPack<Material>(commonPath + "Materials/PaintBrush");
  legend = Found("legend");
  gesture = Found("gesture");
  legendBtn = Found("LegendBtn");
  boxPanel = Found("BoxPanel");
  drawingPlaneCanvas = FoundWith<Image>("DrawingPlaneCanvas");
  drawPanel = FoundWith<Image>("DrawPanel");
  uiColor = FoundWith<UIColor>("ColorsPanel");
  brushRawImage = FoundWith<Image>("Brush");
  brushTex = brushRawImage ? brushRawImage->sprite : nullptr;
  bg2 = Found("bg2");
  micro = Found("micro");
  progress_seek = Found("progress_seek");
  microphone_food = Found("microphone_food");
  microphone = Found("microphone");
  armatureMicrophone = microphone ? microphone->Get<Armature>() : nullptr;
  armatureMicrophoneFog = FoundWith<Armature>("microphone_fog");
  yinlang1 = Found("yinlang1");
  yinlang2 = Found("yinlang2");
  for (const ObjectRef& wave : {yinlang1, yinlang2}) {
    if (wave) wave->SetActive(false);
  }
  food = Found("food");
  if (food) {
    if (const Ref<SpriteRenderer> sprite = food->Get<SpriteRenderer>()) {
      sprite->sprite = FromPack<Picture>(fmt::format("Draw/{}/Sprites/food", targetWord));
    }
    food->SetActive(false);
  }
  if (armatureMicrophone) {
    armatureMicrophone->ReplaceSlot(
        kMicrophoneFoodSlot, FromPack<Picture>(fmt::format("Draw/{}/Sprites/replaceFood", targetWord)));
  }
}

// With the word "narwal", the path "word/tts" becomes "Draw/narwal/Audios/word/tts.mp3"; Play adds
// the ending.
void Base::PlayAudio(const Ref<AudioSource>& source, const std::string& path, Callback callback, bool loop) {
  Play(source, fmt::format("Draw/{}/Audios/{}", targetWord, path), std::move(callback), loop);
}

void Base::PlayAudio2(const Ref<AudioSource>& source, const std::string& path, Callback callback, bool loop) {
  Play(source, path, std::move(callback), loop);
}

void Base::Play(const Ref<AudioSource>& source, const std::string& file, Callback callback, bool loop) {
  const auto clip = FromPack<AudioClip>(file + ".mp3");
  if (source) {
    source->SetLoop(false);
    source->Stop();
    source->PlayClip(clip, loop);
  }
  // The wait is taken from the clip and not from the source, so the callback also comes when the
  // source is null, and after one length when the clip loops.
  if (callback) Start(AudioEffectCallback(clip->Length(), std::move(callback)));
}

// The callback is taken by value, so that it lives in the routine across the wait; a reference
// would outlast the caller's variable.
Routine Base::AudioEffectCallback(float seconds, Callback callback) {
  co_await Seconds(seconds);
  callback();
}

void Base::ReplaceSlot(const std::string& slotName, const PicturePtr& texture) const {
  if (armature) armature->ReplaceSlot(slotName, texture);
}

Ref<AudioSource> Base::SourceOf(Ref<AudioSource>& cached, const char* name) {
  // Only a found source is kept. A failed search is repeated on the next call, so an object that
  // enters the scene later is still picked up.
  if (!cached) cached = FoundWith<AudioSource>(name);
  return cached;
}

Ref<AudioSource> Base::AudioDub() {
  return SourceOf(audioDub_, "AudioDub");
}

Ref<AudioSource> Base::AudioEffects() {
  return SourceOf(audioEffect_, "AudioEffects");
}

Ref<AudioSource> Base::AudioBg() {
  return SourceOf(audioBg_, "AudioBg");
}

Ref<Scene1Control> Base::Scene1Script() {
  if (!scene1Script_) scene1Script_ = FoundWith<Scene1Control>("Main Camera");
  return scene1Script_;
}

// ---- The colour bar

void UIColor::Describe(Class<UIColor>& c) {
  c.Field("colorpickers", &UIColor::colorpickers).Field("offsetSelected", &UIColor::offsetSelected);
  c.Operation("SetCurrentColorByCircle", &UIColor::SetCurrentColorByCircle);
  c.Operation("ResetAllOffsets", &UIColor::ResetAllOffsets);
}

void UIColor::OnCreate() {
  // Buttons already in the list are kept as they are; the children are searched only when it is
  // empty.
  if (colorpickers.empty()) {
    for (const ObjectRef& child : Object()->Children()) {
      if (const Ref<Button> button = child->Get<Button>()) colorpickers.push_back(button);
    }
  }
  colorpickersRectTransform.clear();
  for (const Ref<Button>& button : colorpickers) {
    // Null buttons keep their place here too, so that both lists share one index and each button
    // its height.
    colorpickersRectTransform.push_back(button ? button->Object() : nullptr);
    if (button) button->onClick.Add(this, [this, button] { SetCurrentColor(button); });
  }
}

void UIColor::SetCurrentColor(const Ref<Button>& button) {
  if (!button) return;
  const Ref<Image> image = button->Object()->Get<Image>();
  if (const Ref<Scene1Control> control = Scene1Script())
    control->SetBrushColor(image ? image->color : Color{});
  if (!offsetSelected) return;
  // The raise is added to the present position, so the column is reset first. Otherwise a button
  // chosen twice would move out twice. The second button rests at (0, 85) and stands out at (30,
  // 90).
  ResetAllOffsets();
  button->Object()->SetAnchoredPosition(button->Object()->AnchoredPosition() + Vec2(kRaised));
}

void UIColor::SetCurrentColorByCircle(int index) {
  // The index comes from an object's name, so one outside the list is ignored.
  if (index >= 0 && index < std::ssize(colorpickers)) SetCurrentColor(colorpickers[index]);
}

void UIColor::ResetAllOffsets() {
  // Heights go down from the first button: 185, 85, -15 and so on. A null entry is skipped but
  // still takes up its room.
  for (int i = 0; i < std::ssize(colorpickersRectTransform); ++i) {
    if (const ObjectRef& place = colorpickersRectTransform[i])
      place->SetAnchoredPosition({0, kFirstY - kSpacing * i});
  }
}

}  // namespace starpath
