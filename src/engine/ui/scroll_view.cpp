/*
 * Scrolls content by moving its anchored position within its parent's rectangle. Pointer events
 * change the offset at once, by drag or wheel, while the late frame turns the distance dragged
 * into a speed, or lets the content coast and spring back once the drag is over. All of these work
 * on the offset, which is read from the content afresh each time, so changes made by other code
 * are taken in. Listeners hear of a new position at the end of the late frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/render/draw_order.h"

namespace starpath {
namespace {

constexpr float kGive = 0.35f;        // The share of a drag beyond an edge that the content follows.
constexpr float kSpringRate = 14;     // Per second.
constexpr float kFriction = 2.5f;     // The same.
constexpr float kSpeedWeight = 0.4f;  // Of the latest frame, in the speed of a drag.
constexpr float kStillSpeed = 10;
constexpr float kCloseEnough = 0.5f;
constexpr float kRounding = 0.01f;

}  // namespace

STARPATH_REGISTER(ScrollView);

void ScrollView::Describe(Class<ScrollView>& c) {
  using Self = ScrollView;
  c.Field("content", &Self::content)
      .Field("horizontal", &Self::horizontal)
      .Field("vertical", &Self::vertical);
  c.Field("elastic", &Self::elastic).Field("inertia", &Self::inertia).Field("wheelStep", &Self::wheelStep);
  c.Property("horizontalPosition", &Self::HorizontalPosition, &Self::SetHorizontalPosition).Derived();
  c.Property("verticalPosition", &Self::VerticalPosition, &Self::SetVerticalPosition).Derived();
  c.Field("onChanged", &Self::onChanged).Operation("Stop", &Self::Stop);
}

const SceneObject& ScrollView::View() const {
  return *content->Parent();
}

Rect ScrollView::ContentBounds() const {
  // The content's rotation is left out; the bounds are in its parent's coordinates.
  return Affine::Of(content->LocalPosition(), 0, content->LocalScale()).Bounds(content->LocalRect());
}

Vec2 ScrollView::Offset() const {
  return View().LocalRect().min - ContentBounds().min;
}

void ScrollView::SetOffset(Vec2 offset) {
  // The content moves against the offset: raising the offset by 10 moves the content by -10.
  content->SetAnchoredPosition(content->AnchoredPosition() + (Offset() - offset));
}

Rect ScrollView::OffsetRange() const {
  // Content of 500 in a view of 300 may have offsets from 0 to 200. Content of 100 with its pivot
  // at 0.5 has an excess of -200, so its only offset is -100, which centres it.
  const Vec2 excess = ContentBounds().Size() - View().Size();
  const Vec2 lowest = glm::min(excess, 0.0f) * content->Pivot();
  return {lowest, lowest + glm::max(excess, 0.0f)};
}

// An axis that does not scroll has no limits, so that the content stays where it was put.
Vec2 ScrollView::WithinRange(Vec2 offset) const {
  const Rect range = OffsetRange();
  return glm::mix(offset, glm::clamp(offset, range.min, range.max), FreeAxes());
}

Vec2 ScrollView::Position() const {
  if (!content) return {};
  const Rect range = OffsetRange();
  Vec2 position;
  for (const int axis : {0, 1}) {
    // An axis with nothing to scroll is skipped, as its range would be a division by zero.
    if (range.Size()[axis] > 0) position[axis] = (Offset() - range.min)[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetPosition(int axis, float position) {
  Stop();
  if (!content) return;
  Vec2 offset = Offset();
  offset[axis] = OffsetRange().At(Vec2(position))[axis];
  SetOffset(offset);
}

bool ScrollView::Wants(PointerEventType type) const {
  using enum PointerEventType;
  return content && (type == BeginDrag || type == Drag || type == EndDrag || type == Scroll);
}

void ScrollView::OnPointer(const PointerEvent& event) {
  using enum PointerEventType;
  if (event.type == BeginDrag) {
    dragging_ = true;
    // Starting from the press rather than from here, the first drag also covers the way the
    // pointer went before the drag began.
    finger_ = event.pressPosition;
  }
  if (event.type == Drag && dragging_) DragTo(event.position);
  if (event.type == EndDrag) dragging_ = false;
  if (event.type == Scroll && wheelStep != 0) Turn(event.delta);
}

void ScrollView::DragTo(Vec2 screenPoint) {
  const Vec2 moved = screenPoint - std::exchange(finger_, screenPoint);
  const Affine toScreen = LocalToScreen(View());
  if (toScreen.Determinant() == 0) return;

  // Where the content would be if the edges did not hold it back.
  const Vec2 from = Offset();
  // Undoes the give, adds the movement and applies the give again below. Content 35 beyond an edge
  // stands for 35 / 0.35 = 100 unheld; a further 20 makes 120, which shows as 42.
  const Vec2 unheld = WithinRange(from) + (from - WithinRange(from)) / kGive -
                      toScreen.Inverse().Direction(moved) * FreeAxes();
  SetOffset(glm::mix(WithinRange(unheld), unheld, elastic ? kGive : 0));
  dragged_ += Offset() - from;
}

void ScrollView::Turn(Vec2 notches) {
  // A wheel movement of -1 in y becomes +1 in x, towards the right end if wheelStep is positive.
  if (!vertical) notches.x -= notches.y;
  Stop();
  SetOffset(WithinRange(Offset() + notches * wheelStep * FreeAxes()));
}

void ScrollView::Coast() {
  Vec2 offset = Offset();
  const Vec2 inside = WithinRange(offset);
  // At rest the content is not written to at all.
  if (velocity_ == Vec2() && glm::distance(offset, inside) < kRounding) return;

  for (const int axis : {0, 1}) {
    const float beyond = offset[axis] - inside[axis];
    float& speed = velocity_[axis];
    // The spring is critically damped, so the content comes back without swinging.
    const float braking = beyond == 0 ? kFriction * speed : kSpringRate * (kSpringRate * beyond + 2 * speed);
    speed -= braking * Time::kStep;
    // Ends the slow tail of the motion: the axis halts, exactly on the edge if it was just beyond
    // it.
    if (std::abs(speed) < kStillSpeed && std::abs(beyond) < kCloseEnough) {
      speed = 0;
      offset[axis] = inside[axis];
    }
  }
  offset += velocity_ * Time::kStep;
  if (!elastic) {
    const Vec2 stopped = WithinRange(offset);
    // The comparisons yield 1 or 0, so an axis that ran into its limit loses its speed and the
    // other keeps it.
    velocity_ *= Vec2(stopped.x == offset.x, stopped.y == offset.y);
    offset = stopped;
  }
  SetOffset(offset);
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  // A finger stops the content, even when it comes down on a button that takes the event.
  if (Input::Pressed() && velocity_ != Vec2()) {
    const ObjectRef hit = Pointer::UiAt(Input::Position());
    if (hit && hit->IsWithin(Object())) Stop();
  }

  const Vec2 dragged = std::exchange(dragged_, {});
  if (!dragging_) {
    Coast();
  } else if (inertia) {
    // A finger held still adds 0, so the speed falls to 0.6 of itself each frame, as from 1000 to
    // 600 to 360. Resting before letting go thus throws the content less.
    velocity_ = glm::mix(velocity_, dragged / Time::kStep, kSpeedWeight);
  }

  const Vec2 position = Position();
  // The first frame has nothing to compare with and only records the position. Later ones store it
  // before the call, so listeners run with the record up to date.
  if (std::exchange(reported_, position).value_or(position) != position) onChanged(position);
}

void ScrollView::OnDisable() {
  // Otherwise the view would still count as dragged when enabled again, and would not coast.
  dragging_ = false;
  Stop();
}

}  // namespace starpath
