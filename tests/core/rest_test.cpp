/*
 * Plays through the limit on playing time and the arithmetic gate that lets an adult end a rest
 * early. The calendar is virtual: tests jump it forward, let the last seconds run in frames, and
 * then look at the active scene, the rest service and the stored count. Settings outlive a
 * simulated restart while the service's singleton is dropped, which is how the tests tell what is
 * saved from what is merely in memory. The gate is then tested by itself, over a plain canvas with
 * a button under it.
 */
#include <fmt/core.h>

#include <set>

#include "core/app/data_converter.h"
#include "core/app/user_default_key.h"
#include "core/rest/parentalgate_behaviour.h"
#include "core/rest/rest_service.h"
#include "core/ui/game_back_behaviour.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "support/player.h"

namespace starpath {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto kStandIn = R"({"objects": [{"name": "Main Camera", "position": [0, 0, -10],
                              "components": [{"class": "Camera"}]}]})";

// The result is dereferenced at once, so the text has to be a date that parses, such as
// "2031-03-04 10:00:00".
Calendar::Moment At(const std::string& when) {
  return *DataConverter::StringToDateTime(when);
}

class PlayTime : public PlayTest {
 protected:
  PlayTime() {
    // The map is not ours to build; these stand in for it, for a module and for a video.
    for (const char* scene : {"Main", "Write_Pin", "VideoScene"})
      stage.AddAsset(fmt::format("Scenes/{}.json", scene), kStandIn);
    // Fixed in the morning, so that the half hours and hours that most tests add stay within one
    // day. A new day would start the count again.
    Calendar::SetVirtual(At("2031-03-04 10:00:00"));
  }

  // Starts the app afresh with that limit, in that scene.
  void Launch(int minutes, const std::string& scene = "Main") {
    // The limit is stored before the restart because the service that comes up afterwards has to
    // find it in the settings.
    StoredSettings::SetInt(UserDefaultKey::RestMinute, minutes);
    Restart(scene);
  }
  void Restart(const std::string& scene = "Main") {
    stage.Restart();
    // Dropping the instance forces the next one to read its state from the stored settings.
    // Without this the count in memory would carry over, and the restart tests would prove nothing
    // about what was saved.
    RestService::DestoryInstance();  // It would have ended with the process.
    stage.Load(scene);
    GameManager::Instance();
    stage.Step();
  }
  // That much time passes on the calendar, the last two seconds of it in steps, so that the check, which
  // runs about once a second, sees it.
  void Pass(std::chrono::seconds time) {
    // Pass(31min) jumps 30 min 58 s and then runs two seconds of frames. A time below two seconds
    // first sets the calendar back: Pass(1s) goes back one second and then runs two, which still
    // adds up to one.
    Calendar::SetVirtual(Calendar::Now() + time - 2s);
    stage.Wait(2);
  }
  static std::string Scene() { return Scenes::ActiveName(); }
  static RestService& Rest() { return RestService::getInstance(); }
  static int Stored() { return StoredSettings::GetInt(UserDefaultKey::TotalPlayTime); }
  static bool BackShown() { return Named<GameBackBehaviour>("btnGameBack").GetIsShowStatus(); }

  // Answers the gate, rightly or not, by touch.
  void Answer(bool right) {
    const int product = std::stoi(Named<Text>("textQuestion1").text);
    const int factor = std::stoi(Named<Text>("textQuestion2").text);
    // The missing factor is product / factor. The wrong answer is the next digit up: 3 gives 4,
    // and 8 gives 8 % 9 + 1 = 9, so it cannot equal the right one and is a digit from 1 to 9.
    const int digit = right ? product / factor : product / factor % 9 + 1;
    player.Tap(fmt::format("btnDigit{}", digit));
    stage.Wait(0.2f);
  }
};

