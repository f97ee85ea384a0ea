// The part of DrawGameManager that finishes the colouring: each part of the shown figure is photographed
// from the screen, cut out with its mask and put onto its slot of the animal; then the animal lives, and
// the word is heard, shown in English and in Chinese, and remembered.
#include "core/tween/tween_util.h"
#include "drawing/colouring/camera_gestures.h"
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/one_shot_audio.h"
#include "engine/base/random.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/routine/waits.h"
#include "menu/router/english_helper.h"
#include "startup/bundles/resources_util.h"

namespace starpath {
namespace {

// Seconds of silence between one spoken line and the next.
constexpr float kPause = 0.5f;
constexpr float kFinishScale = 150, kAnimalScale = 100;
// How far along x a text's "mask" child travels while its clip is heard, for the English word and
// the Chinese line.
constexpr float kWordMove = 3.5f, kChineseMove = 5.5f;

// By the end of the word, the longer first: "elephant" before "ant", "queenbee" before "bee".
const std::vector<std::pair<std::string_view, std::string_view>> kChinese = {
    {"elephant", "大象 大象 elephant"},
    {"octopus", "章鱼 章鱼 octopus"},
    {"owl", "猫头鹰 猫头鹰 owl"},
    {"panda", "熊猫 熊猫 panda"},
    {"pig", "小猪 小猪 pig"},
    {"penguin", "企鹅 企鹅 penguin"},
    {"queenbee", "蜂后 蜂后 queen bee"},
    {"rabbit", "兔子 兔子 rabbit"},
    {"shark", "鲨鱼 鲨鱼 shark"},
    {"sheep", "绵羊 绵羊 sheep"},
    {"tiger", "老虎 老虎 tiger"},
    {"turtle", "海龟 海龟 turtle"},
    {"ant", "蚂蚁 蚂蚁 ant"},
    {"crab", "螃蟹 螃蟹 crab"},
    {"bee", "蜜蜂 蜜蜂 bee"},
    {"dinosaur", "恐龙 恐龙 dinosaur"},
    {"dolphin", "海豚 海豚 dolphin"},
    {"urchin", "海胆 海胆 urchin"},
    {"vole", "田鼠 田鼠 vole"},
    {"wolf", "小狼 小狼 wolf"},
    {"whale", "鲸鱼 鲸鱼 whale"},
    {"yak", "牦牛 牦牛 yak"},
    {"zebra", "斑马 斑马 zebra"},
};

// The parts of these stay where the figure has them.
bool PartsStayInPlace(const std::string& word) {
  // Looks for the name anywhere in the word, unlike the word tables, which match the ending only.
  return word.find("dinosaur") != std::string::npos || word.find("dolphin") != std::string::npos;
}

// Does nothing without a figure, so a scene that lacks an armature still runs through the finish
// with its sounds and texts.
void PlayOn(const Ref<Armature>& figure, const std::string& animation, int times = Armature::kStoredTimes) {
  if (figure) figure->Play(animation, times);
}

void Loop(const Ref<Armature>& figure, const std::string& animation) {
  PlayOn(figure, animation, Armature::kEndlessly);
}

void Show(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string DrawGameManager::EnglishOf(const std::string& word) {
  return word.ends_with("queenbee") ? "queen bee" : word;
}

std::optional<std::string> DrawGameManager::ChineseOf(const std::string& word) {
  // The first ending that fits wins, so a word that ends with another word of the table has to
  // stand before it.
  for (const auto& [ending, text] : kChinese) {
    if (word.ends_with(ending)) return std::string(text);
  }
  // The caller then leaves the Chinese text as it was.
  return {};
}

// Each target texel is blended from the four source texels round its place. A negative size counts
// as 0, and an empty source gives a bitmap of the asked size with nothing copied into it.
Bitmap DrawGameManager::ScaleTexture(const Bitmap& source, int width, int height) {
  Bitmap scaled(std::max(width, 0), std::max(height, 0));
  if (source.width == 0 || source.height == 0) return scaled;
  // Clamping repeats the border texels, so the neighbours x0 - 1 and x0 + 1 may be asked for
  // beyond the edge.
  const auto at = [&](int x, int y) {
    return source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
  };
  for (int y = 0; y < scaled.height; ++y) {
    for (int x = 0; x < scaled.width; ++x) {
      // From 4 texels to 8, x = 2 gives u = 2 / 8 * 4 - 0.5 = 0.5, halfway between texels 0 and 1,
      // while x = 0 gives -0.5, where both neighbours clamp to texel 0.
      const float u = static_cast<float>(x) / static_cast<float>(width) * source.width - 0.5f;
      const float v = static_cast<float>(y) / static_cast<float>(height) * source.height - 0.5f;
      // It must be floor and not a plain cast: -0.5 has to become -1 with a fraction of 0.5, as a
      // cast would give 0 and a fraction of -0.5, outside the range that mix blends in.
      const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      const float fx = u - x0, fy = v - y0;
      const auto blend = [&](auto channel) {
        const float low = glm::mix(float(channel(at(x0, y0))), float(channel(at(x0 + 1, y0))), fx);
        const float high = glm::mix(float(channel(at(x0, y0 + 1))), float(channel(at(x0 + 1, y0 + 1))), fx);
        return static_cast<uint8_t>(std::lround(glm::mix(low, high, fy)));
      };
      scaled.At(x, y) = {blend([](Texel t) { return t.r; }), blend([](Texel t) { return t.g; }),
                         blend([](Texel t) { return t.b; }), blend([](Texel t) { return t.a; })};
    }
  }
  return scaled;
}

void DrawGameManager::ReplaceSlot(const Ref<Armature>& armature, const std::string& slot,
                                  const PicturePtr& texture) {
  if (armature) armature->ReplaceSlot(slot, texture);
}

// Runs once, as finishing_ stays set. Clearing the tool makes OnFrame stop before any drawing or
// page turning, so the figure can't change while its parts are photographed.
void DrawGameManager::SavePicture() {
  if (finishing_) return;
  finishing_ = true;
  Show(MaskCanvas, true);
  ChangeCursorToArrow();
  currentTool = {};
  currentToolContent = {};
  Start(SavePicActions());
}

// An initial size of 0 or less counts as not yet known, and the view is left alone. The zoom's own
// record is set together with the camera's size so that the two agree, and the camera keeps its
// depth.
void DrawGameManager::PutTheViewBack() {
  if (!drawCamera || CameraZoom::initialOrthographicSize <= 0) return;
  CameraZoom::currentOrthographicSize = CameraZoom::initialOrthographicSize;
  drawCamera->orthographicSize = CameraZoom::initialOrthographicSize;
  const Vec3 at = drawCamera->Object()->Position();
  drawCamera->Object()->SetPosition({0, 0, at.z});
}

// Photographs one part, which the caller has left as the only one showing, and appends the picture
// to AnimalTextureList. The waits spread the work over several frames.
Routine DrawGameManager::Capture2(PicturePtr sprite, Vec2 screenPosition, int index, float scaleX,
                                  float scaleY) {
  PlayOn(Animal, fmt::format("b{}", index));
  // Turns the sprite's size into screen pixels: with a screen twice the design height, a sprite
  // 200 texels wide at scale 1.5 covers 2 * 1.5 * 200 = 600 pixels.
  const float ratio = Screen::Size().y / Screen::kDesignHeight;
  const Vec2 texels = sprite ? sprite->TexelSize() : Vec2(0);
  const Vec2 area(ratio * scaleX * texels.x, ratio * scaleY * texels.y);
  // The frame has to be drawn with this part and pose before it is read.
  co_await EndOfFrame();
  Bitmap captured;
  if (Renderer* renderer = Renderer::Current()) {
    captured = renderer->ReadFrame({screenPosition - area / 2.0f, screenPosition + area / 2.0f});
  } else {
    Log::Error("There is no screen to photograph part {} from", index);
  }
  // Back to the sprite's own size, so that texel i of the photograph lies under texel i of the
  // mask.
  captured = ScaleTexture(captured, static_cast<int>(texels.x), static_cast<int>(texels.y));
  co_await EndOfFrame();
  const std::string maskPath = fmt::format("NewDraw/{}/Sprites/animal/m{}.png", TargetWord, index);
  if (const PicturePtr mask = ResourcesUtil::Load<Picture>(maskPath)) {
    const Bitmap& cut = mask->Texels();
    // If the sizes differ, only the texels that both have are compared; the rest of the photograph
    // stays uncut.
    const size_t common = std::min(cut.texels.size(), captured.texels.size());
    for (size_t i = 0; i < common; ++i) {
      // Only a fully transparent mask texel cuts; a half transparent one leaves the photograph as
      // it is.
      if (cut.texels[i].a == 0) captured.texels[i].a = 0;
    }
  } else {
    Log::Error("There is no mask {}, so part {} goes on whole", maskPath, index);
  }
  co_await EndOfFrame();
  // Reached even when the screen or the mask is lacking, because the place in this list decides
  // which slot the picture goes to.
  AnimalTextureList.push_back(std::make_shared<Picture>(std::move(captured)));
  PlayOn(Animal, "m0");
}

// Plays a clip and returns when it has run out. A missing clip is logged and counts as 0 seconds
// long, so the sequence goes on.
Routine DrawGameManager::Say(const std::string& clip, const Ref<Text>& moving, float by) {
  const AudioClipPtr sound = ResourcesUtil::Load<AudioClip>(clip);
  if (!sound) Log::Error("There is no clip {}", clip);
  const float length = sound ? sound->Length() : 0;
  OneShotAudio::PlayOneShotClipAt(sound, {0, 0, -10}, 1);
  if (moving) {
    if (const ObjectRef mask = moving->Object()->Child("mask")) {
      // The move lasts as long as the clip, so the text's mask arrives as the voice ends.
      TweenUtil::MoveTo(mask, nullptr, mask->Position() + Vec3(by, 0, 0), length);
    }
  }
  co_await Seconds(length);
}

// The order matters: the view is reset before positions are measured, all parts are photographed
// before the figure is cleaned of its strokes, and only then do the pictures go onto the animal.
Routine DrawGameManager::SavePicActions() {
  PutTheViewBack();
  co_await EndOfFrame();
  const ObjectRef figure = CurrentShape();
  const ObjectRef parts = figure ? figure->Child("Parts") : nullptr;
  if (parts) {
    Show(figure->Child("Figure"), false);
    const ObjectRef animalObject = figure->Child("Animal");
    Animal = animalObject ? animalObject->Get<Armature>() : nullptr;
    const std::vector<ObjectRef> all = parts->Children();
    for (size_t i = 0; i < all.size(); ++i) {
      // Counted from 1, as the animations, masks and slots are: the first child of "Parts" goes
      // with m1.
      const int index = static_cast<int>(i) + 1;
      const ObjectRef& part = all[i];
      if (!PartsStayInPlace(TargetWord)) {
        PlayOn(Animal, fmt::format("m{}", index));
        if (const ObjectRef place = animalObject ? animalObject->Child(fmt::format("m{}", index)) : nullptr)
          part->SetPosition(place->Position());
      }
      // Neighbouring parts would otherwise show inside the photographed rectangle.
      for (const ObjectRef& other : all) other->SetActive(other == part);
      const Ref<SpriteRenderer> sprite = part->Get<SpriteRenderer>();
      const Ref<Camera> main = Camera::Main();
      // Measured after the part may have been moved to its place on the animal.
      const Vec2 onScreen = main ? main->ToScreen(part->Position()) : Vec2(0);
      co_await Capture2(sprite ? sprite->sprite : nullptr, onScreen, index, parts->LocalScale().x,
                        parts->LocalScale().y);
      part->SetActive(false);
    }
  }
  const ObjectRef finish = SceneObject::Find("DrawFinish");
  DrawFinishAni = finish ? finish->Get<Armature>() : nullptr;
  if (finish) finish->SetLocalScale(Vec3(kFinishScale));
  PlayOn(DrawFinishAni, "Sprite", 1);
  CleanCurrentShapeScreen();
  if (Animal) Animal->Object()->SetLocalScale(Vec3(kAnimalScale));
  for (size_t i = 0; i < AnimalTextureList.size(); ++i)
    ReplaceSlot(Animal, fmt::format("m{}", i + 1), AnimalTextureList[i]);
  // The animal appears after two thirds of the animation: one of 3 seconds is hidden after 2.
  co_await Seconds(DrawFinishAni ? DrawFinishAni->Length("Sprite") * 2 / 3 : 0);

  Show(finish, false);
  Loop(Animal, "1");
  Show(DrawBg, true);
  const std::string english = EnglishOf(TargetWord);
  if (TextEn) {
    Show(TextEn->Object(), true);
    TextEn->text = english;
  }
  const std::string great = fmt::format("NewDraw/Common/Audios/DrawGreat_{}.mp3", Random::Int(1, 3));
  if (ResourcesUtil::Load<AudioClip>(great)) {
    // From here on the animal loops "2" while a voice is heard and "1" in the pauses.
    Loop(Animal, "2");
    co_await Say(great);
    Loop(Animal, "1");
    co_await Seconds(kPause);
  } else {
    Log::Error("There is no clip {}", great);
    Loop(Animal, "1");
    co_await Seconds(kPause);
  }
  // For the word "ant" this is NewDraw/ant/Audios/ant.mp3.
  const std::string word = fmt::format("NewDraw/{0}/Audios/{0}.mp3", TargetWord);
  Loop(Animal, "2");
  co_await Say(word, TextEn, kWordMove);
  Loop(Animal, "1");
  co_await Seconds(kPause);
  if (TextEn) Show(TextEn->Object(), false);
  if (TextCn) {
    Show(TextCn->Object(), true);
    if (const auto chinese = ChineseOf(TargetWord)) TextCn->text = *chinese;
  }
  co_await Seconds(kPause);
  Loop(Animal, "2");
  co_await Say(fmt::format("NewDraw/{0}/Audios/{0}_1.mp3", TargetWord), TextCn, kChineseMove);
  Loop(Animal, "1");
  co_await Seconds(kPause);
  for (const Ref<Text>& text : {TextEn, TextCn}) {
    if (text) Show(text->Object(), false);
  }
  if (TextEn_1) {
    Show(TextEn_1->Object(), true);
    TextEn_1->text = english;
  }
  Loop(Animal, "2");
  co_await Say("NewDraw/Common/Audios/DrawRemember.mp3");
  co_await Say(word, TextEn_1, kWordMove);
  Loop(Animal, "1");
  Loop(Animal, "5");
  co_await Say("NewDraw/Common/Audios/DrawLaught.mp3");
  // Comes last, once every clip and pause has been waited for.
  EnglishHelper::CompleteDraw();
}

}  // namespace starpath
