// A toddler in every kind of scene: a child, led by a seed, taps and drags anywhere and at whatever can be
// touched, puts a second finger down, presses the back button at any moment, and the window loses and
// regains its focus; somewhere along the way the day's play time runs out and a rest falls due. No error may
// reach the log, and afterwards the map can always be reached by the back button and the popups that a
// child would use.
#include <deque>
#include <numeric>
#include <random>

#include "core/app/user_default_key.h"
#include "core/app/write_loading.h"
#include "core/rest/rest_service.h"
#include "engine/base/random.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text/text.h"
#include "menu/router/english_helper.h"
#include "net/stores/progress_service.h"
#include "startup/consent/privacy.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"
#include "support/ways_in.h"

namespace starpath {
namespace {

using namespace std::chrono_literals;

// Game time that the toddler plays for in the scene, and after which the way home must be found.
constexpr float kPlay = 30;
// Counted from the start of GoHome, not from the arrival in the scene. It is looked at between two
// steps of the way home, so the last step may run a little past it.
constexpr float kPatienceHome = 150;
// The constructor stores this as the allowance of play, and a rest is brought about by moving the
// calendar one minute further: 31 minutes for an allowance of 30.
constexpr int kRestMinute = 30;

// The name becomes part of the test's name and is mixed into the child's seed, so it must be
// unique and hold only letters, digits and underscores. A renamed place gets a child who acts
// differently.
struct Place {
  const char* name;
  // A plain function pointer: a lambda converts to it only if it captures nothing, so a place
  // works with its arguments and constants alone.
  void (*reach)(Stage&, Player&);
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.name;
}

// The ways into the scenes.
using ways::DigitCourse;
using ways::DigitGame;
using ways::DigitReward;
using ways::Draw;
using ways::FromTheEntry;
using ways::Practise;
using ways::Recognise;

void Tests(Stage& stage, Player& player) {
  road::ToTheMap(stage, player);
  for (const int level : {1, 2, 22}) ProgressService::getInstance().UpdateProgressForLevel(level, 3);
  player.Tap("btnExam");
  player.WaitForScene("ExamList");
  stage.Wait(1);
}

// The places pass the items 0, 1 and 21, each one less than a level (1, 2 and 22) for which Tests
// has just reported progress.
void Test(Stage& stage, Player& player, int item) {
  Tests(stage, player);
  ways::FromTheListOfTests(stage, player, item);
}

void Gate(Stage& stage, Player& player) {
  road::ToTheMap(stage, player);
  player.Tap("btnSetting");
  stage.Wait(0.5f);
}

const Place kPlaces[] = {
    {"Splash", [](Stage& stage, Player&) { stage.Load("Launch"); }},
    {"Consent", [](Stage& stage, Player& player) { road::StartTheApp(stage, player); }},
    {"Map", [](Stage& stage, Player& player) { road::ToTheMap(stage, player); }},
    {"LevelPopup",
     [](Stage& stage, Player& player) {
       road::ToTheMap(stage, player);
       player.Tap("levelItem1");
       stage.WaitUntil([] { return road::EntryOf(LevelType::Recognize) != nullptr; });
       stage.Wait(1);
     }},
    {"LetterRecognise", [](Stage& stage, Player& player) { Recognise(stage, player, 1); }},
    {"LetterRecogniseOfAPack", [](Stage& stage, Player& player) { Recognise(stage, player, 3); }},
    {"LetterWriting",
     [](Stage& stage, Player& player) {
       Recognise(stage, player, 1);
       // The scene is asked for by name instead of being played up to, so the toddler starts in it
       // without the steps before it.
       EnglishHelper::LoadScene("RecognizeScene_2", true);
       player.WaitForScene("RecognizeScene_2");
     }},
    {"LetterPractiseWriting", [](Stage& stage, Player& player) { Practise(stage, player, 1, 1); }},
    {"LetterPractisePools", [](Stage& stage, Player& player) { Practise(stage, player, 1, 2); }},
    {"LetterPractiseCard", [](Stage& stage, Player& player) { Practise(stage, player, 1, 3); }},
    {"LetterLesson",
     [](Stage& stage, Player& player) {
       Recognise(stage, player, 1);
       FromTheEntry(stage, player, LevelType::Learn, "LearnScene_1");
     }},
    {"LetterSong",
     [](Stage& stage, Player& player) {
       Recognise(stage, player, 1);
       FromTheEntry(stage, player, LevelType::Sing, "SingScene_1");
     }},
    {"LetterSongOfAPack",
     [](Stage& stage, Player& player) {
       Recognise(stage, player, 3);
       FromTheEntry(stage, player, LevelType::Sing, "SingScene_1");
     }},
    {"LetterReward",
     [](Stage& stage, Player& player) {
       Recognise(stage, player, 1);
       EnglishHelper::CompleteRecognize();
       stage.WaitUntil([] { return SceneObject::Find("RewardStar(Clone)") != nullptr; }, 30);
     }},
    {"DigitWalkIn", [](Stage& stage, Player& player) { DigitCourse(stage, player, 1); }},
    {"DigitGame1", [](Stage& stage, Player& player) { DigitGame(stage, player, 1); }},
    {"DigitGame6", [](Stage& stage, Player& player) { DigitGame(stage, player, 6); }},
    {"DigitRewardPins", [](Stage& stage, Player& player) { DigitReward(stage, player, "Write_Ping"); }},
    {"DigitRewardToys", [](Stage& stage, Player& player) { DigitReward(stage, player, "Write_Ping1"); }},
    {"NumberBook",
     [](Stage& stage, Player& player) {
       road::ToTheMap(stage, player);
       player.Tap("btnNumberBook");
       player.WaitForScene("GameMainScene");
       stage.Wait(1);
     }},
    {"WordListening", [](Stage& stage, Player& player) { Practise(stage, player, 22, 1); }},
    {"WordWriting", [](Stage& stage, Player& player) { Practise(stage, player, 22, 2); }},
    {"WordSum", [](Stage& stage, Player& player) { Practise(stage, player, 22, 3); }},
    {"WordCard", [](Stage& stage, Player& player) { Practise(stage, player, 22, 4); }},
    {"WordStarShow",
     [](Stage& stage, Player& player) {
       Practise(stage, player, 22, 4);
       EnglishHelper::SkySeaGameAction();
       stage.Wait(1);
     }},
    {"MathGuide",
     [](Stage& stage, Player& player) {
       Practise(stage, player, 22, 3);
       // The guide's button need not be there as soon as the sum is, so the tap waits until a
       // finger can reach it.
       stage.WaitUntil([&] { return player.CanTouch("btnMathGuide"); }, 30);
       player.Tap("btnMathGuide");
       stage.Wait(1);
     }},
    {"WordLesson",
     [](Stage& stage, Player& player) {
       Practise(stage, player, 22, 1);
       FromTheEntry(stage, player, LevelType::Learn, "LearnScene_1");
     }},
    {"Spelling",
     [](Stage& stage, Player& player) {
       Practise(stage, player, 22, 1);
       FromTheEntry(stage, player, LevelType::Creator, "CreatorScene_1");
     }},
    {"StepDrawing", [](Stage& stage, Player& player) { Draw(stage, player, 22); }},
    {"Colouring", [](Stage& stage, Player& player) { Draw(stage, player, 41); }},
    {"ListOfTests", [](Stage& stage, Player& player) { Tests(stage, player); }},
    {"LetterTest", [](Stage& stage, Player& player) { Test(stage, player, 0); }},
    {"NumberTest", [](Stage& stage, Player& player) { Test(stage, player, 1); }},
    {"WordTest", [](Stage& stage, Player& player) { Test(stage, player, 21); }},
    {"Rest",
     [](Stage& stage, Player& player) {
       road::ToTheMap(stage, player);
       // The constructor has stored the allowance before any place is reached, so this jump of 31
       // minutes already exceeds it.
       Calendar::SetVirtual(Calendar::Now() + std::chrono::minutes(kRestMinute + 1));
       player.WaitForScene("Rest");
     }},
    {"ParentsGate", Gate},
    {"Settings",
     [](Stage& stage, Player& player) {
       Gate(stage, player);
       const int product = std::stoi(Named<Text>("textQuestion1").text);
       const int factor = std::stoi(Named<Text>("textQuestion2").text);
       // The gate is answered from the two numbers it shows: 12 and 3 give the button "btnDigit4".
       // A text that is no number makes std::stoi throw, which the test reports as a failure.
       player.Tap(fmt::format("btnDigit{}", product / factor));
       stage.Wait(0.5f);
     }},
};

// Three children in each place; $STARPATH_TODDLER_SEEDS asks for more, for a longer hunt.
std::vector<unsigned> Seeds() {
  const char* asked = std::getenv("STARPATH_TODDLER_SEEDS");
  // Unset gives 3 seeds and "10" gives 10. std::atoi turns a text without a number into 0, which
  // is raised to 1, so the list is never empty. Counting from 1 keeps the first children the same
  // in a longer hunt.
  std::vector<unsigned> seeds(asked ? std::max(1, std::atoi(asked)) : 3);
  std::iota(seeds.begin(), seeds.end(), 1u);
  return seeds;
}

// The buttons that lead home, in the order that a child who wants the map would take them: first what a
// box asks, then what closes a popup, then the back button.
// The consent's tick is a toggle, and is taken only while the consent is not given.
constexpr std::string_view kWayHome[] = {"btnConfirm", "btnCloseMsg",    "btnZhuXiaoCancle", "btnAgree",
                                         "btnSkin",    "btnCancel",      "btnClose",         "btnGuideBack",
                                         "btnBack",    "btnLoadingBack", "btnReturnMain",    "btnGameBack"};

// Adds the active objects below the root, a parent before its children, and not the root itself.
// An inactive object is left out with all that hangs below it. The list is added to and not
// cleared first.
void Gather(const SceneObject& root, std::vector<ObjectRef>& into) {
  for (const auto& child : root.OwnedChildren()) {
    if (!child->IsActive()) continue;
    into.emplace_back(child.get());
    Gather(*child, into);
  }
}

// Every choice of the child is drawn from the one generator `chance`, so a seed stands for a whole
// run. One draw more or less shifts all that follow, and the same seeds then play differently.
class Toddler : public ::testing::TestWithParam<std::tuple<Place, unsigned>> {
 protected:
  Toddler() {
    // Each place has a child of its own for each seed.
    std::seed_seq seeds{std::get<1>(GetParam()),
                        static_cast<unsigned>(std::hash<std::string_view>()(ThePlace().name))};
    // std::hash and the standard distributions differ between standard libraries, so a seed
    // repeats its run only on builds that share one.
    chance.seed(seeds);
    Calendar::SetVirtual(Calendar::Now());
    StoredSettings::SetInt(UserDefaultKey::RestMinute, kRestMinute);
  }

