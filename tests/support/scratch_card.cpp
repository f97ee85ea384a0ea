#include "support/scratch_card.h"

#include <cmath>

#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

constexpr float kRow = 50;     // Screen pixels between the rows of a rub, less than a square of the mask.
constexpr float kMargin = 20;  // Pixels inside the card's edges where a row turns.

// From the sprite's texels to the screen.
struct Placing {
  Affine toScreen;
  Vec2 texels;
  float density;

  explicit Placing(const SceneObject& object)
      : toScreen(LocalToScreen(object)),
        texels(object.Get<SpriteRenderer>()->sprite->TexelSize()),
        density(object.Get<SpriteRenderer>()->sprite->Layout().density) {}

  // The sprite is centred on its object.
  Vec2 At(Vec2 texel) const { return toScreen((texel - texels / 2.0f) / density / Screen::kPixelsPerUnit); }
};

bool Gone(std::string_view path) {
  const ObjectRef card = SceneObject::Find(path);
  return !card || !card->IsActive();
}

}  // namespace

void RubAway(Player& player, Stage& stage, std::string_view path, int passes) {
  const Placing placing(*Named(path));
  const Vec2 low = placing.At({0, 0}) + kMargin, high = placing.At(placing.texels) - kMargin;
  for (int pass = 0; pass < passes; ++pass) {
    player.Press(player.Aim(Named(path)));
    bool rightwards = true;
    for (float y = high.y; y >= low.y && !Gone(path); y -= kRow, rightwards = !rightwards) {
      player.MoveTo({rightwards ? low.x : high.x, y}, 0.1f);
      player.MoveTo({rightwards ? high.x : low.x, y}, 0.4f);
    }
    player.Lift();
    if (Gone(path)) {
      stage.Step();
      return;
    }
  }
  throw std::runtime_error("The card '" + std::string(path) + "' is still there");
}

float ShareSeen(Stage& stage, std::string_view path) {
  constexpr int kStride = 5, kNear = 24, kPale = 200;
  const ObjectRef object = Named(path);
  const Placing placing(*object);
  const Bitmap& texels = object->Get<SpriteRenderer>()->sprite->Texels();
  const Bitmap frame = stage.Look();
  const auto near = [&](const Texel& a, const Texel& b) {
    return std::abs(a.r - b.r) <= kNear && std::abs(a.g - b.g) <= kNear && std::abs(a.b - b.b) <= kNear;
  };
  // Texels this far around, which a screen pixel and a half spans, must be of the same colour: the frame
  // blends what lies at an edge.
  const int reach = static_cast<int>(std::ceil(1.5f * placing.density));
  const auto flat = [&](int x, int y) {
    const Texel& middle = texels.At(x, y);
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const Texel& other = texels.At(x + dx, y + dy);
        if (other.a < 255 || !near(other, middle)) return false;
      }
    }
    return true;
  };
  int tried = 0, seen = 0;
  for (int y = reach; y + reach < texels.height; y += kStride) {
    for (int x = reach; x + reach < texels.width; x += kStride) {
      const Texel texel = texels.At(x, y);
      // Rims are white, as is much else around.
      if (std::min({texel.r, texel.g, texel.b}) > kPale || !flat(x, y)) continue;
      const glm::ivec2 point(glm::round(placing.At({x + 0.5f, y + 0.5f})));
      if (point.x < 0 || point.y < 0 || point.x >= frame.width || point.y >= frame.height) continue;
      ++tried;
      seen += near(frame.At(point.x, point.y), texel);
    }
  }
  if (tried == 0)
    throw std::runtime_error("'" + std::string(path) + "' has no coloured texels on the screen");
  return static_cast<float>(seen) / static_cast<float>(tried);
}

}  // namespace starpath
