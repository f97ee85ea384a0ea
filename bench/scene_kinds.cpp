/*
 * Plays the app's kinds of scene as a child would. A row of the table in SceneKinds has a name, a
 * function that brings the stage to the scene, and one that plays there; the second counts on the
 * scene that the first has left open. Both work through Stage, which moves time on, and Player,
 * which taps and drags, and they tend to wait for a condition before they touch what depends on
 * it. The row for the rest also needs PrepareForARest to have been called.
 */
#include "scene_kinds.h"

#include <map>
#include <random>
#include <ranges>

#include "core/app/user_default_key.h"
#include "core/app/write_loading.h"
#include "core/rest/rest_service.h"
#include "core/touch/move_target_touch.h"
#include "drawing/colouring/draw_game_manager.h"
#include "drawing/colouring/shape_part.h"
#include "drawing/step/scene1_control.h"
#include "engine/base/random.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "english/song/letter_bubble.h"
#include "menu/router/english_helper.h"
#include "net/stores/progress_service.h"
#include "numbers/frame/base_num_manager.h"
#include "startup/consent/privacy.h"
#include "startup/splash/startup.h"
#include "support/colouring_parts.h"
#include "support/digit_play.h"
#include "support/letter_writer.h"
#include "support/modules.h"
#include "support/number_rewards.h"
#include "support/road.h"
#include "support/scratch_card.h"
#include "support/ways_in.h"

namespace starpath::bench {
namespace {

// Used both as the stored limit and for the calendar's leap past it, so the two always agree.
constexpr int kRestMinute = 30;

// The ways into the scenes.
using ways::DigitCourse;
using ways::DigitGame;
using ways::DigitReward;
using ways::Draw;
using ways::FromTheEntry;
using ways::Practise;
using ways::Recognise;

void OpenTheTest(Stage& stage, Player& player, int item) {
  road::ToTheMap(stage, player);
  for (const int level : {1, 2, 22}) ProgressService::getInstance().UpdateProgressForLevel(level, 3);
  player.Tap("btnExam");
  player.WaitForScene("ExamList");
  stage.Wait(1);
  ways::FromTheListOfTests(stage, player, item);
}

void OpenTheSettings(Stage& stage, Player& player) {
  road::ToTheMap(stage, player);
  player.Tap("btnSetting");
  stage.Wait(0.5f);
  // The settings lie behind a sum that shows a product and one factor: with 42 and 6 on show,
  // btnDigit7 is tapped. Both texts must begin with a whole number, as stoi throws otherwise.
  const int product = std::stoi(Named<Text>("textQuestion1").text);
  const int factor = std::stoi(Named<Text>("textQuestion2").text);
  player.Tap(fmt::format("btnDigit{}", product / factor));
  stage.Wait(0.5f);
}

// ---- What a child does there.

bool Leads(std::string_view name) {
  // Matched as parts of a name, with case, hence both "Back" and "back". An object called
  // "background" would be passed over as well.
  for (const std::string_view away :
       {"Back", "back", "Close", "close", "Exit", "Return", "Home", "Logout", "ZhuXiao", "Cancel", "Cancle",
        "btnSkin", "btnGame", "Exam", "Setting"}) {
    if (name.find(away) != std::string_view::npos) return true;
  }
  return false;
}

// A child who touches whatever answers a touch, but what leads away, and drags about, for a while.
void Fidget(Stage& stage, Player& player, float seconds, unsigned seed) {
  // A generator of its own, apart from the app's Random, so the same seed draws the same numbers
  // however much the app draws.
  std::mt19937 chance(seed);
  const auto uniform = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(chance);
  };
  const double start = Time::Seconds();
  while (Time::Seconds() - start < seconds) {
    // Gathered anew in every round, as the last touch may have changed the scene. An object is
    // listed once for each component that answers, so one with both a listener and a collider is
    // twice as likely to be picked.
    std::vector<ObjectRef> targets;
    for (const Ref<Component>& component : SceneObject::World().GetAllBelow<Component>()) {
      if (!component->IsRunning() || Leads(component->Object()->name)) continue;
      if (!dynamic_cast<PointerListener*>(component.Get()) && !dynamic_cast<Collider*>(component.Get()))
        continue;
      if (player.CanTouch(component->Object())) targets.push_back(component->Object());
    }
    // About seven rounds in ten tap; the rest, and any round with nothing to touch, drag instead.
    if (!targets.empty() && uniform(0, 1) < 0.7f) {
      player.Tap(targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(chance)]);
    } else {
      const Vec2 size = Screen::Size();
      // The start keeps to the middle three fifths. On a screen of 1664 by 768 it is at least 332
      // from one side and 153 from the other edge, so even the longest drag, 250 by 150, ends on
      // the screen.
      const Vec2 from(uniform(0.2f, 0.8f) * size.x, uniform(0.2f, 0.8f) * size.y);
      player.Drag(from, from + Vec2(uniform(-250, 250), uniform(-150, 150)), uniform(0.2f, 0.8f));
    }
    stage.Wait(uniform(0.2f, 0.8f));
  }
}

