#include "engine/render/draw_order.h"

#include <algorithm>
#include <deque>

#include "engine/paint/render_texture.h"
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

  std::vector<const Camera*> Targeted() const {
    std::vector<const Camera*> targeted;
    for (const Camera* camera : cameras_) {
      if (camera->targetTexture) targeted.push_back(camera);
    }
    return targeted;
  }

 private:
  void Collect(const SceneObject& object, Look look, Item* group) {
    if (painting_ && object.opacity <= 0) return;
    look.Add(object);
    if (const Ref<DrawGroup> own = object.Get<DrawGroup>(); own && own->IsRunning()) {
      group = &NewItem(object, own->sortingOrder, group ? group->overlay : own->IsOverlay());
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
    for (const auto& child : object.OwnedChildren()) {
      if (child->IsActive()) Collect(*child, look, group);
    }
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

void PaintItem(Painter& painter, const Item& item, const Affine& view) {
  for (const auto& [drawable, look] : item.steps) {
    if (!drawable) {
      painter.Pop();
      continue;
    }
    painter.SetTransform(ToScreen(*drawable, view * look.warp));
    painter.SetTint(look.tint);
    drawable->Draw(painter);
  }
}

}  // namespace

Color PaintScene(Painter& painter, const std::function<void(const Camera&, Painter&)>& paintTarget) {
  const Plan plan(/*painting=*/true);
  if (paintTarget) {
    for (const Camera* camera : plan.Targeted()) {
      painter.Begin(Vec2(camera->targetTexture->Width(), camera->targetTexture->Height()));
      plan.ForEachSeenBy(*camera,
                         [&](const Item& item, const Affine& view) { PaintItem(painter, item, view); });
      paintTarget(*camera, painter);
    }
  }
  painter.Begin(Screen::Size());
  const auto paint = [&](const Item& item, const Affine& view) { PaintItem(painter, item, view); };
  plan.ForEachItem(paint, [&](const Camera& camera, const auto& each) {
    const bool whole = camera.viewport == Rect{{0, 0}, {1, 1}};
    if (!whole) {
      painter.SetTransform(Affine());
      painter.PushClip(camera.Area());
    }
    each();
    if (!whole) painter.Pop();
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
