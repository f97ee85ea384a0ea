/*
 * Handles a tap on the back button, from the optional question to the way out. ClickBtnBack either
 * goes straight to Leave or asks first and then runs GiveUp, which records a failed level. Both
 * ways hide the button, and ActionBack, if set, decides where to go.
 */
#include "core/ui/game_back_behaviour.h"

#include "core/reporting/level_analytics.h"
#include "core/ui/game_manager.h"
#include "menu/router/english_helper.h"
#include "startup/loading/back_to_map.h"

namespace starpath {

STARPATH_REGISTER(GameBackBehaviour);

void GameBackBehaviour::Describe(Class<GameBackBehaviour>& c) {
  using Back = GameBackBehaviour;
  c.Field("ActionBack", &Back::ActionBack)
      .Field("ActionReset", &Back::ActionReset)
      .Field("NoAlertMsg", &Back::NoAlertMsg)
      .Field("btnSkin", &Back::btnSkin)
      .Operation("GetIsShowStatus", &Back::GetIsShowStatus)
      .Operation("ClickBtnBack", &Back::ClickBtnBack)
      .Operation("ShowBtnSkin", &Back::ShowBtnSkin)
      .Operation("HideBtnSkin", &Back::HideBtnSkin)
      .Operation("ClickBtnSkin", &Back::ClickBtnSkin);
}

void GameBackBehaviour::ShowBtnBack(bool noAlertMsg) {
  // Set on each call, so a plain ShowBtnBack() also ends an earlier mode without the question.
  NoAlertMsg = noAlertMsg;
  isShow = true;
  Object()->SetActive(true);
}

void GameBackBehaviour::ShowBtnBack(Action actionBack, Action actionReset, bool noAlertMsg) {
  // Both callbacks are replaced, even by empty ones.
  ActionBack = std::move(actionBack);
  ActionReset = std::move(actionReset);
  ShowBtnBack(noAlertMsg);
}

void GameBackBehaviour::HideBtnBack() {
  isShow = false;
  HideBtnBackNoStatus();
}

void GameBackBehaviour::ClickBtnBack() {
  // This way records no failed level and leaves the math guide's button as it is.
  if (NoAlertMsg) return Leave();
  GameManager::Instance().ShowConfirmBox("确定要退出吗？", [self = Ref(this)] { self->GiveUp(); });
}

void GameBackBehaviour::ClickBtnSkin() {
  GameManager::Instance().ShowConfirmBox("确定要跳过吗？", [] { EnglishHelper::SkinModule(); });
}

void GameBackBehaviour::GiveUp() {
  LevelAnalytics::FailLevel("Level" + std::to_string(EnglishHelper::LevelId));
  GameManager::Instance().HideMathGuide();
  // ActionBack takes the place of the return to the map; the lines below serve only a button
  // without one.
  if (ActionBack) return Leave();
  HideBtnBack();
  BackToMap(/*clearResources=*/true);
}

void GameBackBehaviour::Leave() {
  // Hidden before the callback runs, so a callback that shows the button again has the last word.
  HideBtnBack();
  // A copy, since it may give the button its next callbacks.
  if (const Action back = ActionBack) back();
}

}  // namespace starpath