void StartUp(Stage& stage, Player& player) {
  stage.Load("Launch");
  player.WaitForScene("Startup");
  stage.WaitUntil([] { return Named<Startup>("Startup").beginStudy->IsActive(); });
  stage.Wait(0.5f);
  if (!Consent::IsGiven()) player.Tap("btnAgree");
  stage.Wait(1);
}

void MapAndPopup(Stage& stage, Player& player) {
  road::ShowLevel(stage, player, 22);
  stage.WaitUntil([] { return road::EntryOf(LevelType::Game) != nullptr; });
  stage.Wait(2);
  const Vec2 middle = Screen::Size() * 0.5f;
  // Each swipe pulls 600 pixels to the right, from 300 left of the middle to 300 right of it, so
  // all three move the map the same way.
  for (int swipe = 0; swipe < 3; ++swipe) {
    player.Drag(middle - Vec2(300, 0), middle + Vec2(300, 0), 0.4f);
    stage.Wait(1);
  }
}

void Lesson(Stage& stage, Player& player) {
  FromTheEntry(stage, player, LevelType::Learn, "LearnScene_1");
  for (const std::string target : {"TouchCapital", "TouchSmall", "TouchAnimal"}) {
    // A target is tapped only when it has grown to nearly its full size; asking CanTouch first
    // keeps Named from looking for one that cannot be touched yet.
    stage.WaitUntil([&] { return player.CanTouch(target) && Named(target)->LocalScale().x > 0.99f; }, 40);
    stage.Wait(1);
    player.Tap(target);
  }
  stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 60);
  stage.Wait(2);
}

void Song(Stage& stage, Player& player) {
  FromTheEntry(stage, player, LevelType::Sing, "SingScene_1");
  const double start = Time::Seconds();
  while (Time::Seconds() - start < 30) {
    // One bubble a round: the loop stops after a tap, since the tap may change the scene that the
    // list was taken from, and the next round looks again.
    for (const Ref<LetterBubble>& bubble : SceneObject::World().GetAllBelow<LetterBubble>()) {
      const ObjectRef inside = bubble->Object()->Child("Bubble");
      if (bubble->gameWorking && inside && player.CanTouch(inside)) {
        player.Tap(inside);
        break;
      }
    }
    stage.Wait(0.5f);
  }
}

void RecogniseTheLetter(Stage& stage, Player& player) {
  modules::ChooseTheLetter(stage, player, 'a');
}

void WriteTheLetter(Stage& stage, Player& player) {
  WriteLetters(player, stage, "Aa");
  stage.WaitUntil([] { return SceneObject::Find("Canvas/Animal(Clone)") != nullptr; }, 10);
  stage.Wait(2);
}

void WriteTheNumber(Stage& stage, Player& player) {
  stage.Wait(6.5f);
  player.Tap("ani_num_1");
  player.WaitForScene("Write_1");
  // Lasts until the manager stops teaching, 40 seconds at most; the player writes nothing here.
  stage.WaitUntil([] { return !Named<BaseNumManager>("manager").isTeaching; }, 40);
}

void PractiseWriting(Stage& stage, Player& player) {
  WriteLetters(player, stage, "Aa");
  player.WaitForScene("GameScene_2");
}

void PractisePools(Stage& stage, Player& player) {
  // Looks the game up at each call and asks for both flags to be down, so that the next letter is
  // not dragged while the last is still held or moving.
  const auto settled = [] {
    const auto& game = Named<MoveTargetTouch>("game");
    return !game.isTouched && !game.isMoveing;
  };
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // A letter for which the scene has no cap is skipped, so the play fits whichever letters are
    // laid out.
    if (!SceneObject::Find(fmt::format("cap_{}", letter))) continue;
    player.Drag(fmt::format("cap_{}", letter), fmt::format("pool_{}", letter));
    stage.WaitUntil(settled);
    player.Wait(1);
  }
  player.WaitForScene("GameScene_3");
}

