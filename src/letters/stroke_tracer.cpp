/*
 * Lets the child write one stroke with a finger, segment by segment, and runs the stars along it.
 * A FirstStar message gathers the stars and tips, and WriteStart then opens the stroke; from there
 * OnFrame either traces the finger or, after an early release, unwinds the stroke to its start.
 * TakeTouch does the writing by the rules of stroke_rules, and a finished stroke reports to its
 * letter only once the finger is lifted. A star watches the finger for itself and tells its stroke
 * by message that it has burst, which moves StarFinish on.
 */
#include "letters/stroke_tracer.h"

#include <algorithm>

#include "core/events/messenger.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "letters/write_setting.h"

namespace starpath {
namespace {

constexpr const char* kSkeleton = "write_star_effect";
constexpr const char* kStarSlot = "star";
constexpr const char* kStarNumbers = "Write/Common/Sprites/star_";
constexpr const char* kSong = "Write/Common/Audios/write_song";
constexpr const char* kStarTouched = "Write/Common/Audios/write_star_touched";
constexpr float kLightsNextStar = 0.1f;
constexpr float kEmpty = 0.05f;  // Below it, an unwinding segment counts as empty.
constexpr float kAdvancedStart = 0.2f;
constexpr float kMostTime = 1;     // Of a frame, for the tips and the unwinding.
constexpr float kSparkleLife = 2;  // Seconds for each whole of fill.

float FrameTime() {
  return std::min(Time::kStep, kMostTime);
}

Ref<Image> ImageOf(const SceneObject& parent, const std::string& name) {
  const ObjectRef child = parent.Child(name);
  return child ? child->Get<Image>() : nullptr;
}

std::string NameOf(const ObjectRef& object) {
  return object ? object->name : std::string();
}

}  // namespace

void StarLook::Light(const Ref<Armature>& star) {
  if (!star) return;
  // Light can be called on many frames of one drag; without this test the animation would start
  // afresh each time.
  if (star->IsPlaying() && star->LastAnimationName() == kLit) return;
  star->Play(kLit, Armature::kEndlessly);
}

// ---- The stroke

STARPATH_REGISTER(GameBiShunControl);
STARPATH_REGISTER(GameBiShunControl_g);
STARPATH_REGISTER(GameBiShunControl_j);
STARPATH_REGISTER(GameBiShunControl_o);
STARPATH_REGISTER(GameBiShunControl_s);
STARPATH_REGISTER(GameBiShunControl_u);
STARPATH_REGISTER(GameBiShunControl_x);

void GameBiShunControl::Describe(Class<GameBiShunControl>& c) {
  using Self = GameBiShunControl;
  c.Field("StarList", &Self::StarList).Field("bisunTipList", &Self::bisunTipList);
  c.Field("BiShunTotalNum", &Self::BiShunTotalNum).Field("GameWorking", &Self::GameWorking);
  c.Field("WriteWorking", &Self::WriteWorking).Field("isTouched", &Self::isTouched);
  c.Field("BiShunTarget", &Self::BiShunTarget).Field("JieGouNum", &Self::JieGouNum);
  c.Field("TargetHeight", &Self::TargetHeight).Field("TargetPosHeight", &Self::TargetPosHeight);
  c.Field("TargetWidth", &Self::TargetWidth).Field("TargetPosWidth", &Self::TargetPosWidth);
  c.Field("LastFilledCount", &Self::LastFilledCount).Field("StarFinish", &Self::StarFinish);
  c.Field("StarBreaking", &Self::StarBreaking).Field("BiShunFinished", &Self::BiShunFinished);
  c.Field("BiShunStoped", &Self::BiShunStoped).Field("isFinish", &Self::isFinish);
  c.Field("tipIndex", &Self::tipIndex).Field("tipStart", &Self::tipStart);
  c.Field("starIndex", &Self::starIndex).Field("isWriteSong", &Self::isWriteSong);
}

// The keys need the names of the part and of the root above it, so the stroke must already hang in
// its place. Listening starts before OnStart announces the stroke, since the letter answers that
// with FirstStar.
void GameBiShunControl::OnCreate() {
  const ObjectRef part = Object()->Parent();
  part_ = NameOf(part);
  root_ = part ? NameOf(part->Parent()) : std::string();
  Messenger<int, int>::AddListener(Key("FirstStar"), this, &GameBiShunControl::ShowFirstStar);
  Messenger<std::string>::AddListener(Key("StarFinish"), this, &GameBiShunControl::StarFinishNum);
}

void GameBiShunControl::OnStart() {
  Messenger<std::string>::Broadcast(root_ + "_InitFinish", "Init");
}

void GameBiShunControl::OnDestroy() {
  Messenger<int, int>::RemoveListener(Key("FirstStar"), this, &GameBiShunControl::ShowFirstStar);
  Messenger<std::string>::RemoveListener(Key("StarFinish"), this, &GameBiShunControl::StarFinishNum);
}

std::string GameBiShunControl::Key(const std::string& message) const {
  return root_ + "_" + Report() + "_" + message;
}

std::string GameBiShunControl::Report() const {
  return part_ + "_" + Object()->name;
}

void GameBiShunControl::ShowFirstStar(int num, int bishunNum) {
  // FirstStar can come more than once, and a stroke that is already written must not be opened
  // again.
  if (isFinish) return;
  BiShunTotalNum = num;
  UpdateStarList(num);
  if (!StarList.empty()) StarLook::Light(StarList.front());
  MakeCurrent(1);
  Start(WriteStart(bishunNum));
}

void GameBiShunControl::StarFinishNum(const std::string& name) {
  // The number found doubles as the index of the next star: "star_2" sets 2, and StarList[2] is
  // star 3. A name beyond star_4 leaves StarFinish as it was.
  for (int star = 1; star <= 4; ++star) {
    if (name.find("star_" + std::to_string(star)) != std::string::npos) {
      StarFinish = star;
      return;
    }
  }
}

void GameBiShunControl::UpdateStarList(int num) {
  StarList.clear();
  bisunTipList.clear();
  // There is one star more than there are segments, 3 for a stroke of 2. Star i is expected at
  // index i - 1, so the template must number its stars from 1 without gaps.
  for (int i = 1; i <= num + 1; ++i) {
    const ObjectRef star = Object()->Child("star_" + std::to_string(i));
    const Ref<Armature> armature = star ? star->Get<Armature>() : nullptr;
    if (!armature) continue;
    StarList.push_back(armature);
    ReplaceSlot(kSkeleton, armature, kStarSlot, Assets::Load<Picture>(kStarNumbers + std::to_string(i)));
  }
  for (int i = 1; i <= num; ++i) {
    if (const Ref<Image> tip = ImageOf(*Object(), "t_" + std::to_string(i))) {
      tip->SetFillAmount(0);
      bisunTipList.push_back(tip);
    }
  }
}

void GameBiShunControl::ReplaceSlot(const std::string& /*name*/, const Ref<Armature>& armature,
                                    const std::string& slotname, const PicturePtr& texture) {
  // Every star is built from the one skeleton, so its display is the slot's own.
  armature->ReplaceSlot(slotname, texture);
}

void GameBiShunControl::MakeCurrent(int segment) {
  JieGouNum = segment;
  // Empty when the template has no such segment. The box is not refreshed here, so Measure has to
  // follow before a finger is judged against the new segment.
  BiShunTarget = ImageOf(*Object(), std::to_string(segment));
}

// The segment as it stands on the screen, so that the finger is measured against what it sees, on a
// screen of any shape.
void GameBiShunControl::Measure() {
  if (!BiShunTarget) return;
  const SceneObject& segment = *BiShunTarget->Object();
  const Rect onScreen = LocalToScreen(segment).Bounds(segment.LocalRect());
  const SegmentBox box = SegmentBox::Of(onScreen);
  TargetWidth = box.width;
  TargetPosWidth = box.right;
  TargetHeight = box.height;
  TargetPosHeight = box.top;
}

Routine GameBiShunControl::WriteStart(int num) {
  // The number is the stroke's, not a segment count: only stroke 1 waits, and later ones open
  // without delay.
  if (num == 1) co_await Seconds(GameWriteSetting::WriteTimeOffset);
  Measure();  // Where it stands now that the scene has settled.
  tipStart = true;
  GameWorking = true;
  WriteWorking = true;
}

void GameBiShunControl::OnFrame() {
  // This has to stand before the return below, because a finished stroke has GameWorking off.
  // Waiting for the release keeps the next stroke from opening under a finger that is still down,
  // and clearing BiShunStoped makes it a single report.
  if (Input::Released() && BiShunFinished && BiShunStoped) {
    BiShunStoped = false;
    Messenger<std::string>::Broadcast(root_ + "_BiShunFinish", Report());
  }
  FillTips();
  if (!GameWorking || isFinish) return;
  if (!WriteWorking) {
    if (!BiShunFinished) Unwind();
    return;
  }
  Trace();
}

// The tips fill one after another, a second each, and each full tip lights the next star.
void GameBiShunControl::FillTips() {
  if (!tipStart) return;
  // Tips that the template lacks are left out of the list, so it can be shorter than
  // BiShunTotalNum and both limits are needed.
  if (tipIndex >= BiShunTotalNum || tipIndex >= static_cast<int>(bisunTipList.size())) {
    tipStart = false;
    return;
  }
  const Ref<Image>& tip = bisunTipList[static_cast<size_t>(tipIndex)];
  if (tip) tip->SetFillAmount(tip->FillAmount() + FrameTime());
  if (!tip || tip->FillAmount() >= 1) {
    if (starIndex < static_cast<int>(StarList.size()))
      StarLook::Light(StarList[static_cast<size_t>(starIndex)]);
    ++starIndex;
    ++tipIndex;
  }
  if (tipIndex >= BiShunTotalNum) tipStart = false;
}

void GameBiShunControl::Trace() {
  const Ref<ParticleSystem>& sparkles = GameWriteSetting::Sparkles;
  if (Input::Pressed()) {
    if (sparkles) sparkles->Play();
    isTouched = true;
  } else if (Input::Released()) {
    if (sparkles) sparkles->Stop();
    // With nothing filled there is nothing to undo, and tracing stays open. A later segment begins
    // at 0.2, so a release right after moving on to it does unwind the stroke.
    if (!BiShunFinished && BiShunTarget && BiShunTarget->FillAmount() > 0) WriteWorking = false;
    isTouched = false;
  } else if (isTouched) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 touch = Input::Position();
    TakeTouch(touch, camera->ToWorld(touch));
  }
}

