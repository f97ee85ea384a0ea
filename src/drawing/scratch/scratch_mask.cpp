#include "drawing/scratch/scratch_mask.h"

#include <cmath>
#include <map>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

// By picture, the masks that rub it.
std::map<const Picture*, std::vector<ScratchMask*>>& SharersOfPictures() {
  static std::map<const Picture*, std::vector<ScratchMask*>> sharers;
  return sharers;
}

uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Texel TexelOf(Color colour) {
  return {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
}

}  // namespace

STARPATH_REGISTER(DrawMask);
STARPATH_REGISTER(SkySeaDrawMask);

void ScratchMask::Describe(Class<ScratchMask>& c) {
  using Self = ScratchMask;
  c.Field("Pen_Colour", &Self::Pen_Colour).Field("Pen_Width", &Self::Pen_Width);
  c.Field("Drawing_Layers", &Self::Drawing_Layers);
  c.Field("drawable_sprite", &Self::drawable_sprite).Field("drawable_texture", &Self::drawable_texture);
  c.Field("previous_drag_position", &Self::previous_drag_position);
  c.Field("mouse_was_previously_held_down", &Self::mouse_was_previously_held_down);
  c.Field("no_drawing_on_current_drag", &Self::no_drawing_on_current_drag);
  c.Field("currentIndex", &Self::currentIndex);
}

void DrawMask::Describe(Class<DrawMask>& c) {
  c.Field("gesture", &DrawMask::gesture);
}

DrawMask::DrawMask()
    : ScratchMask({.specialItem = "koushui",
                   .complete = &EnglishHelper::BeeGameAction,
                   .hint = "gesture",
                   .removesParent = true}) {}

SkySeaDrawMask::SkySeaDrawMask()
    : ScratchMask({.specialItem = "iconink", .complete = &EnglishHelper::SkySeaGameAction}) {}

ScratchMask::~ScratchMask() {
  Leave();
}

void ScratchMask::OnCreate() {
  Pen_Colour = kPenColour;
  Pen_Width = kPenWidth;
  Drawing_Layers = kDrawingLayer;
  mouse_was_previously_held_down = no_drawing_on_current_drag = false;
  const Ref<SpriteRenderer> renderer = Object()->Get<SpriteRenderer>();
  drawable_sprite = drawable_texture = renderer ? renderer->sprite : nullptr;
  if (!drawable_texture) {
    Log::Error("The scratch-off mask '{}' has no picture to rub", Object()->name);
  } else {
    clean_colours_array = drawable_texture->Texels().texels;
    unchanged_ = static_cast<int64_t>(clean_colours_array.size());
    sharers_ = &SharersOfPictures()[drawable_texture.get()];
    sharers_->push_back(this);
  }
  const ObjectRef parent = Object()->Parent();
  if (!kind_.hint.empty() && parent) gesture = parent->Child(kind_.hint);
}

void ScratchMask::OnFrame() {
  const bool held = Input::Held();
  if (!held) {
    previous_drag_position = {};
    no_drawing_on_current_drag = false;
  } else if (!no_drawing_on_current_drag) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 point = camera ? Vec2(camera->ToWorld(Input::Position())) : Input::Position();
    if (const Ref<Collider> touched = Physics::ColliderAt(point, Drawing_Layers)) {
      const bool special = touched->Object()->name == kind_.specialItem;
      if (gesture) gesture->Destroy();
      Rub(point);
      if (special) currentIndex = 1;
    } else {
      previous_drag_position = {};
      // A press that begins off the masks rubs nothing until it is lifted.
      if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
    }
  }
  mouse_was_previously_held_down = held;
}

// The texel for a point of the world, the sprite taken to be centred on its object. The inverse transform
// takes the object's scale out and the factor puts it back, so only at a scale of 1 is the texel the one
// under the finger: a mask takes its size from its picture.
Vec2 ScratchMask::PixelAt(Vec2 world) const {
  const Vec3 local = Object()->ToLocal(Vec3(world, 0));
  const Vec2 texels = drawable_sprite->TexelSize();
  const float boundsWidth = drawable_sprite->Bounds().Size().x / Screen::kPixelsPerUnit;
  const float factor = texels.x / boundsWidth * Object()->LocalScale().x;
  // Halves go to the even neighbour.
  return {std::nearbyint(texels.x / 2 + local.x * factor), std::nearbyint(texels.y / 2 + local.y * factor)};
}