TEST_F(PlayTime, TheChosenLimitSendsTheChildToRestAndHidesTheBackButton) {
  for (const int minutes : {30, 60, 120, 0}) {
    SCOPED_TRACE(minutes);
    Launch(minutes);
    GameManager::Instance().ShowBtnBack();
    // A stored limit of 0 means no limit. That case is watched over a whole day, and the scene
    // must still be "Main" two seconds past it.
    const auto limit = std::chrono::minutes(minutes ? minutes : 24 * 60);
    // The check is made on both sides of the limit: one second before it the child still plays,
    // and two seconds after it the rest has begun.
    Pass(limit - 1s);
    EXPECT_EQ(Scene(), "Main");
    Pass(3s);
    EXPECT_EQ(Scene(), minutes ? "Rest" : "Main");
    EXPECT_EQ(Rest().InRest(), minutes != 0);
    EXPECT_EQ(BackShown(), minutes == 0);
    // Done with this one.
    StoredSettings::SetInt(UserDefaultKey::InRest, 0);
    // Both values live in the stored settings and would survive the next Launch, which would then
    // start in a rest or with time already played.
    StoredSettings::SetInt(UserDefaultKey::TotalPlayTime, 0);
  }
}

// What the scene asked when the rest fell due goes with it, unanswered: the rest cannot be left through it.
TEST_F(PlayTime, ARestClosesTheQuestionsOfTheSceneThatItInterrupts) {
  for (const bool gate : {false, true}) {
    SCOPED_TRACE(gate ? "the gate" : "the back button's question");
    Launch(30, "Write_Pin");
    bool answered = false;
    if (gate) {
      // Both callbacks set the same flag, so the test fails whichever way the interrupted gate is
      // answered.
      GameManager::Instance().ShowParentalgate([&] { answered = true; }, [&] { answered = true; });
    } else {
      GameManager::Instance().ShowBtnBack();
      player.Tap("btnGameBack");
      EXPECT_TRUE(player.CanTouch("btnConfirm"));
    }
    Pass(31min);
    EXPECT_EQ(Scene(), "Rest");
    EXPECT_FALSE(GameManager::Instance().HavePopupCanvas());
    EXPECT_FALSE(player.CanTouch(gate ? "btnClose" : "btnConfirm"));
    // Two more seconds give a late answer or a delayed scene change the chance to show itself.
    stage.Wait(2);
    EXPECT_EQ(Scene(), "Rest");
    EXPECT_FALSE(answered);
    StoredSettings::SetInt(UserDefaultKey::InRest, 0);
    StoredSettings::SetInt(UserDefaultKey::TotalPlayTime, 0);
  }
}

TEST_F(PlayTime, ARestWaitsForASceneThatMayBeInterrupted) {
  Launch(30, "VideoScene");
  // The limit of 30 minutes is long past here, yet the video goes on. The rest stays due and
  // begins within about a second of the next scene, at the next check.
  Pass(45min);
  EXPECT_EQ(Scene(), "VideoScene");
  stage.Load("Write_Pin");
  stage.Wait(1.1f);
  EXPECT_EQ(Scene(), "Rest");
}