  static const Place& ThePlace() { return std::get<0>(GetParam()); }

  float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(chance); }
  bool OneIn(int n) { return std::uniform_int_distribution<int>(1, n)(chance) == 1; }
  // Braces evaluate from left to right, so x is drawn before y on every compiler. The margin of 1
  // keeps the point off the very edge.
  Vec2 AnyPoint() { return {Uniform(1, Screen::Size().x - 1), Uniform(1, Screen::Size().y - 1)}; }

  // Somewhere that answers a touch: a button, a trigger or a collider that the finger can reach.
  std::optional<Vec2> SomethingToTouch() {
    std::vector<ObjectRef> targets;
    for (const Ref<Component>& component : SceneObject::World().GetAllBelow<Component>()) {
      if (!component->IsRunning()) continue;
      if (!dynamic_cast<PointerListener*>(component.Get()) && !dynamic_cast<Collider*>(component.Get()))
        continue;
      // Objects are entered once for each component that matches, so one with both a listener and
      // a collider stands in the list twice and is twice as likely to be chosen.
      if (player.CanTouch(component->Object())) targets.push_back(component->Object());
    }
    // Without this, size() - 1 below would wrap round to a huge index, since the distribution
    // includes its upper bound.
    if (targets.empty()) return std::nullopt;
    const ObjectRef& target = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(chance)];
    Note("touch " + target->name);
    return player.Aim(target);
  }

