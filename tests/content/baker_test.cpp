/*
 * Bakes small descriptions in a temporary folder and checks two things: that a faulty one is
 * reported with its file and line, and that a repeated bake makes only what differs from the last.
 * Each test keeps one Bakery throughout, as the later bakes must find what the earlier ones left.
 */
#include <gmock/gmock.h>

#include "content/bakery.h"

namespace starpath {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Puts the object on line 4 of the description, inside an object on line 3.
std::string SceneWith(const std::string& object) {
  return "local scene = require 'lib.scene'\n"
         "local object, c = scene.object, scene.components\n"
         "scene.define('Sample', { object 'outer' {\n" +
         object + "\n} })";
}

std::string Dots(int radius, bool withSecond) {
  return "local picture, svg = require 'lib.picture', require 'lib.svg'\n"
         "picture.draw('first', { size = { 8, 8 }, svg.circle(4, 4, " +
         std::to_string(radius) + ", '#ff0000') })\n" +
         (withSecond ? "picture.draw('second', { size = { 8, 8 }, svg.circle(4, 4, 4, '#00ff00') })" : "");
}

TEST(Baker, AFaultInADescriptionNamesItsFileAndLine) {
  // Each object has one fault, paired with a part of the message that it must cause. The last
  // cases fail in the Lua itself rather than in a class or field.
  const std::pair<const char*, const char*> cases[] = {
      {"object 'x' { c.Sprit {} }", "unknown class 'Sprit'"},
      {"object 'x' { c.SpriteRenderer { spirit = 1 } }", "unknown field 'spirit'"},
      {"object 'x' { postion = { 1, 2 } }", "unknown field 'postion'"},
      {"object 'x' { c.SpriteRenderer { sprite = 'Sprites/none' } }", "unknown asset 'Sprites/none'"},
      {"object 'x' { c.Button { onClick = scene.call 'Clik' } }", "unknown handler 'Clik'"},
      {"object 'x' { c.Button { onClick = scene.call('Click', nil, 'y') } }", "there is no object 'y'"},
      {"object 'x' { c.Canvas { mode = 'Sideways' } }", "one of Camera, Overlay, World"},
      {"object 'x' { c.SpriteRenderer { color = '#12345' } }", "expected a colour"},
      {"object 'x' { { 3 } }", "neither an object nor a component"},
      {"objekt 'x' {}", "unknown name 'objekt'"},
      {"object 'x' { = }", "unexpected symbol"},
  };
  Bakery bakery;
  for (const auto& [object, complaint] : cases) {
    EXPECT_THAT(bakery.Fault(SceneWith(object)),
                AllOf(StartsWith("content/sample.lua:4: "), HasSubstr(complaint)));
  }
  // A valid object gives no message, so the complaints above are not caused by the frame around
  // them, and the failed bakes do not spoil a later one.
  EXPECT_EQ(bakery.Fault(SceneWith("object 'x' { c.Canvas { mode = 'World' } }")), "");
  EXPECT_THAT(ReadFile(bakery.Resources() / "Scenes/Sample.json"), ::testing::Not(HasSubstr("sample.lua")));
}

TEST(Baker, MakesOnlyWhatChangedAndRemovesWhatIsNoLongerWanted) {
  Bakery bakery;
  EXPECT_EQ(bakery.Bake(Dots(2, true)).made, 2);
  EXPECT_EQ(bakery.Bake(Dots(2, true)).made, 0);
  const Bytes before = ReadFile(bakery.Resources() / "first.png");

  // Only the first picture's radius differs and the second is no longer described, so one is made
  // and the other's file must go.
  EXPECT_EQ(bakery.Bake(Dots(3, false)).made, 1);
  EXPECT_NE(ReadFile(bakery.Resources() / "first.png"), before);
  EXPECT_FALSE(fs::exists(bakery.Resources() / "second.png"));
}

}  // namespace
}  // namespace starpath
