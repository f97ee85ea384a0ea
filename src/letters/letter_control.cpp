/*
 * Steers one letter through the writing scene by messages, without holding a reference to any
 * stroke. OnStart subscribes under keys made from root_, prepares the parts for learn or game mode
 * and switches them on; a stroke that starts announces itself, and the answer tells the current
 * stroke to begin. Finish reports move two independent counters, biShunNum_ for the strokes that
 * the child writes and autoBiShunNum_ for the demonstration. The child's last stroke leads to
 * LetterFinish, the demonstration's last one to ResetAutoShow and another round.
 */
#include "letters/letter_control.h"

#include <algorithm>

#include "core/events/messenger.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/tween/tween.h"
#include "letters/write_setting.h"

namespace starpath {
namespace {

constexpr const char* kLearnMode = "1";
constexpr const char* kMagicPage = "Write/Common/Prefabs/WriteMagicBg";
constexpr const char* kTeachMagicPage = "Write/Common/Prefabs/TeachWriteMagicBg";
constexpr const char* kTeachBoard = "Write/Common/Prefabs/Teachbg";
constexpr float kGameTeachShift = -1;
constexpr float kLearnTeachShift = -7;
constexpr float kBoardScale = 3;
constexpr float kBoardDrop = -0.3f;
constexpr float kAfterSound = 1;
constexpr float kTiltTime = 0.2f;
constexpr float kSpinTime = 0.2f;
constexpr float kSpin = 720;
constexpr float kFlyTime = 0.6f;
constexpr float kBeforeReport = 0.4f;

// The mode is stored as text, and whatever is not exactly "1" counts as game mode.
bool InLearnMode() {
  return StoredSettings::GetString("EnglishWriteType") == kLearnMode;
}

void Nudge(const ObjectRef& object, Vec3 by) {
  if (object) object->SetPosition(object->Position() + by);
}

// Puts a template behind everything else in the part.
ObjectRef Underlay(const char* path, const ObjectRef& part) {
  if (!part) return {};
  const ObjectRef made = Instantiate(path, part);
  if (made) made->SetSiblingIndex(0);
  return made;
}

// The list is keyed by the number as text, so stroke 2 is looked up as "2"; an unlisted stroke has
// 0 segments.
int SegmentsOf(int stroke) {
  const auto found = GameWriteSetting::BiShunList.find(std::to_string(stroke));
  return found == GameWriteSetting::BiShunList.end() ? 0 : found->second;
}

}  // namespace

STARPATH_REGISTER(LetterControl);
STARPATH_REGISTER(GameBigLetterControl);
STARPATH_REGISTER(GameBigLetterControl_g);
STARPATH_REGISTER(GameLitLetterControl);

// The base names no fields; the controllers publish the shared members under their own names, such
// as "BigLetter" or "LitLetter" for letterPart_.
void LetterControl::Describe(Class<LetterControl>&) {}

// Whatever is left out keeps its default from LetterCase, such as the tilt of 75 degrees. The
// initialisers must follow the order in which LetterCase declares its fields.
GameBigLetterControl::GameBigLetterControl()
    : LetterControl(
          {.part = "Big", .teach = "TeachBig", .place = "BigPos", .shifted = {"a", "h", "i", "j", "w"}}) {}

// Differs from GameBigLetterControl only in the shifted words: in learn mode with target "h", the
// demonstration stays put here and moves by -7 there.
GameBigLetterControl_g::GameBigLetterControl_g()
    : LetterControl({.part = "Big", .teach = "TeachBig", .place = "BigPos", .shifted = {"a"}}) {}

GameLitLetterControl::GameLitLetterControl()
    : LetterControl({.part = "Lit",
                     .teach = "TeachLit",
                     .place = "LitPos",
                     .shifted = {"a", "h", "i", "j", "w"},
                     .rootDrop = -0.6f,
                     .showsPicture = false,
                     .tilt = -75,
                     .leaveToY = -3,
                     .shrinkTime = 0.7f,
                     .saysWriteAction = true}) {}

void GameBigLetterControl::Describe(Class<GameBigLetterControl>& c) {
  using Self = GameBigLetterControl;
  c.Field("BigLetter", &Self::letterPart_).Field("ShowBigLetter", &Self::picture_);
  c.Field("TeachBig", &Self::teachPart_).Field("BigPos", &Self::place_);
  c.Field("FinishEffect", &Self::finishEffect_).Field("TargetWord", &Self::targetWord_);
  c.Field("BiShunNum", &Self::biShunNum_).Field("AutoBiShunNum", &Self::autoBiShunNum_);
}

void GameBigLetterControl_g::Describe(Class<GameBigLetterControl_g>& c) {
  using Self = GameBigLetterControl_g;
  c.Field("BigLetter", &Self::letterPart_).Field("ShowBigLetter", &Self::picture_);
  c.Field("TeachBig", &Self::teachPart_).Field("BigPos", &Self::place_);
  c.Field("FinishEffect", &Self::finishEffect_).Field("BiShunNum", &Self::biShunNum_);
  c.Field("AutoBiShunNum", &Self::autoBiShunNum_).Field("TargetWord", &Self::targetWord_);
}

void GameLitLetterControl::Describe(Class<GameLitLetterControl>& c) {
  using Self = GameLitLetterControl;
  c.Field("LitLetter", &Self::letterPart_).Field("ShowLitLetter", &Self::picture_);
  c.Field("LitPos", &Self::place_).Field("FinishEffect", &Self::finishEffect_);
  c.Field("TeachLit", &Self::teachPart_).Field("BiShunNum", &Self::biShunNum_);
  c.Field("AutoBiShunNum", &Self::autoBiShunNum_).Field("TargetWord", &Self::targetWord_);
}

// The scene names the root once it has made it, so the keys are known only now. The parts are still
// off; their strokes come to life at the end, once the counters are set.
void LetterControl::OnStart() {
  root_ = Object()->name;
  // Listening has to come before GameStart, because a stroke announces itself only once, as it
  // starts; if that were missed, nothing would tell the first stroke to begin.
  Messenger<std::string>::AddListener(Key("InitFinish"), this, &LetterControl::InitFinish);
  Messenger<std::string>::AddListener(Key("BiShunFinish"), this, &LetterControl::BiShunFinish);
  Messenger<std::string>::AddListener(Key("AutoBiShunFinish"), this, &LetterControl::AutoBiShunFinish);

  targetWord_ = StoredSettings::GetString("TargetWord", "a");
  const bool learning = InLearnMode();
  if (!learning) Nudge(teachPart_, {kGameTeachShift, 0, 0});
  biShunNum_ = autoBiShunNum_ = 1;
  if (learning) {
    Underlay(kMagicPage, letterPart_);
    Underlay(kTeachMagicPage, teachPart_);
    if (std::ranges::find(case_.shifted, targetWord_) != case_.shifted.end()) {
      Nudge(teachPart_, {kLearnTeachShift, 0, 0});
    }
    Nudge(Object(), {0, case_.rootDrop, 0});
  } else if (const ObjectRef board = Underlay(kTeachBoard, teachPart_)) {
    board->SetLocalScale(Vec3(kBoardScale));
    Nudge(board, {0, kBoardDrop, 0});
    if (const ObjectRef beside = Object()->Parent()) place_ = beside->Child(case_.place);
  }
  if (const ObjectRef beside = Object()->Parent()) finishEffect_ = beside->Child("FinishEffect");
  if (picture_) picture_->SetActive(false);
  if (finishEffect_) finishEffect_->SetActive(false);
  Start(GameStart());
}

// The keys are rebuilt from the remembered root_, so they match those of OnStart even if the
// object has been renamed since.
void LetterControl::OnDestroy() {
  Messenger<std::string>::RemoveListener(Key("InitFinish"), this, &LetterControl::InitFinish);
  Messenger<std::string>::RemoveListener(Key("BiShunFinish"), this, &LetterControl::BiShunFinish);
  Messenger<std::string>::RemoveListener(Key("AutoBiShunFinish"), this, &LetterControl::AutoBiShunFinish);
}

Routine LetterControl::GameStart() {
  if (letterPart_) letterPart_->SetActive(true);
  if (teachPart_) teachPart_->SetActive(true);
  co_return;
}

// Strokes send this as they start, so it can arrive several times for one letter. The answer goes
// to the stroke that the counter names, whichever stroke asked.
void LetterControl::InitFinish(const std::string& name) {
  Log::Info("InitFinish:{}", name);
  if (name == "Init") SendFirstStar();
  if (name == "AutoInit") SendAutoShow();
}

// For root "R", part "Big" and stroke 2 the key is "R_Big_bishun_2_FirstStar", so the stroke's
// object must be named "bishun_2" under a part named "Big". The segment count goes first, the
// stroke number second.
void LetterControl::SendFirstStar() const {
  Messenger<int, int>::Broadcast(Key(case_.part + "_bishun_" + std::to_string(biShunNum_) + "_FirstStar"),
                                 SegmentsOf(biShunNum_), biShunNum_);
}

void LetterControl::SendAutoShow() const {
  Messenger<int>::Broadcast(Key(case_.teach + "_bishun_" + std::to_string(autoBiShunNum_) + "_AutoShow"),
                            SegmentsOf(autoBiShunNum_));
}

std::optional<int> LetterControl::StrokeIn(const std::string& report) const {
  // The demonstration's reports pass this test too, since "TeachBig" contains "Big"; the separate
  // message keys keep the two apart.
  if (report.find(case_.part) == std::string::npos) return std::nullopt;
  // The first of 1, 2 and 3 found anywhere in the text wins: "Big_bishun_2" gives 2,
  // "Big_bishun_4" gives none. The names of part and stroke must therefore carry no other digit.
  for (const int stroke : {1, 2, 3}) {
    if (report.find(std::to_string(stroke)) != std::string::npos) return stroke;
  }
  return std::nullopt;
}

void LetterControl::BiShunFinish(const std::string& name) {
  const std::optional<int> stroke = StrokeIn(name);
  if (!stroke) return;
  // With three strokes to write, a report of 2 moves the counter to 3, and a report of 3 ends the
  // letter.
  if (GameWriteSetting::BiShunNum <= *stroke) {
    if (case_.showsPicture && picture_) picture_->SetActive(true);
    Start(LetterFinish());
    return;
  }
  biShunNum_ = *stroke + 1;
  SendFirstStar();
}

void LetterControl::AutoBiShunFinish(const std::string& name) {
  const std::optional<int> stroke = StrokeIn(name);
  if (!stroke) return;
  if (GameWriteSetting::BiShunNum <= *stroke) return ResetAutoShow();
  autoBiShunNum_ = *stroke + 1;
  SendAutoShow();
}

// All strokes are cleared before the first is shown again, because a drawn stroke draws nothing
// more while its BiShunFinished is set.
void LetterControl::ResetAutoShow() {
  for (int stroke = 1; stroke <= GameWriteSetting::BiShunNum; ++stroke) {
    Messenger<int>::Broadcast(Key(case_.teach + "_bishun_" + std::to_string(stroke) + "_Reset"),
                              SegmentsOf(stroke));
  }
  autoBiShunNum_ = 1;
  SendAutoShow();
}

// The letter says its name and sparkles. In learn mode it then tips over, spins and flies into its magic
// circle.
Routine LetterControl::LetterFinish() {
  const std::string letter = StoredSettings::GetString("SetCurWriteWord");
  Audio::PlayOnce(Assets::Load<AudioClip>("Write/" + letter + "/Audios/" + letter));
  if (finishEffect_) {
    finishEffect_->SetActive(true);
    if (const Ref<ParticleSystem> effect = finishEffect_->Get<ParticleSystem>()) effect->Play();
  }
  co_await Seconds(kAfterSound);

  if (teachPart_) teachPart_->SetActive(false);
  if (InLearnMode() && letterPart_) {
    // Read before the first tween, so that both rotations keep the y angle that the letter had at
    // rest.
    const Vec3 angles = letterPart_->LocalAngles();
    Tween::RotateTo(letterPart_, {case_.tilt, angles.y, angles.z},
                    {.time = kTiltTime, .ease = EaseType::linear});
    co_await Seconds(kTiltTime);
    Tween::RotateTo(letterPart_, {case_.tilt, angles.y, kSpin},
                    {.time = kSpinTime, .ease = EaseType::linear, .loop = LoopType::loop});
    Tween::MoveTo(letterPart_, {0, case_.leaveToY, 0}, {.time = kFlyTime, .ease = EaseType::linear});
    Tween::ScaleTo(letterPart_, Vec3(0), {.time = case_.shrinkTime, .ease = EaseType::linear});
    // The report goes out 0.4 seconds into a flight of 0.6, while the letter is still moving and
    // shrinking, so listeners cannot take it to mean that the letter has arrived.
    co_await Seconds(kBeforeReport);
    const std::string finished = case_.part + "_Finish";
    if (case_.saysWriteAction) Messenger<std::string>::Broadcast("WriteAction", finished);
    Messenger<std::string>::Broadcast("WriteActions", finished);
  }
  // Both modes end here, about 1 second after the start of the routine in game mode and 1.6 in
  // learn mode (1 + 0.2 + 0.4). The key has no root in front, so the payload tells which letter is
  // done.
  Messenger<std::string>::Broadcast("WriteFinishWrite", root_);
}

}  // namespace starpath
