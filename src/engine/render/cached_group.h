#pragma once

#include <list>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace starpath {

class RenderTexture;

// A group whose children are drawn from a picture of them, a page, that is painted again only when what it
// holds changes, rather than every frame: for many things that seldom change, such as the strokes of a
// drawing. Each camera that draws it on the screen has its own page, as large as the screen, which is
// painted afresh when the camera moves, turns or zooms (by more than a hundredth of a pixel anywhere), or
// when a drawable joins or leaves what the page holds or its object's tint changes; a drawable added after
// all that the page holds is only painted onto it. The children from `liveFrom` on are drawn every frame,
// over the page: those that still change. Like a camera's target, a page has no masks; nothing on the
// group's own object may clip. Without a renderer, as in a painting for a test, everything is drawn every
// frame.
class CachedGroup : public DrawGroup {
 public:
  static void Describe(Class<CachedGroup>& c);

  // The first of the children that are drawn every frame; all are kept on the page when it is unset.
  ObjectRef liveFrom;

  // How often a page was painted from scratch, and how often drawables were only added onto one.
  int Repaintings() const { return repaintings_; }
  int Additions() const { return additions_; }

  // For the painting of the scene.
  struct Kept {
    Ref<Drawable> drawable;  // None for the end of a clip.
    Color tint;
    Affine warp;
    bool operator==(const Kept&) const = default;
  };
  struct Page {
    Ref<const Camera> camera;
    std::shared_ptr<RenderTexture> texture;
    Affine view;  // The camera's, from the world to the screen, when it was painted from scratch.
    Rect area;
    Rect painted;            // Where it holds anything, in whole pixels of the screen.
    std::vector<Kept> kept;  // What it holds, in the order of painting.
    bool stale = true;
  };
  // The camera's page, a new one the first time.
  Page& PageFor(const Camera& camera);
  void CountPainting(bool fromScratch) { ++(fromScratch ? repaintings_ : additions_); }

 private:
  // Lets go of the pages while it is not seen.
  void OnDisable() override { pages_.clear(); }

  std::list<Page> pages_;  // Each stays where it is while the others come and go.
  int repaintings_ = 0;
  int additions_ = 0;
};

}  // namespace starpath
