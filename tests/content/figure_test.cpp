/*
 * Bakes small Lua descriptions of figures, then checks the complaints about wrong ones and the
 * movement of a right one. The complaints need only the Bakery, which hands them back as text. For
 * the movement, the baked resources are mounted, a scene from them is loaded on a Stage, and
 * positions are read as time is advanced. Mounting has to come before loading.
 */
#include "content/bakery.h"
#include "engine/animator/animator.h"
#include "engine/skeleton/armature.h"
#include "support/stage.h"

namespace starpath {
namespace {

// What follows it is on line 4.
const std::string kPrelude =
    R"(local figure, m, scene = require "lib.figure", require "lib.motions", require "lib.scene"
local dot = require "lib.picture".draw("dot", { size = { 8, 8 }, require "lib.svg".circle(4, 4, 4, "#ffffff") })
local rig, c = { { name = "hand", parent = "arm", at = { 100, 0 }, picture = dot }, { name = "arm" } }, scene.components
)";

TEST(FigureTest, FaultsNameTheirFileAndLine) {
  // A skeleton is given its rig, so a wrong bone or display shows without a scene. The last three
  // cases put the figure into an object of a scene, where the name meets what it refers to.
  const std::pair<std::string, std::string> cases[] = {
      {R"(figure.skeleton("s", rig, { a = m.on("foot", m.bob()) }))", "unknown bone 'foot'"},
      {R"(figure.skeleton("s", rig, { a = m.on("hand", m.look "fist") }))", "unknown display 'fist'"},
      {R"(figure.skeleton("s", rig, { a = { m.bob(), loops = true } }))", "loops: unknown field"},
      {R"(figure.skeleton("s", { { name = "a", picture = "nowhere" } }, {}))", "unknown asset 'nowhere'"},
      {R"(figure.skeleton("s", { { name = "a", parent = "b" } }, {}))", "unknown parent 'b'"},
      {R"(m.bob { hight = 3 })", "no option 'hight'"},
      {R"(figure.controller("c", { states = { a = { m.bob(), transitions = { { to = "b" } } } } }))",
       "unknown state 'b'"},
      {R"(scene.template("t", scene.object "o" { c.Armature { skeleton = figure.skeleton("s", rig, {}), animation = "1" } }))",
       "unknown animation '1'"},
      {R"(scene.template("t", scene.object "o" { figure.animated("c", rig, { states = { a = m.event "Ring" } }) }))",
       "unknown handler 'Ring'"},
      {R"(scene.template("t", scene.object "o" { c.Animator { controller = figure.controller("c", { states = { a = m.on("x", m.bob()) } }) } }))",
       "there is no object 'x'"},
  };
  Bakery bakery;
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(bakery.Fault(kPrelude + line), ::testing::AllOf(::testing::HasSubstr("content/sample.lua:4"),
                                                                ::testing::HasSubstr(message)));
  }
}

TEST(FigureTest, ComposedMotionsPlayAlikeAsASkeletonAndAsObjects) {
  Bakery bakery;
  bakery.Bake(kPrelude + R"(
    local function slide(x, y) return m.move { to = { x, y }, time = 1, ease = "linear" } end
    local motion = m.on("arm", m.sequence(
      m.together(slide(100, 0), slide(0, 100)), m.wait(1), m.times(2, slide(-100, 0)),
      m.together(slide(0, 0), m.stretch(1, m.spin { turns = -0.25 }))))
    scene.define("Both", {
      scene.object "bones" {
        c.Armature { skeleton = figure.skeleton("s", rig, { a = motion }), animation = "a", followers = { "hand" } },
        scene.object "hand" {},
      },
      scene.object "objects" { figure.animated("c", rig, { default = "a", states = { a = motion } }) },
    }))");
  Stage stage;
  Assets::Mount(OpenFolder(bakery.Resources()));
  stage.Load("Both");
  // With no cross-fade, no blending disturbs the exact places expected below. Both copies are
  // started without a wait between them, so one clock serves for both.
  Named<Armature>("bones").crossFade = 0;
  Named<Armature>("bones").Play("a");
  Named("objects")->SetActive(false);
  Named("objects")->SetActive(true);

  // The waits add up to 0.5, 1.5, 2.5, 3.25 and 5.25 s, and 100 in a description is 1 here. The
  // hand rests 1 to the right of the arm. At 2.5 s the first slide to -100 is half done, counted
  // from rest and not from the arm's last place: 1 - 0.5 = 0.5. The motion ends at 5 s with a
  // quarter turn that brings the hand from (1, 0) to (0, 1), where it stays.
  const std::pair<float, Vec2> moments[] = {
      {0.5f, {1.5f, 0.5f}}, {1, {2, 1}}, {1, {0.5f, 0}}, {0.75f, {0.75f, 0}}, {2, {0, 1}}};
  for (const auto& [wait, place] : moments) {
    stage.Wait(wait);
    EXPECT_THAT(Vec2(Named("bones/hand")->Position()), IsNear(place));
    EXPECT_THAT(Vec2(Named("root/arm/hand")->Position()), IsNear(place));
  }
}

}  // namespace
}  // namespace starpath
