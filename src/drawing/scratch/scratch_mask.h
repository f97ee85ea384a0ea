#pragma once

#include <span>

#include "engine/render/drawable.h"

namespace starpath {

// What tells the two kinds of mask apart.
struct ScratchKind {
  std::string_view specialItem;  // The collider whose touch sets currentIndex to 1.
  void (*complete)();            // The router's entry.
  std::string_view hint;         // A sibling that the first rub removes; empty for none.
  bool removesParent = false;    // Goes with its parent rather than alone.
};

// A scratch-off mask: a sprite over a hidden picture of a game scene, which the child rubs away.
//
// Each frame that the primary pointer is held on a collider of the drawing layer, every mask of the scene
// rubs out the square of its own texture around that point, and a band from where the finger was. A
// press that starts off the masks rubs nothing until it is lifted; leaving the masks during a drag starts
// a new band on coming back. Once no more than 1 in 2.5 of the texels still match the clean picture, the
// mask clears itself, hides, reports to the router and is destroyed, with its parent for some kinds.
//
// It takes its picture when created, and rubs in OnFrame; it may be destroyed, or its card, at any time.
// Its texture is the picture itself, shared with every other use of it, so it is rubbed in place and gets
// its clean texels back when the mask is destroyed; masks of one picture thus rub one texture, and each
// counts what the others rub. Only what a stroke changes goes to the graphics card, and the texels that
// still match are counted as they change rather than compared again.
class ScratchMask : public Component {
 public:
  static void Describe(Class<ScratchMask>& c);

  ~ScratchMask() override;

  static constexpr Color kPenColour{1, 1, 1, 0};
  static constexpr int kPenWidth = 30;  // From the middle of a square to its sides.
  static constexpr auto kDrawingLayer = "Drawing";
  static constexpr double kClearedAtOneIn = 2.5;  // Texels that still match, of all.

  Color Pen_Colour = kPenColour;
  int Pen_Width = kPenWidth;
  std::string Drawing_Layers = kDrawingLayer;
  // One picture: in this engine a sprite is its own texture.
  PicturePtr drawable_sprite, drawable_texture;
  Vec2 previous_drag_position{0};  // In texels; (0, 0) stands for none.
  std::vector<Texel> clean_colours_array;
  // While a stroke is marked: the texture's own texels, which are the working copy.
  std::span<Texel> cur_colors;
  bool mouse_was_previously_held_down = false;
  bool no_drawing_on_current_drag = false;
  int currentIndex = 0;

 protected:
  explicit ScratchMask(ScratchKind kind) : kind_(kind) {}

  ObjectRef gesture;  // The hint, for the kinds that have one.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  Vec2 PixelAt(Vec2 world) const;
  TexelArea SquareAround(Vec2 pixel) const;
  void Rub(Vec2 world);
  void MarkSquare(Vec2 centre, Texel pen);
  void MarkLine(Vec2 from, Vec2 to, Texel pen);
  void Complete();
  void Recount();
  void Leave();

  ScratchKind kind_;
  int64_t unchanged_ = 0;  // Texels that still match the clean picture.
  // Every mask over the same picture, this one included: they rub one texture, and each counts its texels.
  std::vector<ScratchMask*>* sharers_ = nullptr;
};

// Reports through the router's BeeGameAction. The first rub removes the hint "gesture" beside it, and the
// mask goes with its parent.
class DrawMask : public ScratchMask {
 public:
  using DescribedBase = ScratchMask;
  static void Describe(Class<DrawMask>& c);

  DrawMask();
};

// Reports through the router's SkySeaGameAction, and goes alone.
class SkySeaDrawMask : public ScratchMask {
 public:
  using DescribedBase = ScratchMask;
  static void Describe(Class<SkySeaDrawMask>&) {}

  SkySeaDrawMask();
};

}  // namespace starpath
