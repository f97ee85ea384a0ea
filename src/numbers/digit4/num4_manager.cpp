#include "numbers/digit4/num4_manager.h"

#include "core/tween/tween_util.h"

namespace starpath {
namespace {

constexpr int kParts = 6;
constexpr int kLastSnowPart = 2;  // Parts 0 to 2 lay the snow; the sleigh rides parts 3 to 5.

// Where the sleigh waits at the top of the upright, and how it turns: across for the line, and back to
// the slant of the diagonal when that is undone.
constexpr Vec3 kUprightTop{0.66f, 1.76f, 1};
constexpr Vec3 kAcross{1, 1, 90};
constexpr Vec3 kDownTheDiagonal{1, 1, -16.41f};
constexpr float kTurnAcrossSeconds = 0.3f;
constexpr float kTurnBackSeconds = 0.2f;
constexpr float kSleighScaleSeconds = 0.5f;

constexpr float kHintUpTo = 0.3f;

namespace text {
constexpr const char* kShowSleigh = "ShowSleigh";
constexpr const char* kRotateSleigh = "RotateSleigh";
constexpr const char* kScaleZeroSleigh = "ScaleZeroSleigh";
constexpr const char* kScaleNormalSleigh = "ScaleNormalSleigh";
}  // namespace text

}  // namespace

STARPATH_REGISTER(Num4Manager);

void Num4Manager::Describe(Class<Num4Manager>& c) {
  using Self = Num4Manager;
  c.Field("sleigh", &Self::sleigh);
  c.Operation("OnTweenComplete", &Self::OnTweenComplete);
  c.Operation("Play", &Self::Play).Operation("ShowSleigh", &Self::ShowSleigh);
  c.Operation("CompleteWrite", &Self::CompleteWrite);
}

Num4Manager::Num4Manager()
    : TwoPassGame({.number = 4, .hintUpTo = kHintUpTo, .firstFollowed = kLastSnowPart + 1}) {}

void Num4Manager::OnStart() {
  SetUp();
  sleigh = SceneObject::Find("sleigh");
}

void Num4Manager::BeginPlay() {
  Play();
  PlayAudioDub("num4/num4_dub1", false);
}

void Num4Manager::Play() {
  if (writeIndex < 0 || writeIndex >= static_cast<int>(partList.size())) return;
  writePath = partList[static_cast<size_t>(writeIndex)];
  writePath->EnableFill = true;
  reseting = false;
  Guide();
}

std::string Num4Manager::DrawingSound() const {
  return writeIndex <= kLastSnowPart ? "num4/snow" : "num4/sleigh";
}

ObjectRef Num4Manager::Rider(Moment moment, float fill) const {
  const bool riding = writeIndex > kLastSnowPart;
  switch (moment) {
    case Moment::Drawing:
      return riding && fill > 0 ? sleigh : nullptr;
    case Moment::Emptying:
      return riding ? sleigh : nullptr;
    case Moment::Hint:  // Not on the line across: the sleigh waits at its corner.
      return (writeIndex == 3 || writeIndex == 5) && fill > 0 ? sleigh : nullptr;
  }
  return nullptr;
}

// ---- A part done

void Num4Manager::OnFillComplete(ObjectRef /*part*/) {
  const int done = writeIndex;
  // The second piece of a stroke and the upright count as soon as they fill themselves; the others only
  // while the finger is still down, for the stroke goes on.
  if (done == 1 || done == 2 || done == 4) {
    isTouched = false;
  } else if (!isTouched) {
    if (writePath) writePath->completed = false;
    GoOriginal();
    return;
  }
  UseStroke(done == 1 || done == 4 ? 2 : 1, true);
  switch (done) {
    case 2:
      ShowSleigh();
      break;
    case 3:
      TweenUtil::RotateTo(sleigh, Object(), kAcross, kTurnAcrossSeconds, 0, text::kRotateSleigh);
      break;
    case 4:
      TweenUtil::ScaleTo(sleigh, Object(), Vec3(0), kSleighScaleSeconds, 0, text::kScaleZeroSleigh);
      break;
    case kParts - 1:
      playNextArea = true;
      TweenUtil::ScaleTo(sleigh, Object(), Vec3(0), kSleighScaleSeconds, 0, "");
      CompleteWrite();
      return;
    default:
      break;
  }
  ++writeIndex;
  if (writeIndex > kLastSnowPart + 1) ++pathIndex;
  Play();
}

// ---- A part emptied

void Num4Manager::OnResetComplete(ObjectRef /*part*/) {
  int runsBackTo = -1;
  if (writeIndex == 4) {
    TweenUtil::RotateTo(sleigh, Object(), kDownTheDiagonal, kTurnBackSeconds, 0, "");
    pathIndex = 0;
    runsBackTo = 3;
  } else if (writeIndex == 1) {
    runsBackTo = 0;
  }
  if (runsBackTo < 0 || runsBackTo >= static_cast<int>(partList.size())) {
    Play();
    return;
  }
  // The stroke begins again at its start: its first piece empties too.
  writeIndex = runsBackTo;
  writePath = partList[static_cast<size_t>(writeIndex)];
  writePath->Reset();
}

// ---- The sleigh

void Num4Manager::ShowSleigh() {
  TweenUtil::ScaleTo(sleigh, Object(), Vec3(1), kSleighScaleSeconds, 0, text::kShowSleigh);
  PlayAudioDub("num4/num4_dub2", false);
}

void Num4Manager::CompleteWrite() {
  PlayAudioDubAndCallback("num4/num4_dub3", [this] { Start(PlayNextArea()); });
}

void Num4Manager::OnTweenComplete(const std::string& text) {
  if (text != text::kScaleZeroSleigh) {
    TweenComplete(text);
    return;
  }
  if (!sleigh) return;
  sleigh->SetPosition(kUprightTop);
  Vec3 angles = sleigh->LocalAngles();
  angles.z = 0;
  sleigh->SetLocalAngles(angles);
  TweenUtil::ScaleTo(sleigh, Object(), Vec3(1), kSleighScaleSeconds, 0, text::kScaleNormalSleigh);
}

}  // namespace starpath
