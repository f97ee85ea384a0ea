/*
 * Lays the choice pages out again from what the test left behind, and lets the child replay their
 * sounds. Each Begin reads shared statics, namely the distractor words of the test pages and the
 * ChangeDict and ResultDict of TestMain, so these have to be filled first. OnFrame then turns a
 * touch into a coroutine that speaks, and PageShown quiets the speakers when another page comes
 * up. The picture review also turns ResultDict into the stars held in EnglishHelper.
 */
#include "english/testing/review_pages.h"

#include "engine/base/random.h"
#include "engine/log/log.h"
#include "english/testing/test_main.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

constexpr auto kQuiet = "5";
constexpr auto kTalking = "6";
constexpr int kUnusedDraw = 999;

bool IsTouched(const ObjectRef& touched, const ObjectRef& page, std::string_view path) {
  const ObjectRef child = page->Child(path);
  return child && touched == child;
}

}  // namespace

STARPATH_REGISTER(ReviewPage);
STARPATH_REGISTER(ResultType_1);
STARPATH_REGISTER(NumResultType_2);
STARPATH_REGISTER(ResultType_2);

void ReviewPage::Describe(Class<ReviewPage>& c) {
  c.Field("ResultCheck_right", &ReviewPage::ResultCheck_right);
  c.Field("ResultCheck_wrong", &ReviewPage::ResultCheck_wrong);
}

// Pages count from 1 and entries from 0, so page 3 reads entry 2. ShowVerdict uses the same shift.
bool ReviewPage::WasSwapped() const {
  return TestMain::ChangeDict.at(WordIndex - 1);
}

void ReviewPage::ShowVerdict() {
  const bool right = TestMain::ResultDict.at(WordIndex - 1);
  ShowMark(right);
  SetActive(ResultCheck_right, right);
  SetActive(ResultCheck_wrong, !right);
}

// ---- Which picture

void ResultType_1::Describe(Class<ResultType_1>& c) {
  using Self = ResultType_1;
  c.Field("sound", &Self::sound).Field("word_1", &Self::word_1).Field("word_2", &Self::word_2);
  c.Field("choose_right_1", &Self::choose_right_1);
  c.Field("Star_1", &Self::Star_1).Field("Star_2", &Self::Star_2).Field("Star_3", &Self::Star_3);
  c.Field("GameAudio", &Self::GameAudio);
}

// A letter test has two picture pages, each with a distractor slot of its own; page 2 reads the
// second.
std::string ResultType_1::Distractor() const {
  return Kind() == TestKind::Letter && WordIndex == 2 ? TestType_1::tmpTargetWord_1
                                                      : TestType_1::tmpTargetWord;
}

void ResultType_1::Begin() {
  isAudioPlaying = false;
  SoundAni = ArmatureOf(sound);
  // The number drawn is dropped: the order on the page comes from WasSwapped, so it repeats the
  // layout recorded during the test.
  Random::Int(1, kUnusedDraw);
  const std::string distractor = Distractor();
  if (!distractor.empty()) ShowPictures(distractor);
  Log::Info("{}", distractor);
  if (WasSwapped()) SwapAnswers(word_1 ? word_1->Object() : nullptr, word_2 ? word_2->Object() : nullptr);
  ShowVerdict();
  if (CountsStars()) Start(showResult());
}

void ResultType_1::ShowPictures(const std::string& distractor) {
  ShowPicture(word_1, TestAssets::Picture(TargetWord, Prefix()));
  ShowPicture(choose_right_1, TestAssets::Picture(TargetWord, Prefix()));
  ShowPicture(word_2, TestAssets::Picture(distractor, Prefix()));
}

void ResultType_1::PageShown(int page) {
  if (page == WordIndex) return;
  PlayOn(SoundAni, kQuiet);
  LetGoOfPlayer();
}

void ResultType_1::OnFrame() {
  for (const ObjectRef& touched : PressedColliders()) {
    if (IsTouched(touched, Object(), "Panel/Sound")) {
      Start(ShowTitle());
      break;
    }
  }
}

Routine ResultType_1::ShowTitle() {
  return Replay();
}

// Waits half a second before it looks at isAudioPlaying, so of two touches within that time the
// first to wake sets the flag and the other leaves. Say gives the time to wait for its clip, which
// keeps the target from starting over the instruction.
Routine ResultType_1::Replay() {
  TakePlayer();
  co_await Seconds(0.5f);
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  PlayOn(SoundAni, kTalking, Armature::kEndlessly);
  co_await Seconds(Say(TestAssets::Common(Kind() == TestKind::Number ? "type_1_num" : "TestTip_1")));
  co_await Seconds(Say(TestAssets::Voice(TargetWord, Prefix())));
  PlayOn(SoundAni, kQuiet, Armature::kEndlessly);
  isAudioPlaying = false;
}

