/*
 * Builds a single particle system from JSON fields, runs it through simulated time and checks how
 * many particles live and where they are drawn. The emitter is created inactive, so a test can
 * still change it before SwitchOn lets it start. Positions come from the painted vertices, not
 * from the system, so the checks include the conversion to the screen.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "support/stage.h"

namespace starpath {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() { stage.AddPicture("chip", Bitmap(8, 4, {255, 255, 255, 255})); }

  // The fields follow a comma in the JSON, so they must not be empty or begin with a comma. The
  // parent component is a whole JSON object or nothing.
  ParticleSystem& Emitter(std::string_view fields, std::string_view parentComponent = "") {
    stage.Set(fmt::format(
        R"({{"name": "parent", "components": [{}], "children": [{{"name": "emitter", "active": false,
        "components": [{{"class": "ParticleSystem", "sprite": "chip", {}}}]}}]}})",
        parentComponent, fields));
    return Named<ParticleSystem>("emitter");
  }

  void SwitchOn() { Named("emitter")->SetActive(true); }

  // What the particles cover, in design pixels from the middle of the screen.
  Rect Covered() {
    PaintScene(painter);
    // Starts inside out, so the first vertex sets both corners. If nothing is painted it stays
    // that way.
    Rect all{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Painter::Vertex& vertex : painter.Vertices()) {
      const Vec2 point = (vertex.position - Screen::Size() / 2.0f) / Screen::PixelsPerDesignPixel();
      all = {glm::min(all.min, point), glm::max(all.max, point)};
    }
    return all;
  }

  Stage stage;
  Painter painter;
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsUpToTheCap) {
  // Without looping, emission lasts one second by default, so a rate of 30 gives 30. A burst at
  // the very end of that second still fires, giving 5 + 2 = 7, and a looping burst at 0.5 fires at
  // 0.5, 1.5 and 2.5.
  const std::pair<const char*, int> afterThreeSeconds[] = {
      {R"("rate": 30)", 30},
      {R"("rate": 30, "looping": true)", 90},
      {R"("rate": 30, "looping": true, "maxParticles": 40)", 40},
      {R"("rate": 30, "playOnCreate": false)", 0},
      {R"("bursts": [{"count": 5}, {"time": 1, "count": 2}])", 7},
      {R"("bursts": [{"time": 0.5, "count": 5}], "looping": true)", 15},
      {R"("bursts": [{"count": 5}], "duration": 0)", 5},
  };
  for (const auto& [fields, count] : afterThreeSeconds) {
    ParticleSystem& system = Emitter(fields);
    // Particles outlive the three seconds, so the count equals the number emitted.
    system.SetStartLifetime(10);
    SwitchOn();
    stage.Wait(3);
    EXPECT_EQ(system.ParticleCount(), count) << fields;
  }
}

TEST_F(ParticlesTest, AStopHoldsUntilPlayAndLetsParticlesLiveOut) {
  ParticleSystem& system = Emitter(R"("rate": 60, "looping": true, "destroyWhenDone": true)");
  const ObjectRef emitter = system.Object();
  // Stopped before its first activation, the system must neither start by itself nor count as
  // done, or destroyWhenDone would remove the emitter.
  system.Stop();
  SwitchOn();
  stage.Wait(1);
  ASSERT_TRUE(emitter);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  stage.Wait(2);
  emitter->SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0);
  SwitchOn();
  stage.Wait(2);
  system.Stop();
  // The last particles live out their second, and only then does the object go. The wait asks the
  // reference, since `system` must not be used once its object is destroyed.
  EXPECT_NEAR(stage.WaitUntil([&] { return !emitter; }), 1, 2 * Time::kStep);
}

TEST_F(ParticlesTest, MeasuresInDesignPixelsEverywhereAndTrailsOnlyInWorldSpace) {
  for (const char* parent : {"", R"({"class": "Canvas"})", R"({"class": "Canvas", "mode": "Overlay"})"}) {
    for (const bool worldSpace : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", parent, worldSpace));
      // After one second, half of its life, the particle has gone 100 to the right and 100 / 2 =
      // 50 down. Its scale is halfway between 1 and 3, so the 2:1 picture measures 80 by 40, and
      // its alpha is half of 255.
      ParticleSystem& system =
          Emitter(R"("bursts": [{"count": 1}], "startLifetime": 2, "speed": 100, "direction": 0,
          "spread": 0, "gravity": 100, "size": 40, "sizeOverLife": [1, 3], "alphaOverLife": [1, 0])",
                  parent);
      system.worldSpace = worldSpace;
      SwitchOn();
      stage.Step(1 + Time::kStepsPerSecond);
      // Without a canvas one unit is 100 design pixels, so both branches move the emitter by 200.
      // A particle in world space stays at 100, a local one goes along to 300.
      system.Object()->SetLocalPosition({*parent ? 200 : 2, 0, 0});

      EXPECT_THAT(Covered().Center(), IsNear(Vec2(worldSpace ? 100 : 300, -50), 1));
      EXPECT_THAT(Covered().Size(), IsNear(Vec2(80, 40), 0.1f));
      // Reads the vertices that the calls to Covered have just painted.
      EXPECT_NEAR(painter.Vertices()[0].color.a, 128, 1);
    }
  }
}

}  // namespace
}  // namespace starpath