void GameBiShunControl::TakeTouch(Vec2 touch, Vec3 world) {
  const Ref<ParticleSystem>& sparkles = GameWriteSetting::Sparkles;
  for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(world))) {
    // Tested on each turn, since an earlier collider in the same list may have completed the
    // stroke.
    if (BiShunFinished) return;
    if (!collider || !BiShunTarget || collider->Object() != BiShunTarget->Object()) continue;
    if (BiShunTarget->FillAmount() >= 1) continue;
    Start(showWriteSong());
    if (sparkles) sparkles->Object()->SetPosition({world.x, world.y, 0});

    const FillRule rule = RuleFor(kind_, BiShunTarget->fillMethod, BiShunTarget->fillOrigin);
    const float wanted = FillAt(rule, {TargetPosWidth, TargetPosHeight, TargetWidth, TargetHeight}, touch);
    // A refused touch leaves LastFilledCount alone, so the finger can return to where the fill
    // ends and go on from there.
    if (!Accepts(rule, wanted, LastFilledCount)) continue;
    BiShunTarget->SetFillAmount(wanted);
    if (sparkles) sparkles->SetStartLifetime(kSparkleLife * BiShunTarget->FillAmount());
    LastFilledCount = BiShunTarget->FillAmount();
    if (LastFilledCount > kLightsNextStar && StarFinish < static_cast<int>(StarList.size())) {
      StarLook::Light(StarList[static_cast<size_t>(StarFinish)]);
    }
    // Past the threshold the rest is filled in: a plain segment that reaches 0.8 jumps to 1.
    if (LastFilledCount <= CompletionOf(kind_, rule)) continue;
    BiShunTarget->SetFillAmount(1);
    if (JieGouNum == BiShunTotalNum) {
      BiShunFinished = true;
      GameWorking = WriteWorking = isTouched = false;
      BiShunStoped = true;
      Start(BiShunFinish());
    } else {
      GetNextBiShun();
    }
  }
}