void Rub(Stage& stage, Player& player, const char* card) {
  RubAway(player, stage, card);
  stage.Wait(3);
}

void Listen(Stage& stage, Player& player) {
  std::mt19937 chance(22);
  const double start = Time::Seconds();
  // The scene is checked before Canvas is looked up, as the last tap may already have led on to
  // another one.
  while (Time::Seconds() - start < 25 && Scenes::ActiveName() == "GameScene_1") {
    std::vector<ObjectRef> animals;
    for (const auto& child : Named("Canvas")->Children()) {
      if (child->name.starts_with("animal_") && player.CanTouch(child)) animals.push_back(child);
    }
    if (!animals.empty())
      player.Tap(animals[std::uniform_int_distribution<size_t>(0, animals.size() - 1)(chance)]);
    stage.Wait(2);
  }
}

void WriteTheWord(Stage& stage, Player& player) {
  WriteLetters(player, stage, "cat", kWritingFast);
  player.WaitForScene("GameScene_3");
}

void Sum(Stage& stage, Player& player) {
  stage.WaitUntil([] { return Named("btnMathGuide")->IsActive(); }, 30);
  player.Tap("btnMathGuide");
  stage.WaitUntil([&] { return player.CanTouch("btnGuideBack"); }, 10);
  stage.Wait(2);
  player.Tap("btnGuideBack");
  // The guide has to be gone first: the loop below tries each digit once, and one still covered
  // would be skipped and not tried again.
  stage.WaitUntil([] { return SceneObject::Find("btnGuideBack") == nullptr; }, 10);
  // The sum is not worked out: the digits from 1 to 10 are tapped in turn until the scene changes.
  for (int n = 1; n <= 10 && Scenes::ActiveName() == "GameScene_3"; ++n) {
    const ObjectRef digit = SceneObject::Find(fmt::format("digit_{}", n));
    if (!digit || !player.CanTouch(digit)) continue;
    player.Tap(digit);
    stage.Wait(3);
  }
}

// Strokes along the rows of the outline's checkpoints, and a little beyond the ends of each, piece by piece.
void StepDrawing(Stage& stage, Player& player) {
  auto& control = Named<Scene1Control>("Main Camera");
  stage.WaitUntil([&] { return control.isStartAudioStop; }, 30);
  // Ends with the drawing complete or after twenty pieces, whichever comes first. The colours go
  // round as 2, 3, 4, 0, 1.
  for (int piece = 0; piece < 20 && control.Status() != DrawStatus::Complete; ++piece) {
    player.Tap(fmt::format("ColorCircle{}", (piece + 2) % 5));
    modules::Scribble(player);
  }
  stage.Wait(2);
}

void Colouring(Stage& stage, Player& player) {
  stage.WaitUntil([] { return Named<Button>("BtnFinish").interactable; }, 30);
  // The camera is looked up for each point, so a zoom or a pan in between is allowed for.
  const auto onScreen = [](Vec2 world) { return Vec2(Named<Camera>("MiddleCamera").ToScreen({world, 0})); };
  const auto choose = [&](std::string_view tool, int content) {
    player.Tap(tool);
    player.Tap(fmt::format("ToolContents/{}{}", tool, content));
  };
  const std::vector<ObjectRef> parts = DrawGameManager::CurrentShape()->Child("Parts")->Children();
  int content = 1;
  for (const ObjectRef& part : parts | std::views::take(8)) {
    // The contents run from 2 up to 8 and then 1, so eight parts all get different ones.
    choose("bucket", content++ % 8 + 1);
    // A point well inside the part, since the middle of a curved one may lie outside it.
    player.Tap(onScreen(DeepestPointOf(part)));
    stage.Wait(1);
  }
  for (int stroke = 0; stroke < 6; ++stroke) {
    choose("crayon", stroke % 8 + 1);
    // Six rows from -3 to 1 in steps of 0.8, each ending 0.5 higher than it starts, in world
    // units.
    const float y = -3.0f + 0.8f * static_cast<float>(stroke);
    player.Drag(onScreen({-3.2f, y}), onScreen({3.2f, y + 0.5f}), 0.6f);
  }
  for (int undo = 0; undo < 3; ++undo) {
    player.Tap("undo");
    stage.Wait(0.5f);
  }
  stage.Wait(1);
}

