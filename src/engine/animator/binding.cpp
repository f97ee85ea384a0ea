/*
 * Ties one channel of an animator to a property of an object, and gives the property back in the
 * end. Rest has to come before Write, which does nothing until there is a hold. Each call of Rest
 * compares what it finds with what was last written, and so notices changes made by others.
 * Pictures are set through the drawable's "sprite" field and travel in the channel as an index.
 */
#include "engine/animator/binding.h"

namespace starpath {
namespace {

// Any negative index stands for the picture that was there before the hold, kept in
// `restPicture_`.
constexpr float kRestPicture = -1;

}  // namespace

Binding::Binding(const ObjectRef& root, const AnimatorController::Target& target)
    : object_(target.path.empty() ? root : root->Child(target.path)),
      property_(target.property),
      needsDrawable_(property_ == Animated::Color || property_ == Animated::Picture) {
  if (!object_) throw ValueError("there is no object '" + target.path + "'");
  if (!needsDrawable_) return;
  drawable_ = object_->Get<Drawable>();
  if (!drawable_) throw ValueError("'" + object_->name + "' shows nothing");
  if (property_ != Animated::Picture) return;
  const ClassInfo* info = Registry::Of(*drawable_);
  sprite_ = info ? info->FindField("sprite") : nullptr;
  if (!sprite_) throw ValueError("'" + object_->name + "' has no sprite");
}

Channel Binding::Read() const {
  switch (property_) {
    case Animated::Position:
      return {object_->AnchoredPosition(), 0, 0};
    case Animated::Angle:
      return {object_->LocalAngles().z, 0, 0, 0};
    case Animated::Scale:
      return {Vec2(object_->LocalScale()), 1, 1};
    case Animated::Opacity:
      return {object_->opacity, 0, 0, 0};
    case Animated::Color:
      return ToChannel(drawable_->color);
    case Animated::Active:
      return Channel(object_->IsSwitchedOn());
    case Animated::Picture:
      // The sprite is not turned back into an index; the last one written stands for it.
      return holds_ ? written_ : Channel(kRestPicture);
  }
  return {};
}

Channel Binding::Rest() {
  if (!IsBound()) return {};
  const Channel now = Read();
  // Only the first call may fetch this, before a Write has replaced the sprite.
  if (!holds_ && sprite_) restPicture_ = sprite_->get(drawable_.Get());
  // Works component by component. With rest (0, 0), written (5, 5) and found (5, 8), only the
  // second differs, so the new rest is (0, 8).
  rest_ = holds_ ? glm::mix(rest_, now, glm::notEqual(now, written_)) : now;
  written_ = now;
  holds_ = true;
  return rest_;
}

void Binding::Write(Channel value, const std::vector<PicturePtr>& pictures) {
  // The exchange stores the new value even as it compares, and an unchanged value never reaches
  // the setter.
  if (!IsBound() || !holds_ || std::exchange(written_, value) == value) return;
  switch (property_) {
    case Animated::Position:
      return object_->SetAnchoredPosition(value);
    case Animated::Angle:
      return object_->SetLocalAngles({Vec2(object_->LocalAngles()), value.x});
    case Animated::Scale:
      return object_->SetLocalScale({Vec2(value), object_->LocalScale().z});
    case Animated::Opacity:
      object_->opacity = value.x;
      return;
    case Animated::Color:
      drawable_->color = ToColor(value);
      return;
    case Animated::Active:
      return object_->SetActive(value.x != 0);
    case Animated::Picture:
      const int index = static_cast<int>(value.x);
      return sprite_->set(drawable_.Get(), index < 0 ? restPicture_ : ToValue(pictures[index]), {});
  }
}

void Binding::Release() {
  // Rest goes first to take in a late change by someone else, and `holds_` must still be set or
  // Write would do nothing. The empty list is never indexed, as a picture's rest value is
  // negative.
  if (holds_) Write(Rest(), {});
  holds_ = false;
}

}  // namespace starpath
