#include "engine/render/draw_order.h"

#include <algorithm>
#include <deque>

#include "engine/paint/render_texture.h"
#include "engine/render/cached_group.h"
#include "engine/render/camera.h"

namespace starpath {
namespace {

// What an object hands down to all that is drawn on and below it.
struct Look {
  Color tint;
  Affine warp;  // Of the world, by accents.

  void Add(const SceneObject& object) {
    tint = tint * object.accent.tint;
    tint.a *= object.opacity;
    if (object.accent.scale == Vec2(1)) return;
    const Vec2 middle = object.ToWorld({object.LocalRect().Center(), 0});
    warp = warp * Affine::Of(middle, 0, object.accent.scale) * Affine::Of(-middle);
  }
};

struct Step {
  Drawable* drawable;  // Null for the end of a clip.
  Look look;
};

// What takes one place in the sorting order: a group, or a drawable outside any.
struct Item {
  const SceneObject* object;
  int order;
  float z;
  bool overlay;
  std::vector<Step> steps;
  CachedGroup* cache = nullptr;
  size_t kept = 0;  // Of a cached group: how many of the first steps are kept on its pages.
};

// The scene's cameras and items, each in the order of drawing.
class Plan {
 public:
  // For the painting, what lies on and below a wholly transparent object is left out; such an object may
  // still catch the pointer.
  explicit Plan(bool painting) : painting_(painting) {
    Collect(SceneObject::World(), {}, nullptr);
    std::ranges::stable_sort(cameras_, {}, &Camera::depth);
    for (const Item& item : items_) sorted_.push_back(&item);
    std::ranges::stable_sort(sorted_, {}, [](const Item* item) { return std::pair(item->order, -item->z); });
  }

  Color Background() const { return cameras_.empty() ? Color{0, 0, 0} : cameras_.front()->background; }

  // Calls `visit` with each item, and the transform from its world to the screen; `around` with each camera
  // that draws on the screen, and a function that visits what it sees.
  template <class Visit, class Around>
  void ForEachItem(Visit visit, Around around) const {
    for (const Camera* camera : cameras_) {
      if (!camera->targetTexture) around(*camera, [&] { ForEachSeenBy(*camera, visit); });
    }
    for (const Item* item : sorted_) {
      if (item->overlay) visit(*item, Affine());
    }
  }
  template <class Visit>
  void ForEachItem(Visit visit) const {
    ForEachItem(visit, [](const Camera&, const auto& each) { each(); });
  }

  template <class Visit>
  void ForEachSeenBy(const Camera& camera, Visit visit) const {
    const Affine view = camera.WorldToScreen();
    for (const Item* item : sorted_) {
      if (!item->overlay && camera.Sees(*item->object)) visit(*item, view);
    }
  }

  std::vector<const Camera*> Targeted(bool targeted = true) const {
    std::vector<const Camera*> chosen;
    for (const Camera* camera : cameras_) {
      if (static_cast<bool>(camera->targetTexture) == targeted) chosen.push_back(camera);
    }
    return chosen;
  }

  std::vector<const Item*> Cached() const {
    std::vector<const Item*> cached;
    for (const Item* item : sorted_) {
      if (item->cache && !item->overlay) cached.push_back(item);
    }
    return cached;
  }

 private:
  void Collect(const SceneObject& object, Look look, Item* group) {
    if (painting_ && object.opacity <= 0) return;
    look.Add(object);
    if (const Ref<DrawGroup> own = object.Get<DrawGroup>(); own && own->IsRunning()) {
      group = &NewItem(object, own->sortingOrder, group ? group->overlay : own->IsOverlay());
      group->cache = dynamic_cast<CachedGroup*>(own.Get());
    }
    int clips = 0;
    for (const auto& component : object.OwnedComponents()) {
      if (!component->IsRunning()) continue;
      if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
        if (!group && drawable->ClipsChildren()) continue;
        (group ? *group : NewItem(object, drawable->sortingOrder, false)).steps.push_back({drawable, look});
        clips += drawable->ClipsChildren();
      } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
        cameras_.push_back(camera);
      }
    }
    const bool cached = group && group->cache && group->object == &object;
    bool live = false;  // From the cached group's first live child on.
    for (const auto& child : object.OwnedChildren()) {
      if (cached && !live && child.get() == group->cache->liveFrom.Get()) {
        live = true;
        group->kept = group->steps.size();
      }
      if (child->IsActive()) Collect(*child, look, group);
    }
    if (cached && !live) group->kept = group->steps.size();
    if (cached && clips > 0) group->kept = 0;  // A clip of its own would end on the screen alone.
    while (clips-- > 0) group->steps.push_back({});
  }