Routine ResultType_1::showResult() {
  const int right = std::ranges::count(TestMain::ResultDict, true);
  Log::Info("{}", right);
  // Stored before Star_1 is tested, so a page laid out without stars still passes the result on.
  EnglishHelper::Star = TestStars(Kind(), TestMain::ResultDict);
  if (!Star_1) co_return;
  const Ref<Armature> stars[] = {Star_1, Star_2, Star_3};
  for (const StarEntrance& entrance : StarEntrances(Kind(), right)) {
    // Stars count from 1: an entrance.star of 2 picks stars[1], which is Star_2, and loads
    // test_effect_star2.
    const Ref<Armature>& star = stars[entrance.star - 1];
    GameAudio = Assets::Load<AudioClip>(TestAssets::Common(fmt::format("test_effect_star{}", entrance.star)));
    PlayAudios(GameAudio, /*loop=*/false);
    PlayOn(star, entrance.enter, 1);
    // The two lengths are added: an entrance of 1 second with a clip of 1.5 holds the next star
    // back for 2.5 seconds. A clip that did not load adds 0.
    co_await Seconds(LengthOf(star, entrance.enter) + (GameAudio ? GameAudio->Length() : 0));
    PlayOn(star, entrance.settle, 1);
  }
}

// ---- How many

void NumResultType_2::Describe(Class<NumResultType_2>& c) {
  c.Field("num_image", &NumResultType_2::num_image);
}

// NumTestType_2 declares its own tmpTargetWord, which hides that of TestType_1, so the two number
// pages do not overwrite each other's distractor.
std::string NumResultType_2::Distractor() const {
  return NumTestType_2::tmpTargetWord;
}

void NumResultType_2::ShowPictures(const std::string& distractor) {
  ShowPicture(num_image, TestAssets::Picture(TargetWord, TestAssets::kCount));
  ShowPicture(word_1, TestAssets::Picture(TargetWord));
  ShowPicture(choose_right_1, TestAssets::Picture(TargetWord));
  ShowPicture(word_2, TestAssets::Picture(distractor));
}

Routine NumResultType_2::Replay() {
  TakePlayer();
  co_await Seconds(0.5f);
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  PlayOn(SoundAni, kTalking, Armature::kEndlessly);
  co_await Seconds(Say(TestAssets::Common("type_2_num")));
  co_await Seconds(Say(TestAssets::Voice(TargetWord)));
  PlayOn(SoundAni, kQuiet, Armature::kEndlessly);
  isAudioPlaying = false;
}

// ---- Which voice

void ResultType_2::Describe(Class<ResultType_2>& c) {
  using Self = ResultType_2;
  c.Field("sound_right", &Self::sound_right).Field("sound_wrong", &Self::sound_wrong);
  c.Field("word_1", &Self::word_1).Field("SoundAni_right_1", &Self::SoundAni_right_1);
}

void ResultType_2::Begin() {
  isAudioPlaying = false;
  Random::Int(1, kUnusedDraw);
  tmpTargetWord =
      Kind() == TestKind::Letter && WordIndex == 4 ? TestType_2::tmpTargetWord_1 : TestType_2::tmpTargetWord;
  ShowPicture(word_1, VoiceChoicePicture(Kind(), WordIndex, TargetWord));
  Log::Info("{}", tmpTargetWord);
  LayOutVoices(sound_right, sound_wrong, WasSwapped(), tmpTargetWord);
  ShowVerdict();
}

void ResultType_2::PageShown(int page) {
  if (page == WordIndex) return;
  for (const Ref<Armature>& speaker : SoundList) PlayOn(speaker, kQuiet);
  LetGoOfPlayer();
}

void ResultType_2::OnFrame() {
  for (const ObjectRef& touched : PressedColliders()) {
    if (IsTouched(touched, Object(), "Panel/sound_1") || IsTouched(touched, Object(), "Panel/sound_2")) {
      // The names follow the places after any swap, so sound_1 is entry 0 of both lists, whichever
      // answer stands there.
      Start(ShowAudio(touched->name == "sound_1" ? 0 : 1));
      break;
    }
    if (IsTouched(touched, Object(), "RightSound")) {
      Start(ShowRightAudio());
      break;
    }
  }
}

Routine ResultType_2::ShowAudio(int k) {
  return Speak(SoundList[k], ClipList[k], /*takesPlayer=*/true);
}

// Takes its clip from the target and not from ClipList, so a swap has no effect on it.
Routine ResultType_2::ShowRightAudio() {
  return Speak(SoundAni_right_1, VoiceChoiceClip(Kind(), WordIndex, TargetWord), /*takesPlayer=*/true);
}

}  // namespace starpath
