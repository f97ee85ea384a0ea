/*
 * Turns a skeleton document into bones, slots and animations whose names are resolved to indices.
 * The records mirror the document and live only while the constructor runs. Bones are filled
 * first, then slots, then animations, because slots look up bones and animation tracks look up
 * both. The rest pose grows in the same order, which is the layout that BoneChannel and
 * SlotChannel compute.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/registry/registry.h"

namespace starpath {
namespace {

struct BoneRecord {
  static void Describe(Record<BoneRecord>& r) {
    using Self = BoneRecord;
    r.Field("name", &Self::name).Field("parent", &Self::parent).Field("position", &Self::position);
    r.Field("angle", &Self::angle).Field("scale", &Self::scale).Field("opacity", &Self::opacity);
    r.Field("color", &Self::color).Field("active", &Self::active);
  }

  // In the order of Animated.
  std::array<Channel, Skeleton::kChannelsPerBone> Rest() const {
    // BoneChannel adds the property's number to the bone's first channel, so a value out of place
    // here would rest in another property's channel.
    return {Channel(position, 0, 0), Channel(angle),   Channel(scale, 1, 1),
            Channel(opacity),        ToChannel(color), Channel(active)};
  }

  std::string name;
  std::optional<std::string> parent;
  Vec2 position;
  float angle = 0;
  Vec2 scale{1};
  float opacity = 1;
  Color color;
  bool active = true;
};

struct SlotRecord {
  static void Describe(Record<SlotRecord>& r) {
    r.Field("name", &SlotRecord::name).Field("bone", &SlotRecord::bone);
    r.Field("displays", &SlotRecord::displays);
  }

  std::string name;
  std::string bone;
  std::vector<Skeleton::Display> displays;
};

struct AnimationRecord : TimelineRecord {
  static void Describe(Record<AnimationRecord>& r) {
    DescribeTimeline(r).Field("times", &AnimationRecord::times);
  }

  int times = 1;
};

struct SkeletonRecord {
  static void Describe(Record<SkeletonRecord>& r) {
    r.Field("bones", &SkeletonRecord::bones).Field("slots", &SkeletonRecord::slots);
    r.Field("animations", &SkeletonRecord::animations);
  }

  std::vector<BoneRecord> bones;
  std::vector<SlotRecord> slots;
  std::map<std::string, AnimationRecord> animations;
};

}  // namespace

STARPATH_REGISTER(Skeleton);

void Skeleton::Display::Describe(Record<Display>& r) {
  r.Field("name", &Display::name).Field("picture", &Display::picture);
}

Skeleton::Skeleton(const Value& document, const ReadContext& context) {
  auto record = FromValue<SkeletonRecord>(document, context);
  for (const BoneRecord& bone : record.bones) {
    // The lookup sees only the bones added so far, so a parent must stand before its children in
    // the document.
    bones_.push_back({bone.name, bone.parent ? RequireName(bones_, *bone.parent, "parent bone") : -1});
    std::ranges::copy(bone.Rest(), std::back_inserter(rest_));
  }
  for (SlotRecord& slot : record.slots) {
    // Display 0 is the rest value of a slot, so there has to be one, even if it is empty.
    if (slot.displays.empty()) slot.displays.emplace_back();
    slots_.push_back({slot.name, RequireName(bones_, slot.bone, "bone"), slot.displays});
    rest_.emplace_back(0);
  }
  for (const auto& entry : record.animations) {
    ReadingPartOf({}, "animation " + entry.first, [&] {
      if (entry.second.times < 0) throw ValueError("the play count is negative");
      // The names are looked up in bones_ and slots_, which must both be complete by now.
      animations_.push_back({entry.first, entry.second.times, Timeline(entry.second, ChannelNames())});
    });
  }
}

Timeline::Names Skeleton::ChannelNames() const {
  const auto channel = [this](const TimelineRecord::Track& track) {
    if (track.property == Animated::Picture) return SlotChannel(RequireName(slots_, track.target, "slot"));
    return BoneChannel(RequireName(bones_, track.target, "bone"), track.property);
  };
  const auto picture = [this](int slotChannel, const std::string& name) {
    // Undoes SlotChannel: with 2 bones of 6 channels each, channel 13 less 12 is slot 1.
    return RequireName(slots_[slotChannel - SlotChannel(0)].displays, name, "display");
  };
  return {channel, picture};
}

const Skeleton::Animation* Skeleton::FindAnimation(std::string_view name) const {
  const int index = IndexOfName(animations_, name);
  return index < 0 ? nullptr : &animations_[index];
}

}  // namespace starpath
