/*
 * Fits canvases to the screen or to the main camera's view. A canvas joins a shared list and is
 * fitted when it is created; FitAll drops the empty references from that list and fits the rest
 * again.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"

namespace starpath {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

STARPATH_REGISTER(Canvas);

void Canvas::Describe(Class<Canvas>& c) {
  c.Extends<DrawGroup>().Field("mode", &Canvas::mode);
}

void Canvas::FitAll() {
  std::erase(canvases, Ref<Canvas>());
  for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
}

void Canvas::OnCreate() {
  canvases.emplace_back(this);
  Fit();
}

void Canvas::Fit() {
  SceneObject& object = *Object();
  const ObjectRef parent = object.Parent();
  if (mode == CanvasMode::World || (parent && parent->GetAbove<Canvas>())) return;

  object.SetSize(Screen::Size() / Screen::PixelsPerDesignPixel());
  if (IsOverlay()) {
    object.SetPosition({Screen::Size() / 2.0f, 0});
    object.SetLocalScale(Vec3(Screen::PixelsPerDesignPixel()));
  } else if (const Ref<Camera> camera = Camera::Main()) {
    object.SetPosition({Vec2(camera->Object()->Position()), object.Position().z});
    // The camera sees 2 * orthographicSize world units from bottom to top, so this is the length
    // of one design pixel in world units.
    object.SetLocalScale(Vec3(2 * camera->orthographicSize / Screen::kDesignHeight));
  }
}

}  // namespace starpath