TEST_F(PlayTime, TheDaysCountSurvivesARestartAndStartsAgainAfterARestAndOnANewDay) {
  Launch(30);
  Pass(20min);
  Restart();
  EXPECT_EQ(Stored(), 20 * 60);
  EXPECT_NEAR(Rest().PlayedSeconds(), 20 * 60, 1);
  // 20 stored minutes and 9 more make 29, still under the limit; the next 2 make 31 and bring the
  // rest. Had the restart lost the first 20, the child would still be playing.
  Pass(9min);
  EXPECT_EQ(Scene(), "Main");
  Pass(2min);
  EXPECT_EQ(Scene(), "Rest");
  EXPECT_EQ(Stored(), 0);

  // Resting is not playing; the rest ends by itself, and the count starts from nothing.
  Pass(4min);
  EXPECT_EQ(Rest().PlayedSeconds(), 0);
  // With the 4 minutes before, this passes the five minutes that a rest lasts, and the scene
  // changes without a touch.
  Pass(61s);
  EXPECT_EQ(Scene(), "Main");
  EXPECT_FALSE(Rest().InRest());
  EXPECT_LE(Rest().PlayedSeconds(), 1);

  Pass(25min);
  Restart();
  EXPECT_NEAR(Stored(), 25 * 60, 1);
  Calendar::SetVirtual(At("2031-03-05 09:00:00"));
  // The date is compared when the app starts anew. Were yesterday's 25 minutes kept, the 29 that
  // follow would make 54 and send the child to rest.
  Restart();
  EXPECT_LE(Rest().PlayedSeconds(), 1);
  Pass(29min);
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(PlayTime, TimeWithoutTheFocusIsNeitherCountedNorLost) {
  Launch(30);
  Pass(10min);
  stage.TheEngine().SetFocus(false);
  EXPECT_NEAR(Stored(), 10 * 60, 1);
  const int before = Stored();

  // Hours in the background, and the app is paused more than once, or quits, while it lasts.
  Pass(3h);
  // A second pause without a resume in between must not add the three hours since the first one.
  Rest().PausePlay();
  EXPECT_EQ(Scene(), "Main");
  EXPECT_EQ(Rest().PlayedSeconds(), before);
  stage.TheEngine().SetFocus(true);
  Pass(5min);
  EXPECT_NEAR(Rest().PlayedSeconds(), before + 5 * 60, 1);
  stage.TheEngine().SetFocus(false);
  Restart();
  EXPECT_NEAR(Stored(), before + 5 * 60, 1);

  // Quitting with the focus counts as a pause as well.
  Pass(10min);
  Restart();
  // The 10 minutes from the start, 5 after the focus came back and 10 before this quit make 25.
  // The next 5 minutes and 3 seconds then just cross the limit of 30.
  EXPECT_NEAR(Stored(), before + 15 * 60, 2);
  Pass(5min + 3s);
  EXPECT_EQ(Scene(), "Rest");
}

TEST_F(PlayTime, ARestGoesOnAfterARestartWithinItsFiveMinutes) {
  // With 2 minutes away, the looks fall at about 2:01, 4:01 and 6:01 after the rest began, so the
  // third is past its five minutes. With 6 minutes away the rest is over before the app is back.
  const struct {
    std::chrono::seconds away;
    std::vector<std::string> scenes;
  } cases[] = {
      {2min, {"Rest", "Rest", "Main"}},
      {6min, {"Main", "Main", "Main"}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.away.count());
    Launch(30, "Write_Pin");
    Pass(31min);
    ASSERT_EQ(Scene(), "Rest");
    // The steps of Restart are written out here because the calendar has to move while the app is
    // closed, between the end of the old service and the first use of the new one.
    stage.Restart();
    RestService::DestoryInstance();
    Calendar::SetVirtual(Calendar::Now() + one.away);
    stage.Load("VideoScene");
    GameManager::Instance();
    stage.Step();
    stage.Load("Main");
    std::vector<std::string> scenes;
    for (const std::chrono::seconds wait : {1s, 120s, 120s}) {
      Pass(wait);
      if (Scene() != "Rest" && Scene() != "Main") player.WaitForScene("Main");
      scenes.push_back(Scene());
    }
    EXPECT_EQ(scenes, one.scenes);
  }
}

TEST_F(PlayTime, TheGateEndsARestEarlyAndLeadsBackToWhereTheChildWas) {
  // The flag tells whether the back button is expected after the return: it is shown in
  // "Write_Pin" but not in "Main".
  for (const auto& [scene, back] : {std::pair("Write_Pin", true), {"Main", false}}) {
    SCOPED_TRACE(scene);
    Launch(30, scene);
    Pass(31min);
    ASSERT_EQ(Scene(), "Rest");
    stage.Shot("rest");
    player.Tap("btnCancel");
    stage.Wait(0.5f);
    stage.Shot("rest_gate");
    Answer(false);
    EXPECT_EQ(Scene(), "Rest");
    // A wrong answer and the close button both leave the rest running, and after either one the
    // gate can be opened again.
    player.Tap("btnCancel");
    player.Tap("btnClose");
    EXPECT_EQ(Scene(), "Rest");
    player.Tap("btnCancel");
    Answer(true);
    stage.Step();
    EXPECT_EQ(Scene(), scene);
    EXPECT_FALSE(Rest().InRest());
    EXPECT_EQ(BackShown(), back);
  }
}

class Gate : public PlayTest {
 protected:
  Gate() {
    stage.Set(R"({"name": "screen", "components": [{"class": "Canvas", "mode": "Overlay"}], "children": [
                  {"name": "toy", "size": [100, 100], "components": [{"class": "Image"}, {"class": "Button"}]}]})");
  }
  GameManager::Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  void Open() { manager.ShowParentalgate(Note("right"), Note("wrong")); }
  static int Shown(const char* name) { return std::stoi(Named<Text>(name).text); }
  Vec2 Digit(int digit) const { return player.Aim(Named(fmt::format("btnDigit{}", digit))); }

  // Members are initialised in this order, so the manager is asked for before the gate is looked
  // up by name. The constructor body sets the scene after that, and both references stay in use,
  // so the gate has to outlive a change of scene.
  GameManager& manager = GameManager::Instance();
  ParentalgateBehaviour& gate = Named<ParentalgateBehaviour>("ParentalgateUI");
  std::vector<std::string> calls;
};

