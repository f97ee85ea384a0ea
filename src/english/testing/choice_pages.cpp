/*
 * Runs the test pages that offer two answers, the target and a distractor drawn from the word
 * list. Begin lays a page out, draws whether the answers change places and notes that in
 * TestMain::ChangeDict; PageShown starts the spoken question, or quiets the page when another one
 * is shown; Answer shows the mark and stores the result in TestMain::ResultDict. The speaking
 * routines share isAudioPlaying to keep from talking over each other. Pages count from 1, so a
 * page's entry in both records is WordIndex - 1.
 */
#include "english/testing/choice_pages.h"

#include "core/events/messenger.h"
#include "engine/base/random.h"
#include "engine/log/log.h"
#include "english/testing/test_main.h"

namespace starpath {
namespace {

// The speakers, and the marks.
constexpr auto kQuiet = "5";
constexpr auto kTalking = "6";
constexpr auto kMarked = "1";

// Bounds of the random step handed to DistractorOf: from 2 up to 3 for number pictures, 9 for
// other pictures and 4 for voices.
constexpr int kLowestStep = 2;
constexpr int kNumberStep = 3;
constexpr int kPictureStep = 9;
constexpr int kVoiceStep = 4;
constexpr int kHighestDraw = 999;

std::string Instruction(TestKind kind, int type) {
  // Indexed by the value of TestKind, so the order has to follow the enum, and a new kind needs a
  // name here. Type 2 with index 0 gives "type_2_num".
  constexpr const char* kNames[] = {"num", "alpha", "word"};
  return TestAssets::Common(fmt::format("type_{}_{}", type, kNames[static_cast<int>(kind)]));
}

}  // namespace

STARPATH_REGISTER(ChoicePage);
STARPATH_REGISTER(TestType_1);
STARPATH_REGISTER(NumTestType_2);
STARPATH_REGISTER(TestType_2);

// Letters have two picture pages: page 2 takes the small form, other pages the capital. Numbers
// and words get an empty prefix.
std::string PictureChoicePrefix(TestKind kind, int page) {
  if (kind != TestKind::Letter) return {};
  return page == 2 ? TestAssets::kSmall : TestAssets::kCapital;
}

// On the voice pages the small letter belongs to page 4, not to page 2 as with pictures.
std::string VoiceChoicePicture(TestKind kind, int page, const std::string& target) {
  if (kind == TestKind::Number) return TestAssets::Picture(target, TestAssets::kCount);
  if (kind == TestKind::Letter)
    return TestAssets::Picture(target, page == 4 ? TestAssets::kSmall : TestAssets::kCapital);
  return TestAssets::Picture(target);
}

std::string VoiceChoiceClip(TestKind kind, int page, const std::string& item) {
  if (kind != TestKind::Letter) return TestAssets::Voice(item);
  // Has to keep the same page rule as VoiceChoicePicture, so that the letter seen and the letter
  // heard have the same form.
  return TestAssets::Voice(item, page == 4 ? TestAssets::kSmall : TestAssets::kCapital);
}

// ---- Both answers

void ChoicePage::Describe(Class<ChoicePage>& c) {
  using Self = ChoicePage;
  c.Field("choose_right", &Self::choose_right).Field("choose_wrong", &Self::choose_wrong);
  c.Field("choosed_right", &Self::choosed_right).Field("choosed_wrong", &Self::choosed_wrong);
  c.Operation("onRightClick", &Self::onRightClick).Operation("onWrongClick", &Self::onWrongClick);
}

void ChoicePage::Answer(bool right) {
  ShowMark(right);
  PlayOn(ArmatureOf(right ? choosed_right : choosed_wrong), kMarked);
  // Stored before Answered runs, so whoever reacts to its message finds the result in place. A
  // later answer on the same page replaces the earlier one.
  TestMain::ResultDict.at(WordIndex - 1) = right;
  Answered(right);
  Log::Info("{}", right ? "onRightClick" : "onWrongClick");
}

void ChoicePage::ShowMark(bool right) {
  SetActive(choosed_right, right);
  SetActive(choosed_wrong, !right);
}

void ChoicePage::HideMarks() {
  SetActive(choosed_right, false);
  SetActive(choosed_wrong, false);
}

// Moves each answer together with its mark and its button. Only places change: choose_right still
// belongs to the right answer wherever it stands.
void ChoicePage::SwapAnswers(const ObjectRef& right, const ObjectRef& wrong) {
  SwapPlaces(right, wrong);
  SwapPlaces(choosed_right, choosed_wrong);
  SwapPlaces(choose_right, choose_wrong);
}

void ChoicePage::LayOutVoices(const ObjectRef& right, const ObjectRef& wrong, bool swapped,
                              const std::string& distractor) {
  const std::string target = VoiceChoiceClip(Kind(), WordIndex, TargetWord);
  const std::string other =
      distractor.empty() ? std::string() : VoiceChoiceClip(Kind(), WordIndex, distractor);
  // Position 0 in both lists belongs to the object named "sound_1" and position 1 to "sound_2".
  // Swapped, the lists become {wrong, right} and {other, target}, and the right speaker is named
  // "sound_2"; lists and names have to change together, as TestType_2 turns a touched name into an
  // index.
  SoundList = {ArmatureOf(right), ArmatureOf(wrong)};
  ClipList = {target, other};
  if (swapped) {
    SwapAnswers(right, wrong);
    std::ranges::reverse(SoundList);
    std::ranges::reverse(ClipList);
  }
  if (right) right->name = swapped ? "sound_2" : "sound_1";
  if (wrong) wrong->name = swapped ? "sound_1" : "sound_2";
}

// Speaker and clip are taken by value because the routine is suspended while the clip plays, when
// a reference might no longer be valid. A call made while something is being said ends without a
// sound, and an empty clip adds no wait.
Routine ChoicePage::Speak(Ref<Armature> speaker, std::string clip, bool takesPlayer) {
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  if (takesPlayer) TakePlayer();
  PlayOn(speaker, kTalking, Armature::kEndlessly);
  co_await Seconds(clip.empty() ? 0 : Say(clip));
  PlayOn(speaker, kQuiet, 1);
  isAudioPlaying = false;
}

bool ChoicePage::DrawSwap() {
  // An even draw swaps: 4 does and 7 does not, which comes to about half the draws.
  return Random::Int(1, kHighestDraw) % 2 == 0;
}

// ---- Which picture

void TestType_1::Describe(Class<TestType_1>& c) {
  using Self = TestType_1;
  c.Field("sound", &Self::sound).Field("word_1", &Self::word_1).Field("word_2", &Self::word_2);
  c.Field("WordTotalNum", &Self::WordTotalNum);
}

bool TestType_1::HasPictures() const {
  // Page 1 of every kind, and page 2 for letters, which are asked in two forms.
  return WordIndex == 1 || (Kind() == TestKind::Letter && WordIndex == 2);
}

std::string TestType_1::Prefix() const {
  return PictureChoicePrefix(Kind(), WordIndex);
}

std::string& TestType_1::DistractorSlot() {
  // The second picture page of the letters has a slot of its own, apart from that of page 1.
  return Kind() == TestKind::Letter && WordIndex == 2 ? tmpTargetWord_1 : tmpTargetWord;
}

void TestType_1::Begin() {
  isAudioPlaying = false;
  SoundAni = ArmatureOf(sound);
  const bool swapped = DrawSwap();
  if (HasPictures()) {
    const int highest = Kind() == TestKind::Number ? kNumberStep : kPictureStep;
    const WordSet set{TestMain::WordList, TestMain::WordDict};
    const std::string distractor = DistractorOf(set, Kind(), TargetWord, Random::Int(kLowestStep, highest));
    DistractorSlot() = distractor;
    // Without a distractor no pictures are set, but the swap is still carried out and noted.
    if (!distractor.empty()) ShowPictures(distractor);
  }
  if (swapped) SwapAnswers(word_1 ? word_1->Object() : nullptr, word_2 ? word_2->Object() : nullptr);
  TestMain::ChangeDict.at(WordIndex - 1) = swapped;
  HideMarks();
}

void TestType_1::ShowPictures(const std::string& distractor) {
  ShowPicture(word_1, TestAssets::Picture(TargetWord, Prefix()));
  ShowPicture(word_2, TestAssets::Picture(distractor, Prefix()));
}

void TestType_1::PageShown(int page) {
  if (page == WordIndex) {
    // Cleared before the question starts, since Title gives up when it finds the flag set.
    isAudioPlaying = false;
    Start(TestStart());
    return;
  }
  PlayOn(SoundAni, kQuiet);
  LetGoOfPlayer();
}

Routine TestType_1::TestStart() {
  TakePlayer();
  Start(ShowTitle_FirstTime());
  co_return;
}

Routine TestType_1::ShowTitle_FirstTime() {
  // NumTestType_2 brings its own Title and Replay, while the steps that lead to them stay here.
  return Title();
}

Routine TestType_1::ShowTitle() {
  return Replay();
}

Routine TestType_1::Title() {
  co_await Seconds(0.5f);
  // Checked after the pause, so speech that began during that half second goes first.
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  PlayOn(SoundAni, kTalking, Armature::kEndlessly);
  // Say gives the time to wait, so the instruction ends before the word begins.
  co_await Seconds(Say(Instruction(Kind(), 1)));
  co_await Seconds(Say(TestAssets::Voice(TargetWord, Prefix())));
  PlayOn(SoundAni, kQuiet, Armature::kEndlessly);
  isAudioPlaying = false;
}

Routine TestType_1::Replay() {
  co_await Seconds(0.5f);
  // A tap during speech only quiets the speaker and clears the flag; it takes another tap to hear
  // the word.
  if (isAudioPlaying) {
    PlayOn(SoundAni, kQuiet, Armature::kEndlessly);
    isAudioPlaying = false;
    co_return;
  }
  isAudioPlaying = true;
  PlayOn(SoundAni, kTalking, Armature::kEndlessly);
  co_await Seconds(Say(TestAssets::Voice(TargetWord, Prefix())));
  PlayOn(SoundAni, kQuiet, Armature::kEndlessly);
  isAudioPlaying = false;
}

void TestType_1::OnFrame() {
  const ObjectRef speaker = Object()->Child("Sound");
  for (const ObjectRef& touched : PressedColliders()) {
    if (speaker && touched == speaker) {
      Start(ShowTitle());
      break;
    }
  }
}

void TestType_1::Answered(bool /*right*/) {
  // The message may go unheard, so the page also works when nothing listens for it.
  Messenger<>::Broadcast(TestMessages::kAnswered, MessengerMode::DONT_REQUIRE_LISTENER);
}

// ---- How many

void NumTestType_2::Describe(Class<NumTestType_2>& c) {
  c.Field("num_image", &NumTestType_2::num_image);
}

void NumTestType_2::Begin() {
  TestType_1::Begin();
  // The base's Begin fills this in, so it can only be cleared afterwards. This page's Title and
  // Replay animate no speaker.
  SoundAni = nullptr;
}

void NumTestType_2::ShowPictures(const std::string& distractor) {
  // The count of the target is the question; the plain pictures of target and distractor are the
  // answers.
  ShowPicture(num_image, TestAssets::Picture(TargetWord, TestAssets::kCount));
  ShowPicture(word_1, TestAssets::Picture(TargetWord));
  ShowPicture(word_2, TestAssets::Picture(distractor));
}

Routine NumTestType_2::Title() {
  co_await Seconds(0.5f);
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  // Asks only the question, as saying the number would give the answer away.
  co_await Seconds(Say(Instruction(TestKind::Number, 2)));
  isAudioPlaying = false;
}

// It says what its review says: the question, and then the number.
Routine NumTestType_2::Replay() {
  co_await Seconds(0.5f);
  // Unlike the replay of TestType_1, a tap during speech changes nothing here.
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  co_await Seconds(Say(Instruction(TestKind::Number, 2)));
  co_await Seconds(Say(TestAssets::Voice(TargetWord)));
  isAudioPlaying = false;
}

// ---- Which voice

void TestType_2::Describe(Class<TestType_2>& c) {
  using Self = TestType_2;
  c.Field("sound_right", &Self::sound_right).Field("sound_wrong", &Self::sound_wrong);
  c.Field("word_1", &Self::word_1).Field("mSubmit", &Self::mSubmit);
}

void TestType_2::Begin() {
  isAudioPlaying = false;
  const bool swapped = DrawSwap();
  ShowPicture(word_1, VoiceChoicePicture(Kind(), WordIndex, TargetWord));
  const WordSet set{TestMain::WordList, TestMain::WordDict};
  const std::string distractor = DistractorOf(set, Kind(), TargetWord, Random::Int(kLowestStep, kVoiceStep));
  (Kind() == TestKind::Letter && WordIndex == 4 ? tmpTargetWord_1 : tmpTargetWord) = distractor;
  // An empty distractor still leaves two speakers, the wrong one with an empty clip that makes no
  // sound.
  LayOutVoices(sound_right, sound_wrong, swapped, distractor);
  TestMain::ChangeDict.at(WordIndex - 1) = swapped;
  HideMarks();
}

void TestType_2::PageShown(int page) {
  if (page == WordIndex) {
    isAudioPlaying = false;
    Start(TestStart());
    return;
  }
  for (const Ref<Armature>& speaker : SoundList) PlayOn(speaker, kQuiet);
  LetGoOfPlayer();
}

Routine TestType_2::TestStart() {
  TakePlayer();
  Start(ShowTitle_FirstTime());
  co_return;
}

Routine TestType_2::ShowTitle_FirstTime() {
  co_await Seconds(0.5f);
  if (isAudioPlaying) co_return;
  isAudioPlaying = true;
  co_await Seconds(Say(Instruction(Kind(), 2)));
  // Goes by position, not by which is right, because LayOutVoices has already put the lists in
  // swapped order. Begin has to run first, as it fills them.
  for (int k = 0; k < 2; ++k) {
    if (k == 1) co_await Seconds(kBetweenVoices);
    PlayOn(SoundList[k], kTalking, Armature::kEndlessly);
    co_await Seconds(ClipList[k].empty() ? 0 : Say(ClipList[k]));
    PlayOn(SoundList[k], kQuiet, 1);
  }
  isAudioPlaying = false;
}

Routine TestType_2::ShowAudio(int k) {
  // TestStart took the player when the page was shown, so a single voice does not take it again.
  return Speak(SoundList[k], ClipList[k], /*takesPlayer=*/false);
}

void TestType_2::OnFrame() {
  for (const ObjectRef& touched : PressedColliders()) {
    // Only direct children of the page count, so a speaker of the same name elsewhere does not
    // answer. The first match ends the loop, and one press starts one voice.
    if (touched->Parent() != Object()) continue;
    if (touched->name == "sound_1" || touched->name == "sound_2") {
      Start(ShowAudio(touched->name == "sound_1" ? 0 : 1));
      break;
    }
  }
}

void TestType_2::Answered(bool /*right*/) {
  if (Kind() == TestKind::Number) {
    // On a number page an answer only unlocks the submit button; the other kinds announce it at
    // once.
    if (mSubmit) mSubmit->interactable = true;
    return;
  }
  Messenger<>::Broadcast(TestMessages::kAnswered, MessengerMode::DONT_REQUIRE_LISTENER);
}

}  // namespace starpath