  Item& NewItem(const SceneObject& object, int order, bool overlay) {
    return items_.emplace_back(Item{&object, order, overlay ? 0 : object.Position().z, overlay, {}});
  }

  bool painting_;
  std::vector<const Camera*> cameras_;
  std::deque<Item> items_;
  std::vector<const Item*> sorted_;
};

Affine ToScreen(const Drawable& drawable, const Affine& view) {
  return view * Affine::Flatten(drawable.Object()->WorldMatrix());
}

bool Covers(const Drawable& drawable, const Affine& view, Vec2 screenPoint) {
  const Affine toScreen = ToScreen(drawable, view);
  return toScreen.Determinant() != 0 && drawable.Contains(toScreen.Inverse()(screenPoint));
}

void PaintSteps(Painter& painter, std::span<const Step> steps, const Affine& view) {
  for (const auto& [drawable, look] : steps) {
    if (!drawable) {
      painter.Pop();
      continue;
    }
    painter.SetTransform(ToScreen(*drawable, view * look.warp));
    painter.SetTint(look.tint);
    drawable->Draw(painter);
  }
}

void PaintItem(Painter& painter, const Item& item, const Affine& view) {
  PaintSteps(painter, item.steps, view);
}

// Confines the painting to the camera's area, unless it has the whole screen; returns whether it did.
bool ConfineTo(Painter& painter, const Camera& camera) {
  if (camera.viewport == Rect{{0, 0}, {1, 1}}) return false;
  painter.SetTransform(Affine());
  painter.PushClip(camera.Area());
  return true;
}

using PaintTargetFunction = std::function<void(const PaintTarget&, Painter&)>;

// Whether each point of the area that one view shows lies within a hundredth of a pixel of where the other
// shows it. A camera that eases towards its place may go on moving by less than that for ever.
bool SameView(const Affine& painted, const Affine& now, const Rect& area) {
  constexpr float kStill = 0.01f;
  if (painted == now) return true;
  if (painted.Determinant() == 0 || now.Determinant() == 0) return false;
  const Affine drift = painted * now.Inverse();
  for (const Vec2& corner :
       {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    if (glm::distance(drift(corner), corner) > kStill) return false;
  }
  return true;
}

// What the corners cover besides what was covered before, in whole pixels of the area, so that a page's
// texels lie on the screen's.
Rect Covered(std::span<const Painter::Vertex> corners, const Rect& before, const Rect& area) {
  std::optional<Rect> covered;
  if (!before.Empty()) covered = before;
  for (const Painter::Vertex& corner : corners) {
    const Vec2 at = corner.position;
    covered = covered ? Rect{glm::min(covered->min, at), glm::max(covered->max, at)} : Rect{at, at};
  }
  return covered ? Rect{glm::floor(covered->min), glm::ceil(covered->max)}.Intersection(area) : Rect{};
}

// Brings the camera's page of a cached group up to date with what the group keeps: painted from scratch
// when anything else changed, or else with only what was added after all that the page holds.
const CachedGroup::Page& PaintPage(Painter& painter, const Item& item, const Camera& camera,
                                   const PaintTargetFunction& paintTarget) {
  CachedGroup& cache = *item.cache;
  CachedGroup::Page& page = cache.PageFor(camera);
  const glm::ivec2 size = glm::round(Screen::Size());
  if (!page.texture || page.texture->Width() != size.x || page.texture->Height() != size.y) {
    page.texture = std::make_shared<RenderTexture>(size.x, size.y);
    page.stale = true;
  }
  const std::span<const Step> keeps = std::span(item.steps).first(item.kept);
  std::vector<CachedGroup::Kept> kept;
  kept.reserve(keeps.size());
  for (const auto& [drawable, look] : keeps) kept.push_back({drawable, look.tint, look.warp});
  const Affine view = camera.WorldToScreen();
  const Rect area = camera.Area();
  const bool fromScratch = page.stale || page.area != area || !SameView(page.view, view, area) ||
                           page.kept.size() > kept.size() ||
                           !std::equal(page.kept.begin(), page.kept.end(), kept.begin());
  const size_t first = fromScratch ? 0 : page.kept.size();
  if (!fromScratch && first == kept.size()) return page;

  painter.Begin(Vec2(size));
  const bool confined = ConfineTo(painter, camera);
  PaintSteps(painter, keeps.subspan(first), view);
  if (confined) painter.Pop();
  page.painted = Covered(painter.Vertices(), fromScratch ? Rect{} : page.painted, area);
  paintTarget({*page.texture, fromScratch ? std::optional(Color{0, 0, 0, 0}) : std::nullopt}, painter);
  cache.CountPainting(fromScratch);
  if (fromScratch) {
    page.view = view;  // What is added later is painted in a view that is the same as this one.
    page.area = area;
  }
  page.kept = std::move(kept);
  page.stale = false;
  return page;
}

// The page where it holds anything, and what is live over it.
void PaintFromPage(Painter& painter, const Item& item, const Affine& view, const CachedGroup::Page& page) {
  const Vec2 size(page.texture->Width(), page.texture->Height());
  painter.SetTransform(Affine());
  painter.SetTint({});
  const Rect& painted = page.painted;
  if (!painted.Empty())
    painter.Quad(page.texture->Picture(), painted, {}, {painted.min / size, painted.max / size});
  PaintSteps(painter, std::span(item.steps).subspan(item.kept), view);
}

}  // namespace

