#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/skeleton/armature.h"
#include "support/player.h"

namespace starpath {
namespace {

using SplashTest = PlayTest;

TEST_F(SplashTest, PlaysTheOpeningToItsJingleAndThenIdles) {
  stage.Load("Launch");
  const Armature& splash = Named<Armature>("qidong");
  const AudioSource& jingle = Named<AudioSource>("Launch");
  EXPECT_TRUE(Screen::IsKeptAwake());
  EXPECT_NEAR(stage.WaitUntil([&] { return jingle.IsPlaying(); }), 0.19f, 2 * Time::kStep);

  for (int shot = 1; shot <= 6; ++shot) {
    stage.Wait(0.5f);
    EXPECT_EQ(splash.LastAnimationName(), "1");
    stage.Shot(fmt::format("splash-{}", shot));
  }

  stage.WaitUntil([&] { return splash.LastAnimationName() == "2"; }, 1);
  EXPECT_FALSE(jingle.IsPlaying()) << "The opening must not cut the jingle short";
  stage.Wait(splash.Length("2") + 1.5f);
  EXPECT_TRUE(splash.IsPlaying());
  stage.Shot("splash-idle");
}

}  // namespace
}  // namespace starpath
