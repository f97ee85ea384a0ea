#pragma once

#include "engine/render/drawable.h"
#include "engine/skeleton/skeleton.h"

namespace starpath {

struct ArmatureEvent {
  static void Describe(Record<ArmatureEvent>& r) { r.Field("animation", &ArmatureEvent::animation); }

  std::string animation;
};

// Shows a skeleton, at 100 design pixels to the unit, and plays its animations one at a time. One that
// ends or is stopped leaves its last pose. Time stands still while the armature does not run.
class Armature : public Drawable {
 public:
  static constexpr int kStoredTimes = -1;
  static constexpr int kEndlessly = 0;
  static constexpr const char* kComplete = "complete";
  static constexpr const char* kLoopComplete = "loopComplete";

  static void Describe(Class<Armature>& c);

  std::string animation;  // Plays from the start, unless something else was played before that.
  float speed = 1;
  float crossFade = 0.1f;            // Seconds in which the pose before melts into a new animation.
  std::vector<ObjectRef> followers;  // Children that take the place and angle of the bone of their name.

  // Listeners get the event's type and the event. They may play, stop and destroy.
  using Event = Signal<const std::string&, const ArmatureEvent&>;
  Event onComplete;      // The last pass has ended.
  Event onLoopComplete;  // A pass has ended, and another begins.

  const SkeletonPtr& GetSkeleton() const { return skeleton_; }
  // Stops, and shows the new one at rest.
  void SetSkeleton(SkeletonPtr skeleton);

  // From its beginning. An unknown animation gives an error in the log, and completes in the next step.
  void Play(const std::string& name, int times = kStoredTimes);
  // Without an event.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  const std::string& LastAnimationName() const { return lastName_; }
  bool HasAnimation(const std::string& name) const { return skeleton_->FindAnimation(name); }
  // The seconds of one pass at speed 1; none for an unknown animation.
  float Length(const std::string& name) const;

  // The slot shows this picture in place of its displays, as large as fits into theirs. Null undoes it.
  void ReplaceSlot(const std::string& slot, PicturePtr picture);

  void Draw(Painter& painter) override;
  bool Contains(Vec2 local) const override;

 private:
  struct PlacedBone {
    Affine place;  // From the bone's design pixels to the object's space.
    Color tint;
  };

  void OnCreate() override;
  void OnDisable() override { seen_ = false; }
  void OnLateFrame() override;

  void CheckAnimation() const;
  void CheckFollowers() const;
  void Advance();
  void Pose();
  void FadeFromPoseBefore(float way);
  void PlaceBones();
  void PlaceFollowers();
  const PicturePtr& DisplayOf(int slot) const;
  Rect BoundsOf(int slot) const;

  SkeletonPtr skeleton_ = std::make_shared<Skeleton>();
  std::vector<Channel> pose_;
  std::vector<Channel> poseBefore_;
  std::vector<PlacedBone> bones_;
  std::vector<PicturePtr> replacements_;

  const Skeleton::Animation* current_ = nullptr;
  std::string lastName_;
  double time_ = 0;  // Within the pass.
  int passesLeft_ = 0;
  float fadeLength_ = 0;
  bool playing_ = false;
  bool seen_ = false;  // A pose that has never been on the screen is not faded from.
};

}  // namespace starpath
