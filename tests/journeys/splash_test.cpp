/*
 * Plays the two splash scenes through to what follows them. The first test follows the opening
 * animation and its jingle to the start-up scene; the second begins at the other splash, which
 * goes straight to the map, and presses a number button there.
 */
#include <fmt/core.h>

#include "core/app/write_loading.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/armature.h"
#include "support/player.h"

namespace starpath {
namespace {

using SplashTest = PlayTest;

TEST_F(SplashTest, PlaysTheOpeningToItsJingleAndGoesOnToTheStartUp) {
  stage.Load("Launch");
  const Armature& splash = Named<Armature>("qidong");
  const AudioSource& jingle = Named<AudioSource>("Launch");
  EXPECT_TRUE(Screen::IsKeptAwake());
  EXPECT_NEAR(stage.WaitUntil([&] { return jingle.IsPlaying(); }), 0.19f, 2 * Time::kStep);

  // Six waits of half a second: the opening must still be on screen after three seconds.
  for (int shot = 1; shot <= 6; ++shot) {
    stage.Wait(0.5f);
    ASSERT_EQ(Scenes::ActiveName(), "Launch");
    stage.Shot(fmt::format("splash-{}", shot));
  }

  stage.WaitUntil([&] { return !splash.IsPlaying(); }, 1);
  EXPECT_FALSE(jingle.IsPlaying()) << "The opening must not cut the jingle short";
  player.WaitForScene("Startup");
  EXPECT_EQ(stage.log.Count("OnRuntimeMethodLoad"), 1);
}

TEST_F(SplashTest, TheSecondSplashAndTheNumberButtonLeadPastTheStartUp) {
  // Bare scenes under the real names are enough here, since only the change of scene and the game
  // name left for the loading scene are checked.
  stage.AddAsset("Scenes/Write_Loading.json", R"({"objects": []})");
  stage.AddAsset("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "components": [
      {"class": "Canvas", "mode": "Overlay"}, {"class": "MainUiEvent"}, {"class": "Image"},
      {"class": "Button", "onClick": {"call": "GotoMain"}}]}]})");
  stage.Load("NumStart");
  player.WaitForScene("Main");
  EXPECT_FALSE(Screen::IsKeptAwake());

  player.Tap("Canvas");
  player.WaitForScene("Write_Loading");
  EXPECT_EQ(Write_Loading::curGameName, "GameMainScene");
}

}  // namespace
}  // namespace starpath
