/*
 * Plays the 10 as four parts in a row, with writeIndex choosing the stroke, the rider and the path
 * in Play. OnFillComplete shrinks the rider away and calls Play for the next part. After the last
 * part the shrinking tween's tag leads to CompleteWrite, whose speech must end before the next
 * area starts.
 */
#include "numbers/digit10/num10_manager.h"

#include "core/tween/tween_util.h"

namespace starpath {
namespace {

constexpr float kHintUpTo = 0.2f;
constexpr float kRiderScaleSeconds = 0.3f;
constexpr int kLastPart = 3;

// Who rides each part, and on which path: the one is path 0, the zero path 1.
struct Seat {
  const char* rider;
  int path;
};
// Indexed by writeIndex, so this is the order of play, and kLastPart has to stay its last index.
constexpr Seat kRides[] = {{"cloudMove", 0}, {"cloudMove2", 1}, {"brush", 0}, {"brush2", 1}};

namespace text {
constexpr const char* kScaleZeroMoveItem = "ScaleZeroMoveItem";
constexpr const char* kScaleZeroForComplete = "ScaleZeroForComplete";
}  // namespace text

}  // namespace

STARPATH_REGISTER(Num10Manager);

void Num10Manager::Describe(Class<Num10Manager>& c) {
  using Self = Num10Manager;
  c.Field("moveItem", &Self::moveItem);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Play", &Self::Play).Operation("CompleteWrite", &Self::CompleteWrite);
}

Num10Manager::Num10Manager()
    : TwoPassGame({.number = 10, .hintUpTo = kHintUpTo, .firstFollowed = 0, .liftWhileResetting = true}) {}

void Num10Manager::OnStart() {
  SetUp();
  riders_.clear();
  // A rider that isn't found still takes its place, so riders_ keeps step with kRides.
  for (const Seat& ride : kRides) riders_.push_back(SceneObject::Find(ride.rider));
}

void Num10Manager::BeginPlay() {
  Play();
  Guide();
  PlayAudioDub("num10/num10_dub1", false);
}

void Num10Manager::Play() {
  // Out of range, the part, rider and path in hand stay as they are.
  if (writeIndex < 0 || writeIndex >= static_cast<int>(partList.size()) ||
      writeIndex >= static_cast<int>(std::size(kRides))) {
    return;
  }
  const auto index = static_cast<size_t>(writeIndex);
  writePath = partList[index];
  writePath->EnableFill = true;
  moveItem = riders_[index];
  pathIndex = kRides[index].path;
  if (writeIndex == kLastPart) PlayAudioDub("num10/num10_dub2", false);
  TweenUtil::ScaleTo(moveItem, Object(), Vec3(1), kRiderScaleSeconds, 0, "");
  reseting = false;
  Guide();
}

// A hint that has filled nothing yet shows no rider.
ObjectRef Num10Manager::Rider(Moment moment, float fill) const {
  return moment == Moment::Hint && fill <= 0 ? nullptr : moveItem;
}

void Num10Manager::OnFillComplete(ObjectRef /*part*/) {
  isTouched = false;  // Every part needs a new press, and none runs back once it fills itself.
  const int done = writeIndex;
  if (done == kLastPart) {
    playNextArea = true;
    TweenUtil::ScaleTo(moveItem, Object(), Vec3(0), kRiderScaleSeconds, 0, text::kScaleZeroForComplete);
    return;
  }
  // Passes 2 after parts 0 and 2, when the zero comes next, and 1 after part 1, when the brush
  // goes back to the one.
  UseStroke(done == 1 ? 1 : 2, false);
  // Has to come before Play, which replaces moveItem with the next rider.
  TweenUtil::ScaleTo(moveItem, Object(), Vec3(0), kRiderScaleSeconds, 0, text::kScaleZeroMoveItem);
  ++writeIndex;
  Play();
}

void Num10Manager::OnResetComplete(ObjectRef /*part*/) {
  reseting = false;
  Guide();
}

void Num10Manager::CompleteWrite() {
  PlayAudioDubAndCallback("num10/num10_dub3", [this] { Start(PlayNextArea()); });
}

void Num10Manager::OnTweenComplete(const std::string& text) {
  if (text == text::kScaleZeroForComplete) {
    CompleteWrite();
  } else {
    TweenComplete(text);
  }
}

}  // namespace starpath