void GameBiShunControl::GetNextBiShun() {
  if (JieGouNum >= BiShunTotalNum) return;
  MakeCurrent(JieGouNum + 1);
  if (BiShunTarget) BiShunTarget->SetFillAmount(kAdvancedStart);
  // Steps are judged from this value, so it must match the head start: the next touch may ask for
  // 0.2 up to just below 0.6, or for more under OpenFromBottom, which has no upper limit.
  LastFilledCount = kAdvancedStart;
  Measure();
  WriteWorking = true;
}

Routine GameBiShunControl::BiShunFinish() {
  isFinish = true;
  if (GameWriteSetting::Sparkles) GameWriteSetting::Sparkles->Stop();
  co_await NextFrame();
}

// Each segment empties in just under a second, the last one first, and then the stroke begins again.
void GameBiShunControl::Unwind() {
  if (!BiShunTarget) return Restart();
  // LastFilledCount stays fixed while a segment empties, so the speed follows how much was
  // written: from 0.6 it loses 0.6 a second and falls below 0.05 after about 0.92 seconds.
  BiShunTarget->SetFillAmount(BiShunTarget->FillAmount() - LastFilledCount * FrameTime());
  if (BiShunTarget->FillAmount() >= kEmpty) return;
  BiShunTarget->SetFillAmount(0);
  if (JieGouNum != 1) {
    MakeCurrent(JieGouNum - 1);
    // Earlier segments were written whole, so they empty from 1.
    LastFilledCount = 1;
    return;
  }
  Restart();
}