void PlayTheDigit(Stage& stage, Player& player, int digit) {
  stage.WaitUntil([] { return !Named<BaseNumManager>("manager").isTeaching; }, 40);
  PlayDigitGame(digit, player, stage);
  // The card table that follows is the same for every digit: the first digit's row has it.
  if (digit == 1) {
    // Seeded just before the cards, so that their draw does not depend on how many random numbers
    // the game before them has used.
    Random::Seed(static_cast<unsigned>(digit));
    CountTheCards(player, stage);
  }
}

// On the curled corner at the outer foot of that half of the book.
void TurnAt(Player& player, std::string_view half) {
  // Offsets in world units from the position of the half: for a right half at (3, 0) the tap falls
  // on (4.4, -1.9). Any name but "book_left" counts as the right.
  const float outwards = half == "book_left" ? -1.4f : 1.4f;
  const Vec3 corner = Named(half)->Position() + Vec3(outwards, -1.9f, 0);
  player.Tap(Camera::Main()->WorldToScreen()(Vec2(corner)));
}

void NumberBook(Stage& stage, Player& player) {
  for (int page = 0; page < 12; ++page) {
    // Rounds 0 to 8 tap at the right and 9 to 11 at the left: nine turns one way, then three back.
    TurnAt(player, page < 9 ? "book_right" : "book_left");
    stage.Wait(1.5f);
  }
}

void PlaceThePieces(Stage& stage, Player& player) {
  number_rewards::WaitForPiecesToSettle(stage);
  for (int k = 1; k <= number_rewards::kPieces; ++k) number_rewards::PutHome(player, stage, k);
  Fidget(stage, player, 15, 3);
}

void Answer(Stage& stage, Player& player) {
  for (int number = 1; number <= 4; ++number) {
    // Questions count from 1 and the pages from 0. The wait is for "choose_right" even on
    // questions 2 and 4, where the wrong answer is given, so that both kinds of answer are played.
    const ObjectRef page = Named("AlphaTestView/pages/Content")->ChildAt(number - 1);
    stage.WaitUntil([&] { return player.CanTouch(page->Child("choose_right")); }, 10);
    stage.Wait(2);  // The question is heard out.
    player.Tap(page->Child(number % 2 ? "choose_right" : "choose_wrong"));
    stage.Wait(0.5f);
    player.Tap("btnNext");
    stage.Wait(0.5f);
  }
}

}  // namespace

