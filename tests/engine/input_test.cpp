/*
 * Checks pointer input at two levels: the state that Input reports after each step, and the events
 * that objects on a canvas receive. Raw changes are posted for the first, while a simulated player
 * taps and drags for the second. Pads write what they receive into one shared string, so a single
 * comparison covers both the receivers and the order.
 */
#include "engine/input/pointer_events.h"
#include "engine/render/drawable.h"
#include "support/player.h"

namespace starpath {
namespace {

using enum Input::PointerChange::Action;

// Shared by all pads and not reset by the fixture, so a test empties it with std::exchange between
// its checks.
std::string heard;

// A rectangle that notes the pointer events that it wants.
struct Pad : Drawable, PointerListener {
  static void Describe(Class<Pad>& c) { c.Field("wants", &Pad::wants); }

  // The pad draws nothing, so it has to ask for the pointer explicitly.
  Pad() { catchesPointer = true; }
  void Draw(Painter&) override {}
  // An empty list refuses every event, which then rises to the parent: from face to key, and from
  // key to list.
  bool Wants(PointerEventType type) const override { return std::ranges::count(wants, type); }
  void OnPointer(const PointerEvent& event) override {
    heard += fmt::format("{}.{} ", Object()->name, NamesOf(event.type)[static_cast<int>(event.type)]);
  }

  std::vector<PointerEventType> wants;
};
STARPATH_REGISTER(Pad);

class InputTest : public PlayTest {
 protected:
  void SetPads() {
    // The list ends at x = 300 and the bin begins at 350, so a drag to the bin leaves the list.
    // The lid comes after the list and, once active, covers the middle of key.
    stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas", "mode": "Overlay"}], "children": [
      {"name": "list", "size": [600, 600], "components": [{"class": "Pad", "wants": ["BeginDrag", "EndDrag"]}], "children": [
        {"name": "key", "size": [200, 200], "components": [{"class": "Pad", "wants": ["Down", "Up", "Click"]}], "children": [
          {"name": "face", "size": [100, 100], "components": [{"class": "Pad"}]}]}]},
      {"name": "bin", "position": [400, 0], "size": [100, 100],
       "components": [{"class": "Pad", "wants": ["Enter", "Exit", "Drop"]}]},
      {"name": "lid", "active": false, "size": [50, 50], "components": [{"class": "Pad"}]},
      {"name": "far", "position": [2000, 0], "size": [50, 50], "components": [{"class": "Pad"}]}]})");
  }

  static void Post(int64_t id, Input::PointerChange::Action action, Vec2 position) {
    Input::Post(Input::PointerChange{id, action, position});
  }
};

TEST_F(InputTest, EvenTheQuickestClickIsAPressAndThenARelease) {
  Post(Input::kMouse, Down, {10, 10});
  Post(Input::kMouse, Move, {20, 20});
  Post(Input::kMouse, Up, {20, 20});
  // Press and release wait in the same batch, yet this step reports only the press, still at its
  // own position. The release is left for the next step, so code that polls once a step sees both.
  stage.Step();
  EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
  EXPECT_EQ(Input::Position(), Vec2(10, 10));
  stage.Step();
  EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());
  stage.Step();
  EXPECT_TRUE(!Input::Released() && Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerIsATouchButNeverThePointer) {
  Post(1, Down, {10, 10});
  Post(2, Down, {500, 500});
  Post(2, Move, {510, 500});
  stage.Step(3);
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(10, 0));

  // The first finger lifts while the second stays down and moves. The second is not promoted:
  // nothing is held and the position stays where the first finger left it.
  Post(1, Up, {10, 10});
  Post(2, Move, {520, 500});
  stage.Step(2);
  EXPECT_FALSE(Input::Held());
  EXPECT_EQ(Input::Position(), Vec2(10, 10));
}

TEST_F(InputTest, EventsRiseToWhoWantsThemAndADragCancelsTheClick) {
  SetPads();
  const Vec2 face = player.Aim(Named("face"));
  player.Drag(face, face + Vec2(10, 0));
  EXPECT_EQ(std::exchange(heard, ""), "key.Down key.Up key.Click ");
  // A move of 10 still counts as a click, one of 40 as a drag. The key then gets its Up without a
  // Click, before the list hears BeginDrag.
  player.Drag(face, face + Vec2(40, 0));
  EXPECT_EQ(std::exchange(heard, ""), "key.Down key.Up list.BeginDrag list.EndDrag ");
  // Drop reaches the bin before the list hears EndDrag, so the target can act while the drag is
  // still open.
  player.Drag("face", "bin");
  EXPECT_EQ(heard, "key.Down key.Up list.BeginDrag bin.Enter bin.Drop list.EndDrag bin.Exit ");
}

TEST_F(InputTest, ThePlayerCannotTouchWhatAChildCannot) {
  SetPads();
  const auto complaint = [](const char* text) {
    return ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { player.Tap("lid"); }, complaint("hidden"));
  EXPECT_THAT([&] { player.Tap("far"); }, complaint("off the screen"));
  Named("lid")->SetActive(true);
  // The face also lies over the middle of key, but as its child it does not count as a cover.
  EXPECT_THAT([&] { player.Tap("key"); }, complaint("covered by 'lid'"));
}

}  // namespace
}  // namespace starpath
