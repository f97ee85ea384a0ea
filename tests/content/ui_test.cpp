/*
 * Bakes Lua scene descriptions into game resources and checks them from the outside, through
 * places on screen, simulated touches and the messages of failed bakes. In the screen test a
 * description goes through Bakery into a folder, which is mounted as assets before Stage loads the
 * scene and Player acts on it. Handlers in the scene end in Notebook, so its list of notes is the
 * record of what reacted and in which order. The steps build on each other: the dialog covers the
 * rest until it is switched off, and the last card can be tapped only after scrolling.
 */
#include "content/bakery.h"
#include "engine/render/draw_order.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/player.h"

namespace starpath {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Receives both kinds of handler in the sample: a click passes the fixed text bound by scene.call,
// while the input field names the operation "Note" and passes what was typed.
struct Notebook : Component {
  static void Describe(Class<Notebook>& c) { c.Operation("Note", &Notebook::Note); }
  void Note(std::string note) { notes.push_back(std::move(note)); }

  // Grows in the order of the calls and is never cleared, so the final comparison also proves that
  // no unexpected handler ran in between.
  std::vector<std::string> notes;
};
STARPATH_REGISTER(Notebook);

constexpr const char* kSample = R"lua(
local kit, scenery = require "art.kit", require "art.scenery"
local picture, scene, ui = require "lib.picture", require "lib.scene", require "lib.ui"
local c = scene.components
require("lib.sound").clip("Audios/ui/tap", require("lib.effects").tap)

local function note(text) return scene.call("Note", text) end
local cards = {}
for i = 1, 9 do
  cards[i] = ui.iconButton("card" .. i) { sprite = kit.card, onClick = note("card " .. i),
    ui.image "star" { sprite = kit.starOn, pin = "top", inset = 32 },
    ui.label "number" { text = tostring(i), font = "Fonts/Letters", fontSize = 64, pin = { "bottom", "stretchX" }, inset = 20 },
  }
end

scene.define("Sample", { scene.camera(), ui.canvas "Canvas" { c.Notebook {},
  ui.background "meadow" { sprite = picture.background("meadow", { scenery.sky "day", scenery.hills(440) }) },
  ui.iconButton "back" { icon = "back", pin = "topLeft", inset = { 24, 16 }, onClick = note "back" },
  ui.progress "progress" { pin = "top", inset = 48, width = 520, fillAmount = 0.4 },
  ui.scroll "cards" { pin = "stretch", inset = { 0, 160, 0, 140 },
    content = { cards, c.Grid { rows = 1, cellSize = { 220, 260 }, spacing = 32, padding = { left = 40, right = 40 },
      alignment = { 0, 0.5 }, fitsSize = true } },
  },
  ui.button "start" { caption = "开始", hue = "orange", pin = "bottomRight", inset = 24, onClick = note "start" },
  ui.shade "dialog" { onClick = note "shade",
    ui.panel "panel" { title = "宝宝的名字", size = { 720, 460 },
      ui.label "hint" { text = "给宝宝起个名字吧", position = { 0, 100 } },
      ui.input "name" { placeholder = "请输入名字", position = { 0, 15 }, characterLimit = 2, onSubmit = "Note" },
      ui.button "later" { caption = "以后再说好不好", hue = "blue", width = 280, interactable = false,
        pin = "bottomLeft", inset = { 64, 56 }, onClick = note "later" },
      ui.button "yes" { caption = "好的", width = 280, pin = "bottomRight", inset = { 64, 56 }, onClick = note "yes" },
      ui.iconButton "close" { icon = "close", pin = "topRight", inset = -16, sound = false, onClick = note "close" },
    },
  },
} })
)lua";

// The parameter is the screen width in pixels; the height stays at 768.
class SampleScreenTest : public ::testing::TestWithParam<int> {};