TEST_F(Gate, AsksForTheMissingFactorOfASmallProduct) {
  std::set<int> factors;
  // Forty questions must between them ask for each answer from 1 to 8. Closing the gate after each
  // one clears the way for the next Open.
  for (int i = 0; i < 40; ++i) {
    Open();
    const int product = Shown("textQuestion1"), factor = Shown("textQuestion2");
    EXPECT_EQ(product % factor, 0);
    EXPECT_THAT(factor, ::testing::AllOf(::testing::Ge(1), ::testing::Le(8)));
    EXPECT_THAT(product / factor, ::testing::AllOf(::testing::Ge(1), ::testing::Le(8)));
    EXPECT_THAT(Named<Text>("textAnswer").text, IsEmpty());
    factors.insert(product / factor);
    gate.OnBtnClose();
  }
  EXPECT_EQ(factors.size(), 8);
}

TEST_F(Gate, TheFirstDigitDecidesAMomentLaterAndCloseRefusesAtOnce) {
  Open();
  EXPECT_TRUE(manager.HavePopupCanvas());
  EXPECT_FALSE(player.CanTouch("toy"));
  const int right = Shown("textQuestion1") / Shown("textQuestion2");
  // The next factor up, with 8 wrapping round to 1, so it differs from the right one.
  const int wrong = right % 8 + 1;

  // Wrong first, right at once after it: the first press counts.
  player.Tap(Digit(wrong));
  player.Press(Digit(right));
  player.Lift();
  // The text follows the second press although the verdict is already settled by the first. No
  // callback has run yet; the wait below lets it come.
  EXPECT_EQ(Named<Text>("textAnswer").text, std::to_string(right));
  EXPECT_THAT(calls, IsEmpty());
  stage.Wait(0.1f);
  EXPECT_THAT(calls, ElementsAre("wrong"));
  EXPECT_FALSE(gate.IsShowParentalgate() || manager.HavePopupCanvas());

  Open();
  player.Tap(Digit(Shown("textQuestion1") / Shown("textQuestion2")));
  stage.Wait(0.1f);
  EXPECT_THAT(calls, ElementsAre("wrong", "right"));

  Open();
  player.Tap("btnClose");
  EXPECT_THAT(calls, ElementsAre("wrong", "right", "wrong"));
  stage.Wait(0.5f);
  // Closing calls the refusal in the same frame, and half a second later there must be no second
  // call for the same question.
  EXPECT_EQ(calls.size(), 3);
  EXPECT_TRUE(player.CanTouch("toy"));
}

}  // namespace
}  // namespace starpath