Color PaintScene(Painter& painter, const PaintTargetFunction& paintTarget) {
  const Plan plan(/*painting=*/true);
  struct ReadyPage {
    const Item* item;
    const Camera* camera;
    const CachedGroup::Page* page;
  };
  std::vector<ReadyPage> pages;
  if (paintTarget) {
    for (const Camera* camera : plan.Targeted()) {
      painter.Begin(Vec2(camera->targetTexture->Width(), camera->targetTexture->Height()));
      plan.ForEachSeenBy(*camera,
                         [&](const Item& item, const Affine& view) { PaintItem(painter, item, view); });
      paintTarget({*camera->targetTexture, camera->background}, painter);
    }
    const std::vector<const Item*> cached = plan.Cached();
    for (const Camera* camera : cached.empty() ? std::vector<const Camera*>() : plan.Targeted(false)) {
      for (const Item* item : cached) {
        if (camera->Sees(*item->object))
          pages.push_back({item, camera, &PaintPage(painter, *item, *camera, paintTarget)});
      }
    }
  }
  painter.Begin(Screen::Size());
  const Camera* seeing = nullptr;
  const auto paint = [&](const Item& item, const Affine& view) {
    if (item.cache) {
      for (const ReadyPage& ready : pages) {
        if (ready.item == &item && ready.camera == seeing)
          return PaintFromPage(painter, item, view, *ready.page);
      }
    }
    PaintItem(painter, item, view);
  };
  plan.ForEachItem(paint, [&](const Camera& camera, const auto& each) {
    seeing = &camera;
    const bool confined = ConfineTo(painter, camera);
    each();
    if (confined) painter.Pop();
    seeing = nullptr;
  });
  return plan.Background();
}

Ref<Drawable> CatcherAt(Vec2 screenPoint) {
  Drawable* topmost = nullptr;
  const auto within = [&](const Camera& camera, const auto& each) {
    if (camera.Area().Contains(screenPoint)) each();
  };
  Plan(/*painting=*/false)
      .ForEachItem(
          [&](const Item& item, const Affine& view) {
            std::vector<bool> insideClips{true};
            for (const auto& [drawable, look] : item.steps) {
              if (!drawable) {
                insideClips.pop_back();
              } else if (drawable->catchesPointer || drawable->ClipsChildren()) {
                const bool covered = insideClips.back() && Covers(*drawable, view, screenPoint);
                if (covered && drawable->catchesPointer) topmost = drawable;
                if (drawable->ClipsChildren()) insideClips.push_back(covered);
              }
            }
          },
          within);
  return topmost;
}

Affine WorldToScreen(const SceneObject& object) {
  // The outermost group decides what kind its items are; the innermost, which cameras see them.
  const SceneObject* item = nullptr;
  bool overlay = false;
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    if (const Ref<DrawGroup> group = above->Get<DrawGroup>()) {
      overlay = group->IsOverlay();
      if (!item) item = above;
    }
  }
  if (overlay) return {};

  const SceneObject& seen = item ? *item : object;
  if (const Ref<Camera> main = Camera::Main(); main && main->Sees(seen)) return main->WorldToScreen();
  for (const Ref<Camera>& camera : SceneObject::World().GetAllBelow<Camera>()) {
    if (camera->IsRunning() && camera->Sees(seen)) return camera->WorldToScreen();
  }
  return {};
}

}  // namespace starpath
