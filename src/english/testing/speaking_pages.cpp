/*
 * Runs the pages on which the child reads aloud, and their review. TestStart launches ShowTitle,
 * which asks the question, sets ReadStart and opens the evaluation through EnglishHelper; from
 * then on OnFrame drains the progress meter, stops the evaluation near its end and starts
 * ReadFinish. The callbacks of the evaluation arrive separately and leave the verdict in
 * TestMain::ResultDict and the location of the recording in a static path. The review reads both,
 * so those two places are the link between the pages.
 */
#include "english/testing/speaking_pages.h"

#include <charconv>

#include "core/files/path_helper.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "english/testing/test_main.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

// The speaker: at rest, arriving, asking, and listening.
constexpr auto kRest = "1";
constexpr auto kArrive = "2";
constexpr auto kAsk = "3";
constexpr auto kListen = "31";
// The sound waves beside it: still, and waiting for a voice.
constexpr auto kStill = "1";
constexpr auto kWaiting = "2";
// The review's figures: quiet and playing.
constexpr auto kQuiet = "5";
constexpr auto kPlaying = "6";

constexpr auto kPlayPicture = "Testing/Common/Sprites/test_play";
constexpr auto kPausePicture = "Testing/Common/Sprites/test_pause";
constexpr auto kRecordingExtension = ".mp3";
constexpr auto kLocalAddress = "file://";

constexpr Vec3 kSubmitShake{0, 0, 10};
constexpr float kSubmitShakeTime = 1;

// A missing meter reads as 0, the same as one that has run out, so callers need no null test of
// their own before comparing.
float FillOf(const Ref<Image>& meter) {
  return meter ? meter->FillAmount() : 0;
}

