#pragma once

#include "engine/keyframes/timeline.h"
#include "engine/render/picture.h"

namespace starpath {

// A puppet and its animations, in design pixels. It never changes, and any number of armatures share it.
// A pose of it is a row of channels: those of each bone in turn, then the display of each slot.
class Skeleton : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";
  static constexpr int kChannelsPerBone = static_cast<int>(Animated::Picture);

  struct Bone {
    std::string name;
    int parent;  // An earlier bone, or -1.
  };

  struct Display {
    static void Describe(Record<Display>& r);

    std::string name;
    PicturePtr picture;
  };

  // Shows one of its displays, at rest the first, with the picture's pivot on the bone.
  struct Slot {
    std::string name;
    int bone;
    std::vector<Display> displays;
  };

  struct Animation {
    std::string name;
    int times;  // How often it plays unless told otherwise; 0 is endlessly.
    Timeline timeline;
  };

  Skeleton() = default;
  explicit Skeleton(const AssetFile& file) : Skeleton(Value::FromJson(file.Read())) {}
  // Throws ValueError for a fault in the document.
  explicit Skeleton(const Value& document, const ReadContext& context = {});

  const std::vector<Bone>& Bones() const { return bones_; }
  // From back to front.
  const std::vector<Slot>& Slots() const { return slots_; }
  const std::vector<Channel>& RestPose() const { return rest_; }
  // Null when there is none of that name.
  const Animation* FindAnimation(std::string_view name) const;

  static int BoneChannel(int bone, Animated property) {
    return bone * kChannelsPerBone + static_cast<int>(property);
  }
  int SlotChannel(int slot) const { return static_cast<int>(bones_.size()) * kChannelsPerBone + slot; }

 private:
  Timeline::Names ChannelNames() const;

  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Channel> rest_;
  std::vector<Animation> animations_;
};

using SkeletonPtr = std::shared_ptr<Skeleton>;

}  // namespace starpath