  // Half of the aims look for something that answers; if there is nothing, they fall back to any
  // point, so a point always comes back.
  Vec2 Aim() {
    if (OneIn(2)) {
      if (const auto point = SomethingToTouch()) return *point;
    }
    return AnyPoint();
  }

  void Note(std::string what) {
    trail.push_back(fmt::format("{:.2f} {}: {}", Time::Seconds(), Scenes::ActiveName(), what));
    if (std::getenv("STARPATH_VERBOSE")) std::cerr << "toddler: " << trail.back() << "\n";
    // The oldest step goes once there are 61, so a failure prints at most the last 60.
    if (trail.size() > 60) trail.pop_front();
  }

  std::string Trail() const {
    std::string text = "The toddler's last steps:\n";
    for (const std::string& step : trail) text += "  " + step + "\n";
    return text;
  }

  // Works as a toggle: the optional holds the point while the finger is down, and the finger is
  // lifted where it was put down. The step at the end keeps a down and the following up from
  // falling into the same step.
  void SecondFinger() {
    if (secondFinger) {
      Note("second finger up");
      Input::Post(Input::PointerChange{kSecondFinger, Input::PointerChange::Action::Up, *secondFinger});
      secondFinger.reset();
    } else {
      secondFinger = AnyPoint();
      Note("second finger down");
      Input::Post(Input::PointerChange{kSecondFinger, Input::PointerChange::Action::Down, *secondFinger});
    }
    stage.Step();
  }

