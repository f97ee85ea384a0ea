/*
 * Runs a writing scene in either of two modes, letter by letter. OnCreate resets the shared state
 * in GameWriteSetting, reads the target word and adds the message listeners; OnStart then makes
 * the first letter, or reports at once when there is nothing to write. From there messages drive
 * the scene: a WriteFinishWrite starts the mode's AlphaFinish, which retires the current letter,
 * moves WordIndex on and makes the next one if any is left. WordIndex picks out both the letter in
 * ShowWord and its object in alphaList, so it changes only after the old object has been fetched.
 */
#include "letters/write_letter_main.h"

#include <algorithm>

#include "core/events/messenger.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/tween/tween.h"
#include "letters/letter_table.h"
#include "letters/write_setting.h"
#include "menu/router/english_helper.h"

namespace starpath {
namespace {

// The row is looked up by name, from "star_0" to "star_10".
constexpr int kStarPlaces = 11;
// Both the length of the flight and the wait in AlphaFinish, so the letter is hidden just as it
// arrives.
constexpr float kToStarTime = 0.5f;
constexpr float kAfterLock = 1;
constexpr float kBeforeAnimal = 0.1f;
constexpr float kAfterAnimal = 0.5f;
constexpr float kAfterReport = 0.1f;
constexpr float kHalfTurn = 180;
constexpr Vec3 kGameLetterPlace{0, -0.8f, 0};
constexpr Vec3 kLearnLetterPlace{0, 0, 0};
constexpr float kTemplateScale = 100;
constexpr const char* kWriteWithHand = "Write/Common/Audios/writewithhand";
constexpr const char* kMasksTurned = "bcgkpqstu";  // Whose frame stands the other way up.
// The animal of "n" only comes out; it has no second act.
constexpr const char* kShortAnimal = "n";
// The part of animation "1" that is waited for: a clip of 3 seconds gives a wait of 2.
constexpr float kShortAnimalPart = 2.0f / 3;

void PlayHere(const char* path) {
  Audio::PlayOnce(Assets::Load<AudioClip>(path));
}

ObjectRef Found(const char* name) {
  return SceneObject::Find(name);
}

// Takes a null reference quietly, so callers need not check for scene objects that are absent.
void Show(const ObjectRef& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// ---- What both modes share

STARPATH_REGISTER(WriteLetterMain);
STARPATH_REGISTER(GameWriteLetterMain);
STARPATH_REGISTER(LearnWriteLetterMain);

void WriteLetterMain::Describe(Class<WriteLetterMain>& c) {
  using Self = WriteLetterMain;
  c.Field("targetword", &Self::targetword).Field("alphaList", &Self::alphaList);
  c.Field("AlphaAudioPlayer", &Self::AlphaAudioPlayer).Field("_inst", &Self::_inst);
  c.Operation("SetAlphaParas", &Self::SetAlphaParas).Operation("SetParas", &Self::SetParas);
  c.Operation("showAlpha", &Self::showAlpha).Operation("showAlphaVoice", &Self::showAlphaVoice);
  c.Operation("InitWriteWord", &Self::InitWriteWord).Operation("FinishWrite", &Self::FinishWrite);
}

// Must come first in each mode's OnCreate. It clears the old listeners before adding its own, so a
// listener added ahead of it could be lost, and it supplies the targetword that the later steps
// parse.
void WriteLetterMain::SetUp(bool learning) {
  learning_ = learning;
  Messenger<>::RemoveAllListener();
  GameWriteSetting::BiShunNum = 0;
  GameWriteSetting::WriteType = 0;
  GameWriteSetting::WordIndex = 0;
  GameWriteSetting::BiShunList.clear();
  GameWriteSetting::ShowWord.clear();
  alphaList.clear();
  targetword = StoredSettings::GetString("TargetWord", "a");
  if (const ObjectRef player = Found("AlphaAudioPlayer")) AlphaAudioPlayer = player->Get<AudioSource>();
  const ObjectRef sparkles = Found("Sparkles");
  GameWriteSetting::Sparkles = sparkles ? sparkles->Get<ParticleSystem>() : nullptr;
  if (GameWriteSetting::Sparkles) GameWriteSetting::Sparkles->Stop();
  Messenger<std::string>::AddListener("WriteFinishWrite", this, &WriteLetterMain::FinishWrite);
}

// An empty result is only logged here; each OnStart tests ShowWord and takes its own way out.
void WriteLetterMain::SetAlphaParas(const std::string& name) {
  GameWriteSetting::ShowWord = LettersToWrite(name);
  if (GameWriteSetting::ShowWord.empty()) Log::Error("There is nothing to write in \"{}\"", name);
}

// The map is cleared before the lookup, so no stroke of the previous letter stays behind when the
// new one has fewer or is unknown. Keys count from "1": strokes of 3 and 5 segments give BiShunNum
// 2 and the entries "1" = 3 and "2" = 5.
void WriteLetterMain::SetParas(const std::string& name) {
  GameWriteSetting::BiShunList.clear();
  const std::vector<int>* strokes = name.size() == 1 ? StrokesOf(name[0]) : nullptr;
  if (!strokes) return;
  GameWriteSetting::BiShunNum = static_cast<int>(strokes->size());
  for (size_t i = 0; i < strokes->size(); ++i)
    GameWriteSetting::BiShunList[std::to_string(i + 1)] = (*strokes)[i];
}

// A name that is not a single known letter yields the text "null", not an empty string, and
// CreateLetter would build its path from that text.
std::string WriteLetterMain::showAlpha(const std::string& name) const {
  const auto found = name.size() == 1 ? TemplateNameOf(name[0]) : std::nullopt;
  return found.value_or("null");
}

void WriteLetterMain::showAlphaVoice(const AudioClipPtr& clip) {
  if (AlphaAudioPlayer) AlphaAudioPlayer->PlayClip(clip);
}

// Gives '\0' once WordIndex has passed the last letter, or when ShowWord is empty.
char WriteLetterMain::Current() const {
  const auto& word = GameWriteSetting::ShowWord;
  const auto index = static_cast<size_t>(GameWriteSetting::WordIndex);
  return index < word.size() ? word[index] : '\0';
}

// The letter whose name the controller says at its end.
void WriteLetterMain::StoreCurrentLetter() const {
  // A one-letter target is stored as it stands, whichever of its forms is being written. A longer
  // one stores the current letter: with c, a, t in ShowWord and WordIndex 1, that is "a".
  StoredSettings::SetString("SetCurWriteWord",
                            targetword.size() == 1 ? targetword : std::string(1, Current()));
}

void WriteLetterMain::CreateLetter(Vec3 place) {
  const std::string letter(1, Current());
  // The stroke table is filled before the template is made, so the letter's components find their
  // own strokes there and not those of the letter before.
  SetParas(letter);
  const std::string name = showAlpha(letter);
  // In learn mode every letter comes from the target's folder, so the capital and the small letter
  // share one; in game mode each letter has its own.
  const std::string folder = learning_ ? targetword : letter;
  _inst = Instantiate("Write/" + folder + "/Prefabs/game_" + name, Object());
  if (!_inst) return;
  // Name, place and scale are all set before the object is switched on.
  _inst->name = name;
  _inst->SetPosition(place);
  _inst->SetLocalScale(_inst->LocalScale() / kTemplateScale);
  _inst->SetActive(true);
  alphaList.push_back(_inst);
}

void WriteLetterMain::OnDestroy() {
  Messenger<std::string>::RemoveListener("WriteFinishWrite", this, &WriteLetterMain::FinishWrite);
}

// Starts the mode's own AlphaFinish as a routine, so the sender of the message does not wait for
// its pauses.
void WriteLetterMain::FinishWrite(const std::string& /*alpha*/) {
  Start(AlphaFinish());
}

// ---- Game mode

void GameWriteLetterMain::Describe(Class<GameWriteLetterMain>& c) {
  c.Field("starList", &GameWriteLetterMain::starList);
}

void GameWriteLetterMain::OnCreate() {
  SetUp(/*learning=*/false);
  StoredSettings::SetString("WriteGameEnd", "0");
  StoredSettings::SetString("EnglishWriteType", "0");
  GameWriteSetting::AlphaList.clear();
  starList.clear();
  SetAlphaParas(targetword);
}

void GameWriteLetterMain::OnStart() {
  if (targetword == "a") EnglishHelper::Star = 3;
  if (GameWriteSetting::ShowWord.empty()) {
    Start(OpenLock());  // So that the child is never left before a task that cannot be done.
    return;
  }
  LineUpStars();
  StoreCurrentLetter();
  Log::Info("Show:{}{}", Current(), GameWriteSetting::AlphaList.size());
  CreateLetter(kGameLetterPlace);
  PlayHere(kWriteWithHand);
}

// An odd number of letters takes the stars from the middle one outwards, 0 to L-1; an even number leaves
// out the middle one and takes 1 to L.
void GameWriteLetterMain::LineUpStars() {
  // Three letters take star_0 to star_2; four take star_1 to star_4 and star_0 is hidden. The cap
  // keeps the row within the places there are: twelve letters would end at 12, but stop at
  // star_10.
  const int letters = static_cast<int>(GameWriteSetting::ShowWord.size());
  const bool odd = letters % 2 == 1;
  const int first = odd ? 0 : 1;
  const int last = std::min(odd ? letters - 1 : letters, kStarPlaces - 1);
  for (int k = 0; k < kStarPlaces; ++k) {
    const ObjectRef star = Found(("star_" + std::to_string(k)).c_str());
    if (!star) continue;
    const bool inRow = k >= first && k <= last;
    if (inRow) {
      if (odd) star->SetActive(true);
      starList.push_back(star->Get<Armature>());
    } else {
      star->SetActive(false);
    }
  }
}

Routine GameWriteLetterMain::AlphaFinish() {
  // The letter and its star are fetched before the first wait, while WordIndex still points at the
  // letter just written.
  const auto index = static_cast<size_t>(GameWriteSetting::WordIndex);
  const ObjectRef letter = index < alphaList.size() ? alphaList[index] : nullptr;
  // Letters beyond the row go to its last star.
  const Ref<Armature> star = starList.empty() ? nullptr : starList[std::min(index, starList.size() - 1)];
  if (letter && star) {
    Tween::MoveTo(letter, star->Object()->Position(), {.time = kToStarTime, .ease = EaseType::linear});
    Tween::ScaleTo(letter, Vec3(0), {.time = kToStarTime, .ease = EaseType::linear});
  }
  co_await Seconds(kToStarTime);

  // The old letter stays in the scene, only hidden. Renaming it frees its name, since the next
  // letter may be the same one again.
  if (letter) letter->name = "nousing";
  // Has to stand before CreateLetter, or it could also remove what the next letter adds.
  Messenger<>::RemoveAllWriteListener();
  if (letter) letter->SetActive(false);
  if (AlphaAudioPlayer)
    AlphaAudioPlayer->PlayClip(Assets::Load<AudioClip>("Write/Common/Audios/write_star_light"));
  if (star) star->Play("4", 1);

  // Both calls below read the new index. With three letters it goes from 0 to 3, and at 3 the lock
  // opens.
  ++GameWriteSetting::WordIndex;
  if (static_cast<size_t>(GameWriteSetting::WordIndex) < GameWriteSetting::ShowWord.size()) {
    CreateLetter(kGameLetterPlace);
    StoreCurrentLetter();
    co_return;
  }
  co_await OpenLock();
}

Routine GameWriteLetterMain::OpenLock() {
  if (AlphaAudioPlayer)
    AlphaAudioPlayer->PlayClip(Assets::Load<AudioClip>("Write/Common/Audios/write_lock_open"));
  const ObjectRef lock = Found("locker");
  const Ref<Armature> locker = lock ? lock->Get<Armature>() : nullptr;
  if (locker) locker->Play("2", 1);
  // Lets the animation play out and adds a second: a clip of 2 seconds waits 3. With no lock to be
  // found the wait is that second alone.
  co_await Seconds((locker ? locker->Length("2") : 0) + kAfterLock);
  EnglishHelper::FinishWrite_1();
  // Comes last, because this routine runs on the very object being switched off.
  Object()->SetActive(false);
}

// ---- Learn mode

void LearnWriteLetterMain::Describe(Class<LearnWriteLetterMain>& c) {
  using Self = LearnWriteLetterMain;
  c.Field("magicCircle_2", &Self::magicCircle_2).Field("magicCircle_1", &Self::magicCircle_1);
  c.Field("WriteMask", &Self::WriteMask).Field("Animal", &Self::Animal);
  c.Field("MagicEffect", &Self::MagicEffect).Field("TargetWord", &Self::TargetWord);
  c.Operation("WriteActions", &Self::WriteActions).Operation("WriteShowAnimal", &Self::WriteShowAnimal);
}

void LearnWriteLetterMain::OnCreate() {
  SetUp(/*learning=*/true);
  StoredSettings::SetString("EnglishWriteType", "1");
  TargetWord = StoredSettings::GetString("TargetWord", "a");
  // Set back to "0" so that results of an earlier visit do not count; WriteFinishAction sets
  // "IsFinishWrite_3" to "1" again.
  for (const char* key : {"IsFinishWrite_3", "IsFinishWrite_1", "IsFinishWrite_2"})
    StoredSettings::SetString(key, "0");
  Show(magicCircle_2, false);
  Show(magicCircle_1, false);
  Show(MagicEffect, false);
  Show(WriteMask, true);
  // The length test comes first, so only a single letter is looked up. Target "b" turns a mask at
  // angle 0 to 180, while "a" leaves it alone.
  if (WriteMask && TargetWord.size() == 1 &&
      std::string_view(kMasksTurned).find(TargetWord[0]) != std::string_view::npos) {
    const Vec3 angles = WriteMask->LocalAngles();
    WriteMask->SetLocalAngles({angles.x, angles.y, angles.z + kHalfTurn});
  }
  Messenger<std::string>::AddListener("WriteActions", this, &LearnWriteLetterMain::WriteActions);
  Messenger<>::AddListener("WriteShowAnimal", this, &LearnWriteLetterMain::WriteShowAnimal);
}

void LearnWriteLetterMain::OnDestroy() {
  // The override replaces the base version, so the WriteFinishWrite listener goes only through
  // this call.
  WriteLetterMain::OnDestroy();
  Messenger<std::string>::RemoveListener("WriteActions", this, &LearnWriteLetterMain::WriteActions);
  Messenger<>::RemoveListener("WriteShowAnimal", this, &LearnWriteLetterMain::WriteShowAnimal);
}

void LearnWriteLetterMain::OnStart() {
  SetAlphaParas(targetword);
  if (GameWriteSetting::ShowWord.empty()) {
    // Nothing to write: the script goes on as if it had been written, and may still ask for the animal.
    Show(WriteMask, false);
    EnglishHelper::FinishWrite_1();
    return;
  }
  StoreCurrentLetter();
  CreateLetter(kLearnLetterPlace);
  PlayHere(kWriteWithHand);
}

// Lights the circle of the form just finished; other names do nothing. Only the small letter
// reports to the level script and takes the mask away, so this, not AlphaFinish, marks the end of
// the writing.
void LearnWriteLetterMain::WriteActions(const std::string& name) {
  if (name == "Big_Finish") {
    Show(magicCircle_2, true);
  } else if (name == "Lit_Finish") {
    Show(magicCircle_1, true);
    EnglishHelper::FinishWrite_1();
    Show(WriteMask, false);
  }
}

void LearnWriteLetterMain::WriteShowAnimal() {
  Start(WriteFinishAction());
}

Routine LearnWriteLetterMain::AlphaFinish() {
  const auto index = static_cast<size_t>(GameWriteSetting::WordIndex);
  if (index < alphaList.size() && alphaList[index]) {
    alphaList[index]->name = "nousing";
    alphaList[index]->SetActive(false);
  }
  const AudioClipPtr light = Assets::Load<AudioClip>("Study/Common/Audios/write_star_light");
  if (AlphaAudioPlayer) AlphaAudioPlayer->PlayClip(light);
  // The next letter appears halfway through the sound: a clip of 1.2 seconds holds it back for
  // 0.6.
  co_await Seconds(light->Length() / 2);

  ++GameWriteSetting::WordIndex;
  if (static_cast<size_t>(GameWriteSetting::WordIndex) >= GameWriteSetting::ShowWord.size()) co_return;
  StoreCurrentLetter();
  CreateLetter(kLearnLetterPlace);
}

// Plays the animal's entrance, reports, then clears the stage. Without an armature both animations
// and their waits are skipped, but the flag and the report still follow, so the script is not left
// waiting.
Routine LearnWriteLetterMain::WriteFinishAction() {
  Show(MagicEffect, true);
  co_await Seconds(kBeforeAnimal);

  const ObjectRef animal = Instantiate("Write/" + TargetWord + "/Prefabs/Animal", Object());
  Animal = animal ? animal->Get<Armature>() : nullptr;
  // The armature may sit on the template's root or below it; the first one found below is taken.
  if (!Animal && animal) {
    const auto below = animal->GetAllBelow<Armature>();
    if (!below.empty()) Animal = below.front();
  }
  const bool brief = TargetWord == kShortAnimal;
  if (Animal) {
    animal->SetActive(true);
    Animal->Play("1", 1);
    co_await Seconds(Animal->Length("1") * (brief ? kShortAnimalPart : 1));
    if (!brief) {
      Animal->Play("2", 1);
      co_await Seconds(kAfterAnimal);
    }
  }
  // Stored before the call, so that code run by FinishWrite_2 already reads "1".
  StoredSettings::SetString("IsFinishWrite_3", "1");
  EnglishHelper::FinishWrite_2();
  if (!brief) co_await Seconds(kAfterReport);
  Show(magicCircle_1, false);
  Show(magicCircle_2, false);
  Show(MagicEffect, false);
  if (animal) animal->SetActive(false);
}

}  // namespace starpath