void GameBiShunControl::Restart() {
  for (const Ref<Armature>& star : StarList) {
    if (!star) continue;
    star->Play(StarLook::kUnlit, 1);
    // A burst star has been scaled to nothing, so its size must come back as well as its
    // animation.
    star->Object()->SetLocalScale(Vec3(StarLook::kScale));
  }
  // This follows the loop, which would otherwise put the first star out again.
  if (!StarList.empty()) StarLook::Light(StarList.front());
  StarFinish = 0;
  MakeCurrent(1);
  LastFilledCount = 0;
  Measure();
  WriteWorking = true;
}

Routine GameBiShunControl::showWriteSong() {
  // TakeTouch calls this again and again during a drag; isWriteSong stays set for the length of
  // the clip, so the song does not overlap itself.
  if (isWriteSong) co_return;
  isWriteSong = true;
  const AudioClipPtr song = Assets::Load<AudioClip>(kSong);
  Audio::PlayOnce(song);
  co_await Seconds(song->Length());
  isWriteSong = false;
}

// ---- The star

STARPATH_REGISTER(GameStarControl);

void GameStarControl::Describe(Class<GameStarControl>& c) {
  using Self = GameStarControl;
  c.Field("isTouched", &Self::isTouched)
      .Field("StarBreaking", &Self::StarBreaking)
      .Field("mStar", &Self::mStar);
}

void GameStarControl::OnStart() {
  StarBreaking = false;
  mStar = Object()->Get<Armature>();
}

void GameStarControl::OnFrame() {
  // Only a star whose last animation is kLit reacts to a held finger; an unlit or broken one
  // ignores it.
  if (Input::Pressed()) {
    isTouched = true;
  } else if (Input::Released()) {
    isTouched = false;
  } else if (isTouched && mStar && mStar->LastAnimationName() == StarLook::kLit) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(camera->ToWorld(Input::Position())))) {
      if (collider && collider->Object() == Object()) {
        Start(StarAction());
        return;
      }
    }
  }
}

Routine GameStarControl::StarAction() {
  if (StarBreaking) co_return;
  Audio::PlayOnce(Assets::Load<AudioClip>(kStarTouched));
  StarBreaking = true;
  mStar->Play(StarLook::kBroken, 1);
  const ObjectRef stroke = Object()->Parent();
  const ObjectRef part = stroke ? stroke->Parent() : nullptr;
  const ObjectRef root = part ? part->Parent() : nullptr;
  // This must equal the stroke's own Key("StarFinish"), for example "R_Big_bishun_1_StarFinish",
  // with "star_2" as the payload.
  Messenger<std::string>::Broadcast(NameOf(root) + "_" + NameOf(part) + "_" + NameOf(stroke) + "_StarFinish",
                                    Object()->name);
  // During the wait the animation's name is the guard: while kBroken is the last one, OnFrame does
  // not start this routine again.
  StarBreaking = false;
  // The burst plays out before the star goes, until its stroke begins again.
  co_await Seconds(mStar->Length(StarLook::kBroken));
  // If the stroke has begun again during the wait, another animation is the last one and the star
  // keeps its size.
  if (mStar->LastAnimationName() == StarLook::kBroken) Object()->SetLocalScale(Vec3(0));
}

}  // namespace starpath