  void Back() {
    // Where the game's button can be touched, three times in four it is taken; otherwise the key
    // stands in for it.
    if (player.CanTouch("btnGameBack") && !OneIn(4)) {
      Note("back button");
      player.Tap("btnGameBack");
    } else {
      Note("escape");
      player.Hit(Input::Key::Escape);
    }
  }

  void LoseFocus() {
    Note("focus lost");
    stage.TheEngine().SetFocus(false);
    stage.Wait(Uniform(0.1f, 3));
    Note("focus regained");
    stage.TheEngine().SetFocus(true);
  }

  void RestFallsDue() {
    Note("the day's play time runs out");
    Calendar::SetVirtual(Calendar::Now() + std::chrono::minutes(kRestMinute + 1));
    stage.Wait(1.5f);
  }

  void RestIsOver() {
    Note("the rest is over");
    Calendar::SetVirtual(Calendar::Now() + std::chrono::seconds(RestService::kRestSeconds));
    stage.Wait(2);
  }

  // Of 100 rolls, 42 tap, 18 drag, 8 move the second finger, 4 go back, 3 lose the focus and 25
  // just wait. The bounds are running totals, so changing one share also changes its neighbour's.
  void Act() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(chance);
    if (roll < 42) {
      const Vec2 point = Aim();
      Note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
      player.Tap(point);
    } else if (roll < 60) {
      const Vec2 from = Aim();
      const Vec2 to = OneIn(2) ? AnyPoint() : from + Vec2(Uniform(-200, 200), Uniform(-200, 200));
      // A short drag may point off the screen: from x = 50 with an offset of -200 it would end at
      // -150, and is brought back to 1.
      const Vec2 inside = glm::clamp(to, Vec2(1), Screen::Size() - Vec2(1));
      Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, inside.x, inside.y));
      player.Drag(from, inside, Uniform(0.05f, 1));
    } else if (roll < 68) {
      SecondFinger();
    } else if (roll < 72) {
      Back();
    } else if (roll < 75) {
      LoseFocus();
    } else {
      stage.Wait(Uniform(0.05f, 1.5f));
    }
  }

  void Play(float seconds) {
    const double start = Time::Seconds();
    // For 30 seconds of play the rest falls due 3 to 15 seconds in and ends 2 to 6 seconds later,
    // by 21 at the latest, which leaves time to play on. Both moments are checked between actions,
    // so they can come a little late.
    const double restAt = start + Uniform(0.1f, 0.5f) * seconds;
    const double restEnds = restAt + Uniform(2, 6);
    enum { kPlaying, kResting, kRested } rest = kPlaying;
    while (Time::Seconds() - start < seconds) {
      if (rest == kPlaying && Time::Seconds() >= restAt) {
        RestFallsDue();
        rest = kResting;
      }
      // The rest gives back the scene that it interrupted, where the child plays on.
      if (rest == kResting && Time::Seconds() >= restEnds) {
        RestIsOver();
        rest = kRested;
      }
      Act();
    }
    // A finger still down is lifted here, so that the way home is taken with single touches.
    if (secondFinger) SecondFinger();
  }

  // Being in the scene is not enough: the settings button must be within reach, so a popup that
  // covers it still has to be closed.
  bool OnTheMap() const {
    return Scenes::ActiveName() == "Main" && SceneObject::Find("levelItem3") && player.CanTouch("btnSetting");
  }

  // The way home, as a child finds it: the buttons of the way home, and time.
  void GoHome() {
    const double start = Time::Seconds();
    while (!OnTheMap()) {
      if (Time::Seconds() - start > kPatienceHome) {
        stage.Shot("toddler-stuck");
        FAIL() << "No way home from the scene '" << Scenes::ActiveName() << "'\n" << Trail();
      }
      // No button is looked for during a rest; the calendar is moved past it and the map is
      // checked anew.
      if (Scenes::ActiveName() == RestService::kRestScene) {
        RestIsOver();
        continue;
      }
      // Gathered afresh each round, since the last tap may have changed the scene or closed a
      // popup.
      std::vector<ObjectRef> objects;
      Gather(SceneObject::World(), objects);
      ObjectRef next;
      for (const std::string_view name : kWayHome) {
        for (const ObjectRef& object : objects) {
          // The inner loop does not stop at a match, so among touchable objects of the same name
          // the last one gathered is taken. Between names, the first in kWayHome with a match
          // wins.
          if (object->name == name && player.CanTouch(object)) next = object;
          // Dropping the candidate, and not ending the search, lets the later names still have
          // their turn.
          if (name == "btnAgree" && Consent::IsGiven()) next = {};
        }
        if (next) break;
      }
      if (next) {
        Note("home by " + next->name);
        player.Tap(next);
        stage.Wait(1);
      } else {
        // Waiting also when nothing can be tapped keeps the game time moving, without which the
        // patience would never run out.
        stage.Wait(0.5f);
      }
    }
  }

  static constexpr int64_t kSecondFinger = 2;

  // The order matters: members are built from top to bottom and destroyed in reverse, so the
  // server is there before the stage and outlasts it, and the player is given a finished stage.
  LocalServer server;
  Stage stage;
  Player player{stage};
  std::mt19937 chance;
  std::optional<Vec2> secondFinger;
  std::deque<std::string> trail;
};

TEST_P(Toddler, PlaysAnywayAndFindsTheMapAgain) {
  try {
    ThePlace().reach(stage, player);
    // The game's own generator is seeded after the arrival, so its draws in play start from the
    // same point however many the way in used. It is separate from `chance`.
    Random::Seed(std::get<1>(GetParam()));
    Note("arrived");
    Play(kPlay);
    GoHome();
  } catch (const std::exception& error) {
    FAIL() << error.what() << "\n" << Trail();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Toddler,
                         ::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::ValuesIn(Seeds())),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace starpath
