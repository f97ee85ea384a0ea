/*
 * Turns a skeleton's animations into placed, tinted bones and draws the pictures in its slots on
 * them. Play chooses an animation, and each late frame Advance moves its time and Pose rebuilds
 * the channel values, the bones and the followers from it. Drawing and hit tests only read that
 * result. The pose, bone and replacement arrays are sized for the present skeleton, so SetSkeleton
 * renews them together.
 */
#include "engine/skeleton/armature.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/render/screen.h"

namespace starpath {
namespace {

constexpr float kFullTurn = 360;

// The largest rectangle of the shape of `size` in the middle of `room`.
Rect FitInto(const Rect& room, Vec2 size) {
  // The smaller ratio decides. A size of 50 x 50 in a room of 200 x 100 has ratios 4 and 2, so it
  // becomes 100 x 100 around the centre. Neither side of `size` may be zero.
  const Vec2 ratio = room.Size() / size;
  const Vec2 reach = size * std::min(ratio.x, ratio.y) / 2.0f;
  return {room.Center() - reach, room.Center() + reach};
}

}  // namespace

STARPATH_REGISTER(Armature);

void Armature::Describe(Class<Armature>& c) {
  using Self = Armature;
  c.Extends<Drawable>().Property("skeleton", &Self::GetSkeleton, &Self::SetSkeleton);
  c.Field("animation", &Self::animation).Checked(&Self::CheckAnimation);
  c.Field("followers", &Self::followers).Checked(&Self::CheckFollowers);
  c.Field("speed", &Self::speed).Field("crossFade", &Self::crossFade);
  c.Field("onComplete", &Self::onComplete).Field("onLoopComplete", &Self::onLoopComplete);
  c.Property("isPlaying", &Self::IsPlaying).Property("lastAnimationName", &Self::LastAnimationName);
  c.Operation("Play", &Self::Play, {kStoredTimes}).Operation("Stop", &Self::Stop);
  c.Operation("HasAnimation", &Self::HasAnimation).Operation("Length", &Self::Length);
  c.Operation("ReplaceSlot", &Self::ReplaceSlot);
}

void Armature::CheckAnimation() const {
  if (!HasAnimation(animation)) throw ValueError("unknown animation '" + animation + "'");
}

void Armature::CheckFollowers() const {
  for (const ObjectRef& follower : followers) RequireName(skeleton_->Bones(), follower->name, "bone");
}

void Armature::SetSkeleton(SkeletonPtr skeleton) {
  skeleton_ = skeleton ? std::move(skeleton) : std::make_shared<Skeleton>();
  // The animation came from the former skeleton and must not outlive it here. Clearing seen_ also
  // keeps the next Play from fading out of a pose with other channels.
  current_ = nullptr;
  playing_ = seen_ = false;
  pose_ = skeleton_->RestPose();
  bones_.resize(skeleton_->Bones().size());
  replacements_.assign(skeleton_->Slots().size(), nullptr);
  PlaceBones();
}

void Armature::OnCreate() {
  if (lastName_.empty() && !animation.empty()) Play(animation);
  // Needed when nothing was played, as only Pose places the followers otherwise.
  PlaceFollowers();
}

void Armature::Play(const std::string& name, int times) {
  current_ = skeleton_->FindAnimation(name);
  lastName_ = name;
  playing_ = true;
  time_ = 0;
  passesLeft_ = times < 0 && current_ ? current_->times : times;
  // playing_ stays true without an animation, which makes the next late frame report completion,
  // so a listener is not left waiting.
  if (!current_) return Log::Error("The skeleton '{}' has no animation '{}'", skeleton_->Path(), name);
  // No longer than one pass, because Advance ends the fade when the pass ends.
  fadeLength_ = seen_ ? std::min(crossFade, current_->timeline.Length()) : 0;
  // Must come before Pose, which overwrites pose_.
  if (fadeLength_ > 0) poseBefore_ = pose_;
  Pose();
}

float Armature::Length(const std::string& name) const {
  const Skeleton::Animation* found = skeleton_->FindAnimation(name);
  return found ? found->timeline.Length() : 0;
}

void Armature::OnLateFrame() {
  seen_ = true;
  if (!playing_) return;
  if (current_) return Advance();
  // Cleared before the event, so that a listener's call to Play is not undone afterwards.
  playing_ = false;
  onComplete(kComplete, {lastName_});
}

void Armature::Advance() {
  const float length = current_->timeline.Length();
  time_ += Time::kStep * std::max(speed, 0.0f);
  // A pass also ends when time is within kInstant of its length, so rounding does not cost an
  // additional step.
  if (time_ + Timeline::kInstant < length) return Pose();

  // Tested before counting down: with 2 passes left, this end makes it 1 and the next one stops.
  // The other order would stop a pass early. Zero matches neither line and so repeats endlessly.
  if (passesLeft_ == 1) playing_ = false;
  if (passesLeft_ > 1) --passesLeft_;
  // The overshoot carries over: 1.25 in a pass of length 1 continues at 0.25. max() covers an end
  // reached slightly early, and the last pass rests exactly at its end.
  time_ = playing_ && length > 0 ? std::fmod(std::max(time_ - length, 0.0), length) : length;
  // The time has wrapped to a small value, which would otherwise start the fade again.
  fadeLength_ = 0;
  Pose();
  // Events come last, after the pose is up to date, and no member is touched after them, since a
  // listener may play something else or destroy the armature.
  if (!playing_) return onComplete(kComplete, {lastName_});
  if (length > 0) onLoopComplete(kLoopComplete, {lastName_});
}

void Armature::Pose() {
  // Starting from rest keeps a channel that this animation does not set from holding the value of
  // an earlier one.
  std::ranges::copy(skeleton_->RestPose(), pose_.begin());
  current_->timeline.Apply(time_, pose_);
  if (time_ < fadeLength_) FadeFromPoseBefore(time_ / fadeLength_);
  PlaceBones();
  PlaceFollowers();
}

void Armature::FadeFromPoseBefore(float way) {
  // Stops where the slots' channels begin, so displays change at once instead of blending.
  for (int i = 0; i < skeleton_->SlotChannel(0); ++i) {
    const auto property = static_cast<Animated>(i % Skeleton::kChannelsPerBone);
    if (IsSwitch(property)) continue;
    // For an angle of 350 before and 10 now, the difference of 340 becomes -20. A quarter of the
    // way through, -15 is added, giving -5.
    Channel back = poseBefore_[i] - pose_[i];
    // What has spun round does not unwind.
    if (property == Animated::Angle) back.x = std::remainder(back.x, kFullTurn);
    pose_[i] += back * (1 - way);
  }
}

// One pass in index order is enough only if each parent stands before its children in the list, as
// a child multiplies its parent's finished place and tint. Alpha is inherited in this way too, so
// an opacity or active value of 0 hides the whole branch.
void Armature::PlaceBones() {
  constexpr float kUnit = 1 / Screen::kPixelsPerUnit;
  const PlacedBone origin{{{kUnit, 0}, {0, kUnit}, {}}, {}};
  for (int i = 0; i < std::ssize(bones_); ++i) {
    using enum Animated;
    const auto own = [&](Animated property) -> const Channel& {
      return pose_[Skeleton::BoneChannel(i, property)];
    };
    const int parent = skeleton_->Bones()[i].parent;
    const PlacedBone& above = parent < 0 ? origin : bones_[parent];
    bones_[i].place = above.place * Affine::Of(own(Position), own(Angle).x, own(Scale));
    bones_[i].tint = above.tint * ToColor(own(Color));
    bones_[i].tint.a *= own(Opacity).x * own(Active).x;
  }
}

void Armature::PlaceFollowers() {
  for (const ObjectRef& follower : followers) {
    const int bone = follower ? IndexOfName(skeleton_->Bones(), follower->name) : -1;
    if (bone < 0) continue;
    const Affine& place = bones_[bone].place;
    follower->SetLocalPosition({place.origin, follower->LocalPosition().z});
    // The angle is that of the bone's x axis: an axis pointing along (0, 1) gives 90 degrees. The
    // bone's scale is not passed on, and the follower keeps its own z.
    follower->SetLocalAngles({0, 0, glm::degrees(std::atan2(place.x.y, place.x.x))});
  }
}

void Armature::ReplaceSlot(const std::string& slot, PicturePtr picture) {
  const int index = IndexOfName(skeleton_->Slots(), slot);
  if (index < 0) return Log::Error("The skeleton '{}' has no slot '{}'", skeleton_->Path(), slot);
  replacements_[index] = std::move(picture);
}

const PicturePtr& Armature::DisplayOf(int slot) const {
  // The slot's channel holds the display's index as a float.
  return skeleton_->Slots()[slot].displays[static_cast<int>(pose_[skeleton_->SlotChannel(slot)].x)].picture;
}

Rect Armature::BoundsOf(int slot) const {
  const Rect own = DisplayOf(slot) ? DisplayOf(slot)->Bounds() : Rect();
  const PicturePtr& replacement = replacements_[slot];
  if (!replacement) return own;
  return own.Empty() || replacement->Empty() ? replacement->Bounds() : FitInto(own, replacement->Size());
}

void Armature::Draw(Painter& painter) {
  const Affine toScreen = painter.Transform();
  for (int slot = 0; slot < std::ssize(replacements_); ++slot) {
    const PlacedBone& bone = bones_[skeleton_->Slots()[slot].bone];
    // Each slot starts from the saved transform, not from the slot before it; the last line
    // restores it for whatever is painted next.
    painter.SetTransform(toScreen * bone.place);
    painter.Quad(replacements_[slot] ? replacements_[slot] : DisplayOf(slot), BoundsOf(slot),
                 color * bone.tint);
  }
  painter.SetTransform(toScreen);
}

bool Armature::Contains(Vec2 local) const {
  for (int slot = 0; slot < std::ssize(replacements_); ++slot) {
    const auto& [place, tint] = bones_[skeleton_->Slots()[slot].bone];
    // A fully transparent bone cannot be hit. One scaled to zero has no inverse, so the
    // determinant is tested first.
    if (tint.a > 0 && place.Determinant() != 0 && BoundsOf(slot).Contains(place.Inverse()(local)))
      return true;
  }
  return false;
}

}  // namespace starpath
