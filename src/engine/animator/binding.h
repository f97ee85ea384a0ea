#pragma once

#include "engine/animator/animator_controller.h"
#include "engine/render/drawable.h"

namespace starpath {

// An animator's hold on one property of one object. While it holds, it remembers the value that the
// property has at rest. What someone else puts there meanwhile becomes the new rest.
class Binding {
 public:
  // Throws ValueError when there is no such object below `root`, or when it lacks the property.
  Binding(const ObjectRef& root, const AnimatorController::Target& target);
  // One that moves nothing.
  Binding() = default;

  // Takes hold, if it has none yet, and returns the rest value.
  Channel Rest();
  void Write(Channel value, const std::vector<PicturePtr>& pictures);
  // Puts the rest value back, and leaves the property alone from then on.
  void Release();

 private:
  bool IsBound() const { return object_ && (!needsDrawable_ || drawable_); }
  Channel Read() const;

  ObjectRef object_;
  Animated property_ = Animated::Position;
  bool needsDrawable_ = false;
  Ref<Drawable> drawable_;
  const FieldInfo* sprite_ = nullptr;

  bool holds_ = false;
  Channel rest_;
  Channel written_;
  Value restPicture_;
};

}  // namespace starpath
