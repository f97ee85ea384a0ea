/*
 * Plays the singing scene against short songs that ffmpeg makes on the spot, and checks what the
 * timing file sets off at each moment. A song test first stores the target letter, writes the
 * video and adds the timing file, and only then opens the scene. From there it waits on the
 * video's own clock or on the objects that appear, and reads sounds from the list of clips heard.
 * A second fixture drops the song and places one bubble next to a growing place, so that its speed
 * and size can be steered directly.
 */
#include "core/events/messenger.h"
#include "engine/audio/audio.h"
#include "engine/base/process.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "engine/video/video_player.h"
#include "english/song/letter_bubble.h"
#include "english/song/sing_main.h"
#include "english/song/song_figure.h"
#include "english/song/song_game.h"
#include "menu/router/english_helper.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/player.h"

namespace starpath {
namespace {

// The level under which the scene stores its progress and from which the tests read it back, so
// both sides have to use this constant.
constexpr int kLevel = 5;

// The song's moments: the game comes up, each friend blows a bubble, and the song ends with the effects.
constexpr auto kTiming = R"({{"wordName": "{0}", "audioPath": "{0}_song", "pauseList": [
  {{"type": "ShowObjects", "msgtime": "0.5", "stoptime": "0.5", "audios_1": "", "audios_2": "", "sprite": ""}},
  {{"type": "CreateBubbleLeft", "msgtime": "1.0", "stoptime": "1.0", "audios_1": "big_{0}", "audios_2": "",
   "sprite": ""}},
  {{"type": "CreateBubbleRight", "msgtime": "1.5", "stoptime": "1.5", "audios_1": "lit_{0}", "audios_2": "",
   "sprite": ""}},
  {{"type": "ShowObjects", "msgtime": "2.0", "stoptime": "2.0", "audios_1": "", "audios_2": "", "sprite": ""}},
  {{"type": "VideoFinish", "msgtime": "{1}", "stoptime": "{1}", "audios_1": "", "audios_2": "", "sprite": ""}}]}})";

class SongScene : public PlayTest {
 protected:
  void SetUp() override {
    EnglishHelper::LevelId = kLevel;
    // Notes the path of every clip that starts from here on, before a scene is opened, so that a
    // count of zero means the clip was not played at all.
    Audio::OnClipStarted().Add(&stage.log, [this](const AudioClip& clip) { heard.push_back(clip.Path()); });
  }

