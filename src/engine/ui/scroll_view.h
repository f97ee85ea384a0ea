#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace starpath {

// Moves its content within the rectangle of the content's parent, by dragging and by the wheel. Something
// on or below its object must catch the pointer, and a Mask hides what sticks out. Content that is smaller
// than the view rests where its pivot says. Code may move or resize the content at any time.
class ScrollView : public Component, public PointerListener {
 public:
  static void Describe(Class<ScrollView>& c);

  ObjectRef content;
  bool horizontal = true;
  bool vertical = true;
  bool elastic = true;  // Gives at the edges and springs back, rather than stopping dead.
  bool inertia = true;
  float wheelStep = 120;   // Per notch. A view that is only horizontal takes the vertical wheel too.
  Signal<Vec2> onChanged;  // With the position, at most once a frame.

  // From 0 at the left or bottom end to 1 at the right or top end, and beyond while an edge gives.
  // Setting it stops the view.
  Vec2 Position() const;
  float HorizontalPosition() const { return Position().x; }
  float VerticalPosition() const { return Position().y; }
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }
  void Stop() { velocity_ = {}; }

  bool Wants(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  // The offset is the view's lower left corner, seen from that of the content.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Rect OffsetRange() const;
  Vec2 WithinRange(Vec2 offset) const;
  Rect ContentBounds() const;
  const SceneObject& View() const;
  Vec2 FreeAxes() const { return {horizontal, vertical}; }

  void SetPosition(int axis, float position);
  void DragTo(Vec2 screenPoint);
  void Turn(Vec2 notches);
  void Coast();

  bool dragging_ = false;
  Vec2 finger_;   // On the screen.
  Vec2 dragged_;  // In this frame.
  Vec2 velocity_;
  std::optional<Vec2> reported_;
};

}  // namespace starpath