const std::vector<SceneKind>& SceneKinds() {
  using S = Stage&;
  using P = Player&;
  // Built at the first call and kept for the rest of the program, so callers may hold on to the
  // reference. A row gives the name, the way in and then the play.
  static const std::vector<SceneKind> kinds = {
      {"splash and start-up", [](S, P) {}, StartUp},
      {"map and its popup", road::ToTheMap, MapAndPopup},
      {"lesson video", [](S stage, P player) { Recognise(stage, player, 1); }, Lesson},
      {"song and its game", [](S stage, P player) { Recognise(stage, player, 1); }, Song},
      {"recognising letters", [](S stage, P player) { Recognise(stage, player, 1); }, RecogniseTheLetter},
      {"letter writing",
       [](S stage, P player) {
         Recognise(stage, player, 1);
         // Goes straight to the writing scene, without playing the recognising game first.
         EnglishHelper::LoadScene("RecognizeScene_2", true);
         player.WaitForScene("RecognizeScene_2");
       },
       WriteTheLetter},
      {"number writing", [](S stage, P player) { DigitCourse(stage, player, 1); }, WriteTheNumber},
      {"letter practise: writing", [](S stage, P player) { Practise(stage, player, 1, 1); }, PractiseWriting},
      {"letter practise: pools", [](S stage, P player) { Practise(stage, player, 1, 2); }, PractisePools},
      {"letter practise: scratch card", [](S stage, P player) { Practise(stage, player, 1, 3); },
       [](S stage, P player) { Rub(stage, player, "scratch/mask"); }},
      {"word practise: listening", [](S stage, P player) { Practise(stage, player, 22, 1); }, Listen},
      {"word practise: writing", [](S stage, P player) { Practise(stage, player, 22, 2); }, WriteTheWord},
      {"word practise: sum", [](S stage, P player) { Practise(stage, player, 22, 3); }, Sum},
      {"word practise: scratch card", [](S stage, P player) { Practise(stage, player, 22, 4); },
       [](S stage, P player) { Rub(stage, player, "card"); }},
      {"step drawing", [](S stage, P player) { Draw(stage, player, 22); }, StepDrawing},
      {"colouring book", [](S stage, P player) { Draw(stage, player, 41); }, Colouring},
      {"digit 1 game", [](S stage, P player) { DigitGame(stage, player, 1); },
       [](S stage, P player) { PlayTheDigit(stage, player, 1); }},
      {"digit 2 game", [](S stage, P player) { DigitGame(stage, player, 2); },
       [](S stage, P player) { PlayTheDigit(stage, player, 2); }},
      {"digit 3 game", [](S stage, P player) { DigitGame(stage, player, 3); },
       [](S stage, P player) { PlayTheDigit(stage, player, 3); }},
      {"digit 4 game", [](S stage, P player) { DigitGame(stage, player, 4); },
       [](S stage, P player) { PlayTheDigit(stage, player, 4); }},
      {"digit 5 game", [](S stage, P player) { DigitGame(stage, player, 5); },
       [](S stage, P player) { PlayTheDigit(stage, player, 5); }},
      {"digit 6 game", [](S stage, P player) { DigitGame(stage, player, 6); },
       [](S stage, P player) { PlayTheDigit(stage, player, 6); }},
      {"digit 7 game", [](S stage, P player) { DigitGame(stage, player, 7); },
       [](S stage, P player) { PlayTheDigit(stage, player, 7); }},
      {"digit 8 game", [](S stage, P player) { DigitGame(stage, player, 8); },
       [](S stage, P player) { PlayTheDigit(stage, player, 8); }},
      {"digit 9 game", [](S stage, P player) { DigitGame(stage, player, 9); },
       [](S stage, P player) { PlayTheDigit(stage, player, 9); }},
      {"digit 10 game", [](S stage, P player) { DigitGame(stage, player, 10); },
       [](S stage, P player) { PlayTheDigit(stage, player, 10); }},
      {"number book",
       [](S stage, P player) {
         road::ToTheMap(stage, player);
         player.Tap("btnNumberBook");
         player.WaitForScene("GameMainScene");
         stage.Wait(1);
       },
       NumberBook},
      {"reward: a module's stars", [](S stage, P player) { Recognise(stage, player, 1); },
       [](S stage, P) {
         // Asks for the completion directly, so that the play holds the stars and not the game
         // before them.
         EnglishHelper::CompleteRecognize();
         stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 30);
         stage.Wait(4);
       }},
      {"reward: pins and rocket", [](S stage, P player) { DigitReward(stage, player, "Write_Ping"); },
       PlaceThePieces},
      {"reward: pins and box", [](S stage, P player) { DigitReward(stage, player, "Write_Ping1"); },
       PlaceThePieces},
      {"reward: star show", [](S stage, P player) { Practise(stage, player, 22, 4); },
       [](S stage, P player) {
         EnglishHelper::SkySeaGameAction();
         Fidget(stage, player, 8, 5);
       }},
      {"letter test", [](S stage, P player) { OpenTheTest(stage, player, 0); }, Answer},
      {"rest",
       [](S stage, P player) {
         road::ToTheMap(stage, player);
         // One minute past the limit, so 31 minutes go by at once. The map is opened before the
         // leap, since the wait that follows is for the rest scene to take its place.
         Calendar::SetVirtual(Calendar::Now() + std::chrono::minutes(kRestMinute + 1));
         player.WaitForScene(RestService::kRestScene);
       },
       [](S stage, P player) { Fidget(stage, player, 15, 7); }},
      {"settings", OpenTheSettings, [](S stage, P player) { Fidget(stage, player, 15, 9); }},
  };
  return kinds;
}

// To be called before the "rest" row is opened: it starts the calendar's virtual time at the
// present and stores the limit that the leap there goes past.
void PrepareForARest() {
  Calendar::SetVirtual(Calendar::Now());
  StoredSettings::SetInt(UserDefaultKey::RestMinute, kRestMinute);
}

}  // namespace starpath::bench
