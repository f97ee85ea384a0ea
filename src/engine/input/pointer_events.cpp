/*
 * Turns the primary pointer's state into events for listeners in the scene. Dispatch finds what is
 * under the pointer, then sends hover changes, press, movement, release and scrolling in that
 * order. One Router lives across calls and remembers what is hovered, pressed and dragged, which
 * is how later events find the object where a gesture began. It should run once per input step, as
 * a second run would send the same press again.
 */
#include "engine/input/pointer_events.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/conversions.h"

namespace starpath {
namespace {

using enum PointerEventType;

// In design pixels. Generous, since a small child's tap is never quite still.
constexpr float kDragThreshold = 16;

ObjectRef ListenerFor(ObjectRef object, std::initializer_list<PointerEventType> types) {
  for (; object; object = object->Parent()) {
    bool wanted = false;
    object->Tell<PointerListener>([&](const PointerListener& listener) {
      for (const PointerEventType type : types) wanted |= listener.Wants(type);
    });
    if (wanted) break;
  }
  return object;
}

class Router {
 public:
  void Dispatch() {
    const Vec2 position = Input::Position();
    // A finger can land far from where the last one lifted, so a press counts as no movement.
    event_.delta = Input::Pressed() ? Vec2() : position - event_.position;
    event_.position = position;

    const bool moved = event_.delta != Vec2();
    if (!moved && !Input::Pressed() && !Input::Released() && Input::Wheel() == Vec2()) return;
    event_.hit = Pointer::HitAt(position);
    Hover(event_.hit);

    if (Input::Pressed()) Press();
    if (moved && (Input::Held() || Input::Released())) Move();
    if (Input::Released()) Release();
    if (Input::Wheel() != Vec2()) {
      // Overwrites the pointer's movement, so scrolling has to come after Move and Release.
      event_.delta = Input::Wheel();
      Send(Scroll, ListenerFor(event_.hit, {Scroll}));
    }
  }

 private:
  void Send(PointerEventType type, ObjectRef object) {
    if (!object) return;
    event_.type = type;
    object->Tell<PointerListener>([&](PointerListener& listener) {
      if (listener.Wants(type)) listener.OnPointer(event_);
    });
  }

  // Objects above both the old and the new hit are in both lists, so they get neither Exit nor
  // Enter.
  void Hover(ObjectRef hit) {
    std::vector<ObjectRef> over;
    for (; hit; hit = hit->Parent()) over.push_back(hit);
    for (const ObjectRef& object : hovered_) {
      if (!std::ranges::count(over, object)) Send(Exit, object);
    }
    for (const ObjectRef& object : over) {
      if (!std::ranges::count(hovered_, object)) Send(Enter, object);
    }
    hovered_ = std::move(over);
  }

  void Press() {
    event_.pressPosition = event_.position;
    // The two can differ: a button in a scrolling list may take the press while the list takes the
    // drag.
    pressed_ = ListenerFor(event_.hit, {Down, Up, Click});
    dragged_ = ListenerFor(event_.hit, {BeginDrag, Drag, EndDrag});
    dragging_ = false;
    Send(Down, pressed_);
  }

  void Move() {
    const float travelled = glm::distance(event_.position, event_.pressPosition);
    // At 2 screen pixels per design pixel, a drag begins beyond 32 screen pixels from the press.
    if (dragged_ && !dragging_ && travelled > kDragThreshold * Screen::PixelsPerDesignPixel()) {
      dragging_ = true;
      // The pressed object gets its Up early and is forgotten, so no Click follows. An object that
      // takes both press and drag keeps its press and can still be clicked.
      if (pressed_ != dragged_) Send(Up, std::exchange(pressed_, {}));
      Send(BeginDrag, dragged_);
    }
    if (dragging_) Send(Drag, dragged_);
  }

  void Release() {
    const ObjectRef pressed = std::exchange(pressed_, {});
    Send(Up, pressed);
    // When both sides are null they compare equal, but Send ignores a null object.
    if (ListenerFor(event_.hit, {Down, Up, Click}) == pressed) Send(Click, pressed);
    if (std::exchange(dragging_, false)) {
      // Drop goes to what lies under the pointer, before EndDrag tells the dragged object that it
      // is over.
      Send(Drop, ListenerFor(event_.hit, {Drop}));
      Send(EndDrag, dragged_);
    }
    dragged_ = {};
    // A lifted finger is over nothing, so everything hovered gets its Exit; a mouse goes on
    // hovering.
    if (Input::UsesTouchScreen()) Hover({});
  }

  PointerEvent event_;
  std::vector<ObjectRef> hovered_;
  ObjectRef pressed_;
  ObjectRef dragged_;
  bool dragging_ = false;
};

}  // namespace

void PointerEvent::Describe(Record<PointerEvent>& r) {
  r.Field("type", &PointerEvent::type).Field("hit", &PointerEvent::hit);
  r.Field("position", &PointerEvent::position).Field("delta", &PointerEvent::delta);
  r.Field("pressPosition", &PointerEvent::pressPosition);
}

ObjectRef Pointer::UiAt(Vec2 screenPoint) {
  const Ref<Drawable> drawable = CatcherAt(screenPoint);
  return drawable ? drawable->Object() : nullptr;
}

ObjectRef Pointer::HitAt(Vec2 screenPoint) {
  if (ObjectRef ui = UiAt(screenPoint)) return ui;
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> collider = camera ? Physics::ColliderAt(camera->ToWorld(screenPoint)) : nullptr;
  return collider ? collider->Object() : nullptr;
}

void Pointer::Dispatch() {
  static Router router;
  router.Dispatch();
}

}  // namespace starpath