TEST_P(SampleScreenTest, IsLaidOutAndCanBeTappedThrough) {
  Bakery bakery;
  // The sample requires art.kit and art.scenery while it is being baked, so the files go in first.
  for (const char* file : {"art/kit.lua", "art/scenery.lua", "fonts.lua"}) bakery.Include(file);
  bakery.Bake(kSample);
  const float width = GetParam();
  Stage stage({width, 768});
  Player player(stage);
  Assets::Mount(OpenFolder(bakery.Resources()));
  stage.Load("Sample");
  std::vector<std::string> sounds;
  // Canvas exists only once the scene is loaded, and listening has to begin before the first tap.
  Audio::OnClipStarted().Add(Named("Canvas").Get(),
                             [&](const AudioClip& clip) { sounds.push_back(clip.Path()); });

  // The origin is the bottom left corner and y grows upwards. The list keeps 160 free below and
  // 140 above, so it spans 160 to 768 - 140 = 628. Its cards are centred at 394, and a cell 260
  // high therefore reaches from 264 to 524.
  const std::pair<const char*, Rect> places[] = {{"back", {{24, 640}, {136, 752}}},
                                                 {"start", {{width - 264, 24}, {width - 24, 128}}},
                                                 {"cards", {{0, 160}, {width, 628}}},
                                                 {"card1", {{40, 264}, {260, 524}}}};
  for (const auto& [name, place] : places) {
    const Rect bounds = LocalToScreen(*Named(name)).Bounds(Named(name)->LocalRect());
    EXPECT_THAT(bounds.min, IsNear(place.min, 0.1f)) << name;
    EXPECT_THAT(bounds.max, IsNear(place.max, 0.1f)) << name;
  }

  stage.Shot(fmt::format("sample-dialog-{}", width));
  // The shade of the dialog lies over the button, so a touch there must not reach it.
  EXPECT_FALSE(player.CanTouch("back"));
  player.Tap("name");
  // Three characters are typed against a limit of two, so Enter submits just the first two.
  player.Type("小星星");
  player.Hit(Input::Key::Enter);
  // The hint lies on the panel: this tap must neither add a note nor fall through to the shade.
  // The next one, near the corner, lands outside the panel and adds "shade".
  player.Tap(player.Locate(Named("hint")));
  player.Tap(Vec2(20, 20));
  for (const char* name : {"later", "yes", "close"}) player.Tap(name);
  // "later" is not interactable, so it gives neither sound nor note; "close" has its sound turned
  // off but still adds its note.
  EXPECT_THAT(sounds, ElementsAre(HasSubstr("Audios/ui/tap"))) << "only from the button 'yes'";

  Named("dialog")->SetActive(false);
  // Cards are 220 + 32 = 252 apart, so the finger travels 756 to the left. The content is 9 * 220
  // + 8 * 32 + 80 = 2316 wide, which leaves 652 to scroll at width 1664 but 1292 at 1024. There
  // the list has to run on after the release, hence the wait.
  player.Drag(player.Aim(Named("card4")), player.Aim(Named("card1")));
  player.Wait(3);
  EXPECT_NEAR(Named<ScrollView>("cards").HorizontalPosition(), 1, 1e-3f);
  stage.Shot(fmt::format("sample-list-{}", width));
  // Card 9 begins at 40 + 8 * 252 = 2056, beyond the right edge of both screens until the list is
  // at its end.
  for (const char* name : {"card9", "start", "back"}) player.Tap(name);
  EXPECT_THAT(Named<Notebook>("Canvas").notes,
              ElementsAre("小星", "shade", "yes", "close", "card 9", "start", "back"));
}

// A wide 13:6 screen and a 4:3 one.
INSTANTIATE_TEST_SUITE_P(Widths, SampleScreenTest, ::testing::Values(1664, 1024));

TEST(UiBuilders, AWrongOptionFailsTheBakeAtItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"ui.image 'x' { sprit = 'a' }", "unknown field 'sprit'"},
      {"ui.group 'x' { pin = 'upLeft' }", "no pin 'upLeft'"},
      {"ui.group 'x' { inset = 4 }", "no pin"},
      {"ui.button 'x' { hue = 'pink' }", "no pink button"},
      {"ui.iconButton 'x' { icon = 'bak' }", "no icon 'bak'"},
      {"ui.scroll 'x' { direction = 'up' }", "direction 'up'"},
  };
  // One bakery serves all the cases, so a failed bake must leave it fit for the next.
  Bakery bakery;
  bakery.Include("art/kit.lua");
  for (const auto& [object, message] : cases) {
    EXPECT_THAT(
        bakery.Fault("local ui = require 'lib.ui'\nrequire('lib.scene').template('t', " + object + ")"),
        AllOf(StartsWith("content/sample.lua:2"), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace starpath