  // A song of the test pattern and a tone, `seconds` long, which ends two seconds after its last moment.
  void Prepare(const std::string& letter, double seconds = 6) {
    // The scene finds its letter in this setting, so it has to be stored before Open; the video
    // and the timing file below are named after the same letter.
    StoredSettings::SetString("TargetWord", letter);
    const fs::path file = fs::path(EnglishHelper::GetSingVideoPath()) / fmt::format("sing_{}.mp4", letter);
    fs::create_directories(file.parent_path());
    // At 25 frames a second one frame lasts 0.04 s, which is why the tests can ask for a moment of
    // the song to within 0.05 s.
    const ProgramResult made =
        RunProgram({"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                    fmt::format("testsrc=size=416x192:rate=25:duration={}", seconds), "-f", "lavfi", "-i",
                    fmt::format("sine=frequency=440:duration={}", seconds), "-c:v", "libx264", "-pix_fmt",
                    "yuv420p", "-c:a", "aac", file.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // The doubled braces of the pattern become the single ones of the JSON. VideoFinish is written
    // with one decimal, two seconds before the end: 6 gives "4.0" and 26 gives "24.0". A song has
    // to be longer than 4 seconds to keep it after the last ShowObjects at 2.0.
    stage.AddAsset(fmt::format("Sing/{0}/Config/config_{0}.json", letter),
                   fmt::format(fmt::runtime(kTiming), letter, fmt::format("{:.1f}", seconds - 2)));
  }

  void Open() {
    stage.Load("SingScene_1");
    stage.Step();
  }

  static VideoPlayer& Video() { return Named<VideoPlayer>("VideoPlayer"); }
  // A level without stored progress reads as 0, the same as a song that has earned no stars yet.
  static int StarsOfTheSong() {
    const auto progress = ModuleProgressService::getInstance().GetProgress(kLevel);
    return progress ? progress->Sing : 0;
  }
  // A bubble is created while the song plays, so its object carries the suffix of a copy. The
  // result is empty until then, which is what the tests wait on.
  static ObjectRef Bubble(const std::string& name) { return SceneObject::Find(name + "(Clone)"); }
  // Compares whole paths, such as "Sing/a/Audios/big_a", so the letter and its folder have to
  // match too.
  int TimesHeard(const std::string& path) const { return static_cast<int>(std::ranges::count(heard, path)); }

  std::vector<std::string> heard;
};

// ---- The scene and its two games

struct Game {
  const char* letter;
  const char* shown;
  const char* hidden;
  // A friend of the shown game, touched to prove that the game can be played once it has its full
  // size.
  const char* friendOnTheLeft;
};

TEST_F(SongScene, TheLetterChoosesTheGameWhichComesUpWithoutStoppingTheSong) {
  for (const Game game :
       {Game{"x", "SkyGame", "SeaGame", "bird_left"}, Game{"y", "SeaGame", "SkyGame", "crab_left"}}) {
    SCOPED_TRACE(game.letter);
    Prepare(game.letter);
    Open();
    // Both games are there, listening, but too small to see.
    EXPECT_TRUE(Named(game.shown)->IsActive());
    EXPECT_TRUE(Named(game.hidden)->IsActive());
    EXPECT_LT(Named(game.shown)->LocalScale().x, 0.01f);
    // Only the increase counts, since both passes of the loop share one log.
    const int pauses = stage.log.Count("PauseVideos");

    // The first "ShowObjects" pauses the song and plays it on in the same frame.
    stage.WaitUntil([&] { return Named(game.shown)->LocalScale().x == 1; }, 2);
    EXPECT_EQ(stage.log.Count("PauseVideos"), pauses + 1);
    EXPECT_TRUE(Video().IsPlaying());
    EXPECT_FALSE(Named(game.hidden)->IsActive());
    // The moment is due at 0.5. If the song had stayed paused, the clock would stand still during
    // the 0.3 s of waiting below.
    const double shownAt = Video().CurrentTime();
    EXPECT_NEAR(shownAt, 0.5, 0.05);
    stage.Wait(0.3f);
    EXPECT_NEAR(Video().CurrentTime(), shownAt + 0.3, 0.05);
    EXPECT_TRUE(player.CanTouch(game.friendOnTheLeft));
    stage.Shot(fmt::format("song_{}_game", game.letter));

    // A second one is the game's, which lets it go by; the song plays on.
    stage.WaitUntil([] { return Video().CurrentTime() > 2.2; }, 3);
    // By 2.2 the second ShowObjects, at 2.0, has passed, while VideoFinish is not due before 4.0.
    EXPECT_TRUE(Video().IsPlaying());
    EXPECT_EQ(Named(game.shown)->LocalScale().x, 1);
  }
}

TEST_F(SongScene, EachFriendBlowsItsBubbleAtItsMoment) {
  Prepare("a");
  Open();
  const SingGame& game = Named<SingGame>("SkyGame");
  stage.WaitUntil([] { return static_cast<bool>(Bubble("big_a")); }, 2);
  EXPECT_NEAR(Video().CurrentTime(), 1.0, 0.05);
  // The left bubble comes at 1.0 and the right one at 1.5, so at this point there may be only one.
  EXPECT_FALSE(Bubble("lit_a"));
  EXPECT_EQ(game.RedHu->LastAnimationName(), SongGame::kRedHuBlows);
  // The bubble starts at the friend's mouth, a fixed offset from wherever the friend stands.
  EXPECT_THAT(Bubble("big_a")->Position(),
              IsNear(game.RedHu->Object()->Position() + SongGame::kLeftMouth, 0.1f));

  stage.WaitUntil([] { return static_cast<bool>(Bubble("lit_a")); }, 1);
  EXPECT_EQ(game.PurpleHu->LastAnimationName(), SongGame::kPurpleHuBlows);
  // Pushed off, each towards the middle and up.
  stage.Step(2);
  EXPECT_GT(Bubble("big_a")->Get<RigidBody>()->velocity.x, 0);
  EXPECT_GT(Bubble("big_a")->Get<RigidBody>()->velocity.y, 0);
  EXPECT_LT(Bubble("lit_a")->Get<RigidBody>()->velocity.x, 0);
  EXPECT_GT(Bubble("lit_a")->Get<RigidBody>()->velocity.y, 0);

  stage.Wait(1.5f);
  // The final size is not one fixed number, so the test holds it to a range, with a little slack
  // for rounding.
  const float grown = Bubble("big_a")->LocalScale().x;
  EXPECT_GE(grown, 0.4f - 1e-3f);
  EXPECT_LE(grown, 1.0f + 1e-3f);
  stage.Shot("song_bubbles");
}

// ---- The bubbles

TEST_F(SongScene, ABubbleBurstsOnATapOnceItIsLiveWithItsLettersSound) {
  Prepare("a");
  Open();
  stage.WaitUntil([] { return static_cast<bool>(Bubble("big_a")); }, 2);
  stage.Wait(0.3f);
  // Not yet live: the tap is lost.
  player.Tap(Bubble("big_a")->Child("Bubble"));
  // Held as the base type, since both kinds of bubble show the same state. The reference is used
  // after the burst as well, so the bubble has to stay in the scene for that long.
  const LetterBubble& big = *Bubble("big_a")->Get<SingBigAlphaAction>();
  EXPECT_FALSE(big.isFinish);
  EXPECT_EQ(TimesHeard("Sing/a/Audios/big_a"), 0);

  // Together with the 0.3 s above this takes the bubble past its waking time, so the same tap now
  // counts.
  stage.Wait(1);
  player.Tap(Bubble("big_a")->Child("Bubble"));
  // A tap sets isFinish as well as clearing gameWorking. A bubble that runs out of time only
  // clears gameWorking, so isFinish tells the two bursts apart.
  EXPECT_TRUE(big.isFinish);
  EXPECT_FALSE(big.gameWorking);
  EXPECT_EQ(TimesHeard("Sing/a/Audios/big_a"), 1);
  EXPECT_EQ(big.Bubble->LastAnimationName(), "2");
  stage.Wait(1.5f);
  // The letters rain out; the side splashes glint on, and the skin lets everything through.
  EXPECT_TRUE(big.ItemDrop->Object()->IsActive());
  EXPECT_GT(big.ItemDrop->ParticleCount(), 0);
  EXPECT_EQ(big.ItemDrop->sprite->Path(), "Sing/a/Sprites/sing_big_a");
  EXPECT_EQ(big.CiBangLeft->LastAnimationName(), "3");
  EXPECT_EQ(big.CiBangRight->LastAnimationName(), "6");
  // As a trigger the skin no longer pushes other bodies away.
  EXPECT_TRUE(big.Bubble->Object()->Get<Collider>()->isTrigger);
  stage.Shot("song_bubble_burst");
}

TEST_F(SongScene, ABubbleBurstsByItselfTwentySecondsAfterItIsLiveAndSaysNothing) {
  // The bubble appears at 1.5 and has to live out its whole time within the song; 26 seconds put
  // VideoFinish at 24.0.
  Prepare("b", 26);
  Open();
  stage.WaitUntil([] { return static_cast<bool>(Bubble("lit_b")); }, 2);
  const LetterBubble& lit = *Bubble("lit_b")->Get<SingLitAlphaAction>();
  // Stops 0.2 s before the bubble is due to burst; the 0.4 s that follow end 0.2 s after it, so
  // the burst is pinned from both sides.
  stage.Wait(LetterBubble::kWakeUp + LetterBubble::kLifetime - 0.2f);
  EXPECT_TRUE(lit.gameWorking);
  EXPECT_NE(lit.Bubble->LastAnimationName(), "2");

  stage.Wait(0.4f);
  EXPECT_FALSE(lit.gameWorking);
  EXPECT_FALSE(lit.isFinish);
  EXPECT_EQ(lit.Bubble->LastAnimationName(), "2");
  stage.Wait(1);
  EXPECT_FALSE(Bubble("lit_b")->Get<CircleCollider>()->IsEnabled());
  EXPECT_GT(lit.ItemDrop->ParticleCount(), 0);
  EXPECT_EQ(lit.ItemDrop->sprite->Path(), "Sing/b/Sprites/sing_lit_b");
  EXPECT_EQ(TimesHeard("Sing/b/Audios/lit_b"), 0);
}

// A bubble by itself, with a place where bubbles grow off to the side.
class LoneBubble : public PlayTest {
 protected:
  void SetUp() override {
    StoredSettings::SetString("TargetWord", "a");
    // Twenty units away, the growing place cannot meet the bubble until a test moves it there.
    stage.Set(R"({"name": "pao_2", "position": [20, 0, 0],
                  "components": [{"class": "BoxCollider", "size": [1, 1], "isTrigger": true}]})");
    bubble = Instantiate("Sing/a/Prefabs/big_a");
    bubble->SetPosition(Vec3(0));
  }

  ObjectRef bubble;
};

TEST_F(LoneBubble, OnceLiveItIsHeldBackWhenItRushesRightOrUpButNeverLeftOrDown) {
  RigidBody& body = *bubble->Get<RigidBody>();
  const LetterBubble& big = *bubble->Get<SingBigAlphaAction>();
  // The same kind of rush that is cut down later, to show that the limit is not applied before the
  // bubble wakes.
  body.velocity = Vec2(6, 0);
  stage.Step();
  EXPECT_GT(body.velocity.x, 5);  // Not before it is live.
  stage.Wait(LetterBubble::kWakeUp);
  ASSERT_TRUE(big.anmWork);

  struct Case {
    Vec2 velocity, after;
  };
  // The rows bracket the limits: 5 to the right and 3.5 upwards are cut to kSlowed, while 2.9 to
  // the right and 1 upwards pass. Leftward 8 and downward 6 pass however fast they are.
  for (const Case& rush : {Case{{5, 0}, LetterBubble::kSlowed}, Case{{0, 3.5f}, LetterBubble::kSlowed},
                           Case{{-8, 1}, {-8, 1}}, Case{{2.9f, -6}, {2.9f, -6}}}) {
    body.velocity = rush.velocity;
    stage.Step();
    EXPECT_THAT(body.velocity, IsNear(rush.after, 0.1f)) << rush.velocity.x << ", " << rush.velocity.y;
  }
}

TEST_F(LoneBubble, ItGrowsOnlyTheFirstTimeThatItMeetsPao) {
  // Lets the bubble's own growth finish first, or the size noted below would still be changing.
  stage.Wait(LetterBubble::kWakeUp + LetterBubble::kGrowTime + 0.2f);
  const LetterBubble& big = *bubble->Get<SingBigAlphaAction>();
  const ObjectRef pao = Named("pao_2");
  const float grown = bubble->LocalScale().x;
  std::vector<float> sizes;
  for (int visit = 1; visit <= 2; ++visit) {
    // Stops the bubble so that it does not drift off the place during the wait.
    bubble->Get<RigidBody>()->velocity = Vec2(0);
    pao->SetPosition(bubble->Position());
    stage.Wait(LetterBubble::kPaoGrowTime + 0.2f);
    // Moving the place away and stepping ends the contact, so that the next pass is a new meeting
    // and not the old one going on.
    pao->SetPosition({20, 0, 0});
    stage.Step(2);
    EXPECT_TRUE(big.isScaled);
    sizes.push_back(bubble->LocalScale().x);
  }
  // Only a different size is asked for, not a larger one, because the bubble may already have
  // grown to the upper end of the range.
  EXPECT_NE(sizes[0], grown);
  EXPECT_GE(sizes[0], 0.5f - 1e-3f);
  EXPECT_LE(sizes[0], 1.0f + 1e-3f);
  // Compared exactly: a second meeting must leave the size untouched.
  EXPECT_EQ(sizes[1], sizes[0]);
}

// ---- The friends, and the end

TEST_F(SongScene, TwoTapsOnAFriendPutOnTwoShowsThatEndWithItsLetter) {
  Prepare("y");
  Open();
  stage.WaitUntil([] { return Named("SeaGame")->LocalScale().x == 1; }, 2);
  const SingHuoShanAction& crab = Named<SingHuoShanAction>("crab_left");
  EXPECT_FALSE(crab.Yan->Object()->IsActive());
  EXPECT_EQ(crab.Alpha->sprite->Path(), "Sing/y/Sprites/sing_big_y");
  EXPECT_EQ(Named<SingHuoShanAction>("octopus_right").Alpha->sprite->Path(), "Sing/y/Sprites/sing_lit_y");

  player.Tap("crab_left");
  EXPECT_EQ(crab.Gu->LastAnimationName(), "3");
  stage.Wait(0.3f);
  // Comes while the first show is still on its way, before Yan is lit. The letter is then heard
  // twice, so the second tap is kept and not swallowed.
  player.Tap("crab_left");
  stage.WaitUntil([&] { return crab.Yan->Object()->IsActive(); }, 2);
  stage.WaitUntil([&] { return TimesHeard("Sing/y/Audios/y") == 1; }, 4);
  EXPECT_TRUE(crab.YanHua->Object()->IsActive());
  EXPECT_GT(crab.Alpha->ParticleCount(), 0);
  stage.Wait(0.5f);
  stage.Shot("song_friend_show");
  stage.WaitUntil([&] { return TimesHeard("Sing/y/Audios/y") == 2; }, 2);
}

TEST_F(SongScene, TheSongsEndLightsTheEffectsAndCompletesTheModuleWithThreeStars) {
  Prepare("c");
  Open();
  const SingGame& game = Named<SingGame>("SkyGame");
  const std::vector effects{game.FinishEffect_1, game.FinishEffect_2, game.FinishEffect_3};
  stage.WaitUntil([] { return Video().CurrentTime() > 3.9; }, 5);
  // At 3.9 the effects must still be dark, which ties their lighting to VideoFinish at 4.0.
  for (const ObjectRef& effect : effects) EXPECT_FALSE(effect->IsActive());
  stage.WaitUntil([&] { return effects[0]->IsActive(); }, 1);
  EXPECT_NEAR(Video().CurrentTime(), 4.0, 0.05);
  for (const ObjectRef& effect : effects) EXPECT_TRUE(effect->IsActive());
  stage.Wait(0.6f);
  stage.Shot("song_finish");
  // The stars come some time after the effects: 0.6 s later nothing is stored yet.
  EXPECT_EQ(StarsOfTheSong(), 0);

  stage.WaitUntil([] { return StarsOfTheSong() == 3; }, 3);
  EXPECT_EQ(EnglishHelper::Star, 3);
  EXPECT_EQ(TimesHeard("Sing/Common/Audios/sing_end"), 1);
}

TEST_F(SongScene, TheHomeButtonGoesToTheMapWithTheStarsOfTheVisit) {
  Prepare("y");
  Open();
  stage.WaitUntil([] { return Named("SeaGame")->LocalScale().x == 1; }, 2);
  stage.Shot("song_home");
  // Set by hand to a number that finishing the song would not give, so the 2 stored below can only
  // come from this visit's count.
  EnglishHelper::Star = 2;
  player.Tap("home");
  player.WaitForScene("Main");
  const auto stored = ProgressService::getInstance().GetProgress(kLevel);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Star, 2);
}

TEST_F(SongScene, WithoutItsVideoTheModuleIsCompleteAtOnce) {
  // Prepare is left out on purpose, so this letter has neither a video nor a timing file. The
  // single frame that Open runs is enough to store the three stars, and the game stays too small
  // to see.
  StoredSettings::SetString("TargetWord", "d");
  Open();
  EXPECT_EQ(stage.log.TakeErrors("There is no video"), 1);
  EXPECT_EQ(StarsOfTheSong(), 3);
  EXPECT_LT(Named("SeaGame")->LocalScale().x, 0.01f);
}

}  // namespace
}  // namespace starpath
