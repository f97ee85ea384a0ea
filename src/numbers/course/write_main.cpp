/*
 * Drives the book of digits by taps and by the end of its page animation. TurnPage hides the page
 * and plays the animation; when that completes, OpenAnimationEventHandler starts showNewSub, which
 * moves showIndex, stores it and shows the new page. The first completion only shows the stored
 * page. A tap on a tab starts Login, which sets the digit's level and leads to the walk-in. Three
 * flags decide what a tap may do: isFisrtLogin once the first page is up, working during a turn,
 * isLogin after a tab.
 */
#include "numbers/course/write_main.h"

#include "core/app/write_loading.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/tween/tween.h"
#include "menu/router/english_helper.h"
#include "numbers/course/number_level.h"

namespace starpath::course {
namespace {

constexpr Vec3 kHalfShake{0.9f, 0.9f, 0.9f};
constexpr float kHalfShakeSeconds = 0.2f;
constexpr float kShowDelay = 0.15f;
constexpr float kTurnRest = 1;
constexpr int kPressKinds = 3;

ObjectRef Must(const std::string& name) {
  ObjectRef found = SceneObject::Find(name);
  if (!found) throw std::runtime_error("Write_Main needs the object " + name);
  return found;
}

Ref<ParticleSystem> EffectOf(const std::string& name) {
  Ref<ParticleSystem> effect = Must(name)->Get<ParticleSystem>();
  effect->Stop();
  return effect;
}

float Say(const std::string& path) {
  const AudioClipPtr clip = Assets::Load<AudioClip>(path);
  Audio::PlayOnce(clip);
  return clip ? clip->Length() : 0;
}

}  // namespace

STARPATH_REGISTER(Write_Main);

int PageOfTab(std::string_view name) {
  // Compared whole, because tag_10 contains tag_1. Pages 2 to 9 may have other text around the
  // tag, and tag_10 matches none of them.
  if (name == "tag_1") return 1;
  for (int page = 2; page <= 9; ++page) {
    if (name.find("tag_" + std::to_string(page)) != std::string_view::npos) return page;
  }
  if (name == "tag_10") return 10;
  return 0;
}

void Write_Main::Describe(Class<Write_Main>& c) {
  c.Field("showIndex", &Write_Main::showIndex)
      .Field("working", &Write_Main::working)
      .Field("isLogin", &Write_Main::isLogin)
      .Operation("ReturnMain", &Write_Main::ReturnMain);
}

void Write_Main::OnCreate() {
  working = isFisrtLogin = isLogin = _isTouched = false;
  // A stored page out of the book opens it at its first page.
  showIndex = StoredSettings::GetInt(kShowIndexKey, 0);
  if (showIndex < 0 || showIndex >= kPages) showIndex = 0;
  for (int page = 1; page <= kPages; ++page) {
    subList.push_back(Must("tag_" + std::to_string(page)));
    subList.back()->SetActive(false);
  }
  bookLeft = Must("book_left");
  bookRight = Must("book_right");
  turn_effect = EffectOf("TurnEffect");
  show_effect = EffectOf("showEffect");
  login_effect = EffectOf("loginEffect");
  OpeningBook = Must("OpeningBook")->Get<Armature>();
  OpeningBook->onComplete.Add(this, [this](const std::string& type, const ArmatureEvent& event) {
    OpenAnimationEventHandler(type, event);
  });
  _numRender = Must("page_num")->Get<SpriteRenderer>();
  showPageNum(showIndex);
}

void Write_Main::OnStart() {
  Start(gameStart());
}

Routine Write_Main::gameStart() {
  co_await Seconds(Say("Audios/fanye"));
  Say("Audios/appear");
}

void Write_Main::OnFrame() {
  if (Input::Pressed()) _isTouched = true;
  if (Input::Released()) {
    _isTouched = false;
    return;
  }
  if (isLogin || !_isTouched) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 point = camera->ToWorld(Input::Position());
  for (const Ref<Collider>& collider : Physics::CollidersAt(Vec2(point))) {
    const std::string& name = collider->Object()->name;
    Log::Info("{}", name);
    // Until the first tab is up the book is still opening, and has no page to turn.
    const bool turnable = !working && isFisrtLogin;
    if (name.find("book_left") != std::string::npos && turnable) {
      TurnPage(bookLeft, 0);
      return;
    }
    if (name.find("book_right") != std::string::npos && turnable) {
      TurnPage(bookRight, 1);
      return;
    }
    // A half that cannot be turned now comes down to here too, yields 0 and leaves the next
    // collider to be tried.
    if (const int page = PageOfTab(name)) {
      _isTouched = false;
      // Counted from 0: tab 3 stores 2, and the walk-in adds 1 again.
      Write_Learn::showNumIndex = page - 1;
      Start(Login(page, point));
      return;
    }
  }
}

void Write_Main::TurnPage(const ObjectRef& half, int direction) {
  _isTouched = false;
  turn_effect->Object()->SetPosition(half->Position());
  turn_effect->Play();
  Tween::ShakeScale(half, kHalfShake, kHalfShakeSeconds);
  // Kept for showNewSub, which changes showIndex only when the animation is over; until then
  // showIndex still names the page being left.
  diretcion = direction;
  subList[static_cast<size_t>(showIndex)]->SetActive(false);
  // Blocks both halves until showNewSub clears it, so a second tap cannot turn while a turn is
  // under way.
  working = true;
  Start(showNextPage());
}

Routine Write_Main::showNextPage() {
  OpeningBook->Object()->SetActive(true);
  OpeningBook->Play("1");
  co_await Seconds(Say("Audios/fanye"));
  Say("Audios/appear");
}

void Write_Main::OpenAnimationEventHandler(const std::string& type, const ArmatureEvent& event) {
  if (type != Armature::kComplete || event.animation != "1") return;
  subList[static_cast<size_t>(showIndex)]->SetActive(false);
  Start(showNewSub());
}

Routine Write_Main::showNewSub() {
  show_effect->Play();
  co_await Seconds(kShowDelay);
  // The first run comes from the opening of the book: no turn was asked for, so showIndex stays
  // and nothing is stored.
  if (!isFisrtLogin) {
    isFisrtLogin = true;
    subList[static_cast<size_t>(showIndex)]->SetActive(true);
    co_return;
  }
  if (diretcion == 1) {
    // Ten pages in a ring: forward from 9 leads to 0, back from 0 leads to 9.
    const bool wraps = showIndex == kPages - 1;
    showIndex = wraps ? 0 : showIndex + 1;
    if (!wraps) Log::Info("ShowIndex:{}", showIndex);
  } else {
    showIndex = showIndex == 0 ? kPages - 1 : showIndex - 1;
  }
  subList[static_cast<size_t>(showIndex)]->SetActive(true);
  StoredSettings::SetInt(kShowIndexKey, showIndex);
  showPageNum(showIndex);
  // The new page stands for a second before the halves can be tapped again.
  co_await Seconds(kTurnRest);
  working = false;
}

Routine Write_Main::Login(int page, Vec3 position) {
  Log::Info("Login at ({}, {})", position.x, position.y);
  // OnFrame ignores taps from here on, so a second tab cannot start another course while the title
  // is spoken.
  isLogin = true;
  const int a = Random::Int(1, kPressKinds);
  const int b = Random::Int(1, kPressKinds);
  // Whole-number halving favours the middle: of the nine pairs of 1 to 3, three give 1, five give
  // 2 and one gives 3.
  if (const ObjectRef press = Instantiate("Prefabs/UI_Press_" + std::to_string((a + b) / 2))) {
    press->SetPosition({position.x, position.y, 0});
  }
  // The book knows no level: the course counts for the level of its digit, if the list has one.
  EnglishHelper::LevelId = NumberLevelOf(page);
  EnglishHelper::LevelKind = 1;
  co_await Seconds(Say("Audios/num_title/title_" + std::to_string(page)));
  starpath::Write_Loading::curGameName = "Write_Learn";
  Scenes::Load("Write_Loading");
}

void Write_Main::ReturnMain() {
  starpath::Write_Loading::curGameName = "Main";
  Scenes::Load("Main");
}

void Write_Main::showPageNum(int page) {
  if (page < 0 || page >= kPages) return;
  // Pictures count from 1: index 0 shows page_1.
  _numRender->sprite = Assets::Load<Picture>("Sprites/page_" + std::to_string(page + 1));
}

}  // namespace starpath::course
