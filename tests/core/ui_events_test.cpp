/*
 * Shows how pointer events reach listeners on canvas elements, whether added in code or wired in a
 * scene's JSON, and how events that nobody listens for pass on to the parent.
 */
#include "core/touch/ui_events.h"

#include "support/canvas_fixture.h"

namespace starpath {
namespace {

using ::testing::ElementsAre;

TEST_F(CanvasTest, ListenersShareOneTriggerAndLetOtherEventsPass) {
  std::vector<std::string> heard;
  Box("card", {200, 200})->Add<ButtonClickHandler>()->DidClickEvent.Add([&](const ObjectRef& object) {
    heard.push_back(object->name);
  });
  const Ref<Image> face = Box("face", {100, 100}, "card")->Get<Image>();
  const auto listen = [&](PointerEventType type, const char* word) {
    TVComponentExtension::AddListener(face, type, [&, word](const PointerEvent&) { heard.push_back(word); });
  };
  listen(PointerEventType::BeginDrag, "begin");
  listen(PointerEventType::EndDrag, "end");
  listen(PointerEventType::BeginDrag, "begin too");
  // Three listeners but two event types: the second BeginDrag listener joins the existing entry,
  // and the two are called in the order they were added.
  EXPECT_EQ(Named<EventTrigger>("face").entries.size(), 2u);

  // The face listens just for drags, so the tap goes through to the card's click handler. The drag
  // after it makes no click.
  player.Tap("face");
  player.Drag(At(0, 0), At(40, 0));
  EXPECT_THAT(heard, ElementsAre("card", "begin", "begin too", "end"));
}

TEST_F(CanvasTest, ASceneWiresATrigger) {
  stage.Set(R"({"name": "canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "cover", "size": 100, "components": [{"class": "Image"}, {"class": "TouchIgnore"},
      {"class": "EventTrigger", "entries": [
        {"type": "Down", "callback": {"call": "SetNativeSize", "target": "picture"}}]}]},
    {"name": "picture", "position": [200, 0], "components": [{"class": "Image"}]}]})");
  // The picture needs its sprite before the press, since SetNativeSize takes the size from it: one
  // by one for the white picture.
  Named<Image>("picture").sprite = Picture::White();
  player.Press("cover");
  EXPECT_EQ(Named("picture")->Size(), Vec2(1));
}

}  // namespace
}  // namespace starpath
