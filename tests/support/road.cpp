/*
 * Walks from a fresh start to the map and on into a module, by taps and drags that wait on what
 * the scene shows. EnterTheMap and LogIn both begin at the start-up, so StartTheApp comes before
 * either, and both end once levelItem3 exists on the map.
 */
#include "support/road.h"

#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "startup/consent/privacy.h"
#include "startup/splash/startup.h"

namespace starpath::road {

void StartTheApp(Stage& stage, Player& player) {
  stage.Restart();
  stage.Load("Launch");
  player.WaitForScene("Startup");
  stage.WaitUntil([] { return Named<Startup>("Startup").beginStudy->IsActive(); });
  stage.Wait(0.5f);
}

void EnterTheMap(Stage& stage, Player& player) {
  if (!Consent::IsGiven()) player.Tap("btnAgree");
  player.Tap("Startup/btnSkin");
  player.WaitForScene("Main");
  stage.WaitUntil([] { return SceneObject::Find("levelItem3") != nullptr; });
  stage.Wait(1);
}

void ToTheMap(Stage& stage, Player& player) {
  StartTheApp(stage, player);
  EnterTheMap(stage, player);
}

void LogIn(Stage& stage, Player& player, const std::string& mobile,
           const std::function<std::string()>& code) {
  if (!Consent::IsGiven()) player.Tap("btnAgree");
  player.Tap("btnEnter");
  stage.WaitUntil([&] { return player.CanTouch("inputMobile"); });
  const auto fill = [&](std::string_view field, const std::string& text) {
    // The tap gives the field the focus; Type throws when no field is taking text.
    player.Tap(field);
    player.Type(text);
  };
  fill("inputMobile", mobile);
  player.Tap("btnVerify");
  player.Wait(0.5f);
  fill("inputCaptcha", code());
  player.Tap("btnLogin");
  player.WaitForScene("Main");
  stage.WaitUntil([] { return SceneObject::Find("levelItem3") != nullptr; });
  stage.Wait(1);
}

void ClosePopups(Stage& stage, Player& player) {
  for (const auto& popup : SceneObject::World().GetAllBelow<LevelMenu>()) {
    const ObjectRef back = popup->Object()->Descendant("btnBack");
    // A popup without a btnBack ends this wait at once and is left to the last wait, which fails
    // if the popup does not go by itself.
    stage.WaitUntil([&] { return !back || player.CanTouch(back); }, 10);
    if (back) player.Tap(back);
  }
  stage.WaitUntil([] { return SceneObject::World().GetAllBelow<LevelMenu>().empty(); }, 10);
}

void ShowLevel(Stage& stage, Player& player, int level) {
  const std::string box = fmt::format("levelItem{}", level);
  const Vec2 middle = Screen::Size() * 0.5f;
  for (int swipe = 0; swipe < 80 && !player.CanTouch(box); ++swipe) {
    // Towards the box, wherever it is.
    const float x = LocalToScreen(*Named(box))(Named(box)->LocalRect().Center()).x;
    // A box right of the middle gives a reach of 200, so the finger travels from 200 pixels right
    // of the middle to 200 left of it. A box on the left reverses the drag.
    const Vec2 reach(x > middle.x ? 200 : -200, 0);
    player.Drag(middle + reach, middle - reach, 0.8f);
    stage.Wait(1);
  }
  player.Tap(box);
}

Ref<LevelMenuItem> EntryOf(LevelType type) {
  for (const auto& entry : SceneObject::World().GetAllBelow<LevelMenuItem>()) {
    if (entry->levelType == type) return entry;
  }
  return {};
}

void TapEntry(Stage& stage, Player& player, LevelType type) {
  // Looked up afresh on each check, because the popup may still be on its way and EntryOf gives an
  // empty Ref until then.
  stage.WaitUntil([&] { return EntryOf(type) && player.CanTouch(EntryOf(type)->Object()); });
  // It has come to rest.
  stage.Wait(1);
  player.Tap(EntryOf(type)->Object());
}

void OpenModule(Stage& stage, Player& player, int level, LevelType type) {
  // Nothing is dragged here, unlike in ShowLevel: the box has to be within reach already or come
  // there by itself, or the tap throws.
  player.Tap(fmt::format("levelItem{}", level));
  TapEntry(stage, player, type);
}

}  // namespace starpath::road