// The whole text has to be a number: "87.5" gives 87.5, while "87.5%", " 87" and an empty text
// give nothing.
std::optional<double> NumberIn(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace

STARPATH_REGISTER(TestType_3);
STARPATH_REGISTER(ResultType_3);

// Odd letter pages show the capital and even ones the small letter, so page 5 gives the capital
// and page 6 the small one. An empty result tells the caller to leave its picture alone.
std::string SpeakingPicture(TestKind kind, int page, const std::string& target) {
  if (kind == TestKind::Letter && page >= 1 && page <= 6) {
    return TestAssets::Picture(target, page % 2 == 0 ? TestAssets::kSmall : TestAssets::kCapital);
  }
  if (kind == TestKind::Word && page == 3) return TestAssets::Picture(target);
  return {};
}

// Ends only when the clip has played out, so a caller that awaits it can time an animation by it.
// A location without the extension, such as an empty one, ends it silently; other failures are
// logged and end it early. The location is taken by value because the coroutine still needs it
// after its waits.
Routine PlayRecording(TestPage& page, std::string location) {
  if (!location.ends_with(kRecordingExtension)) co_return;
  // Shared with the worker's lambda, so the buffer lives until the read is over even if this
  // routine is dropped meanwhile.
  auto bytes = std::make_shared<Bytes>();
  std::string failure;
  if (!location.starts_with(kLocalAddress)) {
    failure = "it is not on this machine";
  } else {
    try {
      co_await OnWorker(
          [bytes, path = PathHelper::RemoveFileProtocol(location)] { *bytes = ReadFile(path); });
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  const AudioClipPtr clip = failure.empty() ? AudioClip::FromBytes(std::move(*bytes)) : nullptr;
  if (failure.empty() && !clip) failure = "it is no sound";
  if (!failure.empty()) {
    Log::Warning("The recording {} cannot be played: {}", location, failure);
    co_return;
  }
  page.PlayAudios(clip, /*loop=*/false);
  co_await Seconds(clip->Length());
}

// ---- Say it

void TestType_3::Describe(Class<TestType_3>& c) {
  using Self = TestType_3;
  c.Field("Speaker", &Self::Speaker).Field("yinlang_left", &Self::yinlang_left);
  c.Field("yinlang_right", &Self::yinlang_right)
      .Field("word_1", &Self::word_1)
      .Field("progress", &Self::progress);
  c.Field("ReadFinishBtn", &Self::ReadFinishBtn)
      .Field("mPlay", &Self::mPlay)
      .Field("mSubmit", &Self::mSubmit);
  c.Field("choosed", &Self::choosed).Field("ReadStart", &Self::ReadStart).Field("isPlay", &Self::isPlay);
  c.Field("isStopOralEvaluation", &Self::isStopOralEvaluation);
  c.Operation("OnClickAgain", &Self::OnClickAgain).Operation("OnClickPlay", &Self::OnClickPlay);
  c.Operation("OralEvaluationResult", &Self::OralEvaluationResult).Operation("OralMp3", &Self::OralMp3);
  c.Operation("YinLangChange", &Self::YinLangChange);
}

// Pages 3 and 5 share the first path, since one belongs to the word test and the other to the
// letter test. Page 6 needs its own to keep the recording of page 5.
std::string& TestType_3::RecordingOf(int page) {
  return page == 6 ? AudioPath_2 : AudioPath_1;
}

void TestType_3::Begin() {
  isAudioPlaying = ReadStart = isPlay = false;
  SetActive(choosed, false);
  SpeakerAni = ArmatureOf(Speaker);
  if (const std::string picture = SpeakingPicture(Kind(), WordIndex, TargetWord); !picture.empty()) {
    ShowPicture(word_1, picture);
  }
}

void TestType_3::PageShown(int page) {
  if (page == WordIndex) {
    // Fill left in the meter means the reading is not finished, so it begins again from the
    // question. An empty meter marks a finished page, which only shows its closing controls.
    if (FillOf(progress) > 0) {
      isAudioPlaying = false;
      Start(TestStart());
      SetActive(ReadFinishBtn, false);
    } else {
      SetActive(ReadFinishBtn, true);
    }
    return;
  }
  LetGoOfPlayer();
  Rest();
  // A reading broken off by leaving gets its full time back, while a finished one stays at 0 and
  // is not reopened on return.
  if (progress && FillOf(progress) > 0) progress->SetFillAmount(1);
  ReadStart = false;
}

void TestType_3::Rest() {
  PlayOn(yinlang_left, kStill);
  PlayOn(yinlang_right, kStill);
  PlayOn(SpeakerAni, kRest);
}

// Does not wait for the title: ShowTitle runs as a routine of its own, and the meter stands still
// until that sets ReadStart.
Routine TestType_3::TestStart() {
  ReadStart = false;
  TakePlayer();
  Start(ShowTitle());
  co_await NextFrame();
}

Routine TestType_3::ShowTitle() {
  co_await Seconds(0.5f);
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  PlayOn(SpeakerAni, kArrive, 1);
  co_await Seconds(LengthOf(SpeakerAni, kArrive));
  PlayOn(SpeakerAni, kAsk, Armature::kEndlessly);
  co_await Seconds(Say(TestAssets::Common(Kind() == TestKind::Letter ? "type_3_alpha" : "type_3_word")));
  PlayOn(SpeakerAni, kListen, Armature::kEndlessly);
  // Set only after the question has been spoken, so asking costs no reading time. Nothing is
  // awaited from here to StartOralEvaluation, so the meter and the evaluation start together.
  ReadStart = true;
  PlayOn(yinlang_left, kWaiting, Armature::kEndlessly);
  PlayOn(yinlang_right, kWaiting, Armature::kEndlessly);
  StartOralEvaluation();
  isAudioPlaying = false;
}

void TestType_3::StartOralEvaluation() {
  Log::Info("The reading of page {} begins", WordIndex);
  isStopOralEvaluation = false;
  // The bridge outlives the page, so it holds the page only by a handle.
  const Ref<TestType_3> page(this);
  EnglishHelper::StartOralEvaluationTest(
      [page](const std::string& score) {
        if (page) page->OralEvaluationResult(score);
      },
      [page](const std::string& location) {
        if (page) page->OralMp3(location);
      },
      [page](const std::string& animation) {
        if (page) page->YinLangChange(animation);
      });
}

void TestType_3::OnFrame() {
  if (!ReadStart) return;
  if (FillOf(progress) > 0) {
    // Each call takes the same share: with a step of 0.02 and a reading time of 5, that would be
    // 0.004, or about 250 calls for a full meter.
    progress->SetFillAmount(FillOf(progress) - Time::kStep / kReadingTime);
    // The fill stays below the limit for the remaining calls, so the flag is what keeps the stop
    // from being sent again.
    if (FillOf(progress) < kStopBelow && !isStopOralEvaluation) {
      isStopOralEvaluation = true;
      EnglishHelper::StopOralEvaluation();
    }
  }
  if (FillOf(progress) <= 0) Start(ReadFinish());
}

Routine TestType_3::ReadFinish() {
  Rest();
  SetActive(ReadFinishBtn, true);
  ReadStart = false;
  SetActive(Speaker, false);
  if (IsLastPage() && mSubmit) {
    mSubmit->interactable = true;
    Tween::ShakeScale(mSubmit->Object(), kSubmitShake, kSubmitShakeTime);
  }
  co_await NextFrame();
}

// A score that cannot be read leaves the earlier verdict in place. The limit itself is not enough:
// if kRightAbove were 60, a score of 60 would be wrong and 60.5 right.
void TestType_3::OralEvaluationResult(const std::string& score) {
  const std::optional<double> number = NumberIn(score);
  if (!number) return Log::Warning("The score '{}' is no number", score);
  Log::Info("The reading of page {} scores {}", WordIndex, *number);
  TestMain::ResultDict.at(WordIndex - 1) = *number > kRightAbove;
}

void TestType_3::OralMp3(const std::string& location) {
  // showKidVoice lists the same pages, so a new speaking page has to be added in both places and
  // given a path in RecordingOf.
  if (WordIndex == 3 || WordIndex == 5 || WordIndex == 6) RecordingOf(WordIndex) = location;
}

void TestType_3::YinLangChange(const std::string& animation) {
  PlayOn(yinlang_left, animation, Armature::kEndlessly);
  PlayOn(yinlang_right, animation, Armature::kEndlessly);
}

// Undoes what ReadFinish did and refills the meter. isAudioPlaying must be cleared before
// TestStart, because ShowTitle leaves without asking while it is set. The old verdict and
// recording stay until new callbacks replace them.
void TestType_3::OnClickAgain() {
  if (progress) progress->SetFillAmount(1);
  isStopOralEvaluation = false;
  SetActive(Speaker, true);
  SetActive(ReadFinishBtn, false);
  isAudioPlaying = false;
  Start(TestStart());
}

// One button for both actions: the first click turns isPlay on and starts the recording, and the
// next turns it off, stops the sound and returns before anything is started.
void TestType_3::OnClickPlay() {
  isPlay = !isPlay;
  if (mPlay) {
    if (const Ref<Image> image = mPlay->Object()->Get<Image>()) {
      ShowPicture(image, isPlay ? kPausePicture : kPlayPicture);
    }
  }
  SetActive(choosed, isPlay);
  if (!isPlay) return StopAudios();
  Start(PlayRecording(*this, RecordingOf(WordIndex)));
}

// ---- Hear it again

void ResultType_3::Describe(Class<ResultType_3>& c) {
  using Self = ResultType_3;
  c.Field("KidSound", &Self::KidSound).Field("RightSound", &Self::RightSound).Field("word_1", &Self::word_1);
  c.Field("ResultRight", &Self::ResultRight).Field("ResultWrong", &Self::ResultWrong);
  c.Field("isWorking", &Self::isWorking);
  c.Operation("OnClickPlay", &Self::OnClickPlay).Operation("OnClickAgain", &Self::OnClickAgain);
}

void ResultType_3::Begin() {
  isWorking = true;
  if (const std::string picture = SpeakingPicture(Kind(), WordIndex, TargetWord); !picture.empty()) {
    ShowPicture(word_1, picture);
  }
  const bool right = TestMain::ResultDict.at(WordIndex - 1);
  if (ResultRight) ResultRight->Object()->SetActive(right);
  if (ResultWrong) ResultWrong->Object()->SetActive(!right);
}

void ResultType_3::PageShown(int page) {
  if (page != WordIndex) LetGoOfPlayer();
}

void ResultType_3::OnFrame() {
  if (!isWorking) return;
  const ObjectRef kid = Object()->Child("Panel/KidSound");
  const ObjectRef model = Object()->Child("RightSound");
  for (const ObjectRef& touched : PressedColliders()) {
    if (kid && touched == kid) {
      Start(showKidVoice());
      break;
    }
    if (model && touched == model) {
      Start(RightVoices());
      break;
    }
  }
}

// Awaits the recording, so the figure moves for as long as the clip lasts; if nothing can be
// played, it goes quiet at once.
Routine ResultType_3::showKidVoice() {
  if (!KidSound) co_return;
  TakePlayer();
  PlayOn(KidSound, kPlaying, Armature::kEndlessly);
  const bool speaking = WordIndex == 3 || WordIndex == 5 || WordIndex == 6;
  if (speaking) co_await PlayRecording(*this, TestType_3::RecordingOf(WordIndex));
  PlayOn(KidSound, kQuiet, 1);
  co_await NextFrame();
}

Routine ResultType_3::RightVoices() {
  Log::Info("RightVoices");
  if (!RightSound) co_return;
  Log::Info("RightVoices1");
  TakePlayer();
  PlayOn(RightSound, kPlaying, Armature::kEndlessly);
  // Stays empty for a page that none of the cases below names, and then the figure turns quiet
  // without a word. Letter page 5 says the capital form, letter page 6 the small one, and word
  // page 3 the plain word.
  std::string clip;
  if (Kind() == TestKind::Letter && WordIndex == 5)
    clip = TestAssets::Voice(TargetWord, TestAssets::kCapital);
  if (Kind() == TestKind::Letter && (WordIndex == 6 || WordIndex == 1)) {
    clip = TestAssets::Voice(TargetWord, TestAssets::kSmall);
  }
  if (Kind() == TestKind::Word && WordIndex == 3) clip = TestAssets::Voice(TargetWord);
  if (!clip.empty()) co_await Seconds(Say(clip));
  PlayOn(RightSound, kQuiet, 1);
  co_await NextFrame();
}

}  // namespace starpath