TexelArea ScratchMask::SquareAround(Vec2 pixel) const {
  const int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
  return {x - Pen_Width, y - Pen_Width, 2 * Pen_Width + 1, 2 * Pen_Width + 1};
}

void ScratchMask::Rub(Vec2 world) {
  if (clean_colours_array.empty()) return;
  const Vec2 pixel = PixelAt(world);
  const bool newBand = previous_drag_position == Vec2(0);
  const Vec2 from = newBand ? pixel : previous_drag_position;
  // A band lies within the squares at its ends, since every square along it is between them.
  const Vec2 size = drawable_texture->TexelSize();
  const TexelArea area = SquareAround(from)
                             .Joined(SquareAround(pixel))
                             .Within(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!area.Empty()) {
    cur_colors = drawable_texture->EditTexels(area).texels;
    const Texel pen = TexelOf(Pen_Colour);
    if (newBand) {
      MarkSquare(pixel, pen);
    } else {
      MarkLine(from, pixel, pen);
    }
    cur_colors = {};
  }
  previous_drag_position = pixel;
  if (static_cast<double>(unchanged_) <= static_cast<double>(clean_colours_array.size()) / kClearedAtOneIn)
    Complete();
}

// Texels have eight bits a channel, so a texel matches its clean one exactly or differs by a step.
void ScratchMask::MarkSquare(Vec2 centre, Texel pen) {
  const int width = static_cast<int>(drawable_texture->TexelSize().x);
  const auto count = static_cast<int64_t>(cur_colors.size());
  const TexelArea square = SquareAround(centre);
  const int left = std::max(square.x, 0), right = std::min(square.x + square.width, width);
  // Row by row, which marks the same texels as column by column, and is kinder to the cache.
  for (int j = square.y; j < square.y + square.height; ++j) {
    for (int i = left; i < right; ++i) {
      const int64_t index = i + static_cast<int64_t>(j) * width;
      if (index < 0 || index >= count) continue;
      Texel& texel = cur_colors[index];
      if (texel == pen) continue;
      for (ScratchMask* mask : *sharers_) {
        const Texel clean = mask->clean_colours_array[index];
        mask->unchanged_ += static_cast<int>(pen == clean) - static_cast<int>(texel == clean);
      }
      texel = pen;
    }
  }
}

void ScratchMask::MarkLine(Vec2 from, Vec2 to, Texel pen) {
  const float distance = glm::distance(from, to);
  if (distance == 0) return MarkSquare(to, pen);
  for (int step = 0;; ++step) {
    const float t = static_cast<float>(step) / distance;
    if (t > 1) break;
    MarkSquare(glm::mix(from, to, t), pen);
  }
}

void ScratchMask::Complete() {
  std::ranges::fill(drawable_texture->EditTexels().texels, TexelOf(Pen_Colour));
  for (ScratchMask* mask : *sharers_) mask->Recount();
  Object()->SetActive(false);
  kind_.complete();
  const ObjectRef parent = Object()->Parent();
  (kind_.removesParent && parent ? parent : Object())->Destroy();
}

void ScratchMask::Recount() {
  const std::vector<Texel>& texels = drawable_texture->Texels().texels;
  unchanged_ = 0;
  for (size_t i = 0; i < texels.size(); ++i) unchanged_ += texels[i] == clean_colours_array[i];
}

// The picture is whole again for the next scene that shows it.
void ScratchMask::OnDestroy() {
  Leave();
  if (!drawable_texture || clean_colours_array.empty()) return;
  if (drawable_texture->Texels().texels == clean_colours_array) return;
  drawable_texture->EditTexels().texels = clean_colours_array;
  const auto sharers = SharersOfPictures().find(drawable_texture.get());
  if (sharers == SharersOfPictures().end()) return;
  for (ScratchMask* mask : sharers->second) mask->Recount();
}

void ScratchMask::Leave() {
  if (!sharers_) return;
  std::erase(*sharers_, this);
  if (sharers_->empty()) SharersOfPictures().erase(drawable_texture.get());
  sharers_ = nullptr;
}

}  // namespace starpath
