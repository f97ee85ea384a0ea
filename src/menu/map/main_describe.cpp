// What scenes and templates may say of the map's components.

#include "menu/map/canvas_main.h"
#include "menu/map/level_menu.h"
#include "menu/map/main.h"

namespace starpath {

// The types registered here have their Describe below in the same order. A new component of the
// map needs both: the registration and the list of its fields and operations.
STARPATH_REGISTER(Main);
STARPATH_REGISTER(LevelItem);
STARPATH_REGISTER(ShowLevel);
STARPATH_REGISTER(LevelMenu);
STARPATH_REGISTER(LevelMenuItem);
STARPATH_REGISTER(CanvasMain);

// Lists what a scene can set or call by name. Private state stays out: OnCreate finds levels and
// the two audio sources by their object names, so those objects must keep their names in the
// scene.
void Main::Describe(Class<Main>& c) {
  // The compiler checks the member pointer but not the text beside it. Renaming a member therefore
  // forces a change on the right, while the name on the left should stay as long as scenes use it.
  c.Field("scrollView", &Main::scrollView)
      .Field("rectViewport", &Main::rectViewport)
      .Field("rectScrollContent", &Main::rectScrollContent)
      .Field("animDinosaur2", &Main::animDinosaur2)
      .Field("animDinosaur3", &Main::animDinosaur3)
      .Field("elephant2", &Main::elephant2)
      .Field("elephant3", &Main::elephant3)
      .Field("elephant2_2", &Main::elephant2_2)
      .Field("elephant3_3", &Main::elephant3_3)
      .Field("flamingo2", &Main::flamingo2)
      .Field("flamingo3", &Main::flamingo3)
      .Field("flamingo4", &Main::flamingo4)
      .Field("giraffe2", &Main::giraffe2)
      .Field("hotAirBalloon2", &Main::hotAirBalloon2)
      .Field("lion2", &Main::lion2)
      .Operation("RefreshLevel", &Main::RefreshLevel)
      .Operation("ResetPlayStatus", &Main::ResetPlayStatus)
      .Operation("QuickLoginFailCallback", &Main::QuickLoginFailCallback)
      .Operation("QuickLoginSuccessCallback", &Main::QuickLoginSuccessCallback)
      .Operation("ShowCompleteNowFinish", &Main::ShowCompleteNowFinish)
      .Operation("PlayAudio", &Main::PlayAudio);
}

// levelIndex, StudyLevel and LevelId can be given in a template, but BuildBoxes overwrites them on
// each box it makes. The audio sources are not listed, because the map hands over its own. InitUI
// and ResetClick are left out as well: the map calls the first, and the messenger the second.
void LevelItem::Describe(Class<LevelItem>& c) {
  c.Field("animBox", &LevelItem::animBox)
      .Field("spLevelNum", &LevelItem::spLevelNum)
      .Field("levelIndex", &LevelItem::levelIndex)
      .Field("StudyLevel", &LevelItem::StudyLevel)
      .Field("LevelId", &LevelItem::LevelId)
      .Operation("ClickItem", &LevelItem::ClickItem)
      .Operation("OpenLevelMenu", &LevelItem::OpenLevelMenu)
      .Operation("OpenWrite", &LevelItem::OpenWrite)
      .Operation("ShowCompleteNow", &LevelItem::ShowCompleteNow)
      .Operation("UpdateStatus", &LevelItem::UpdateStatus)
      .Operation("PlayAudio", &LevelItem::PlayAudio);
}

// The armature is a reference of its own, so this component need not sit on the same object. If it
// is unset, OnStart returns early and CompleteShowLevel is not sent from here.
void ShowLevel::Describe(Class<ShowLevel>& c) {
  c.Field("armature", &ShowLevel::armature);
}

// The level shown is no field, as it changes with each opening: OpenLevelMenu passes it through
// Binding once the popup exists.
void LevelMenu::Describe(Class<LevelMenu>& c) {
  c.Field("textName", &LevelMenu::textName)
      .Field("menuItems", &LevelMenu::menuItems)
      .Operation("ClickBack", &LevelMenu::ClickBack);
}

void LevelMenuItem::Describe(Class<LevelMenuItem>& c) {
  // ModuleEntries sets levelType itself before binding, so a value from the template counts only
  // for entries that are made elsewhere.
  c.Field("levelType", &LevelMenuItem::levelType)
      .Field("star1", &LevelMenuItem::star1)
      .Field("star2", &LevelMenuItem::star2)
      .Field("star3", &LevelMenuItem::star3)
      .Field("locked", &LevelMenuItem::locked)
      .Field("complete", &LevelMenuItem::complete)
      .Field("progressBg", &LevelMenuItem::progressBg)
      .Field("unzip", &LevelMenuItem::unzip)
      .Field("itemBg", &LevelMenuItem::itemBg)
      .Field("imgProgress", &LevelMenuItem::imgProgress)
      .Field("textProgress", &LevelMenuItem::textProgress)
      .Field("unzipAnim", &LevelMenuItem::unzipAnim)
      .Field("textTitle", &LevelMenuItem::textTitle)
      .Field("spriteStar", &LevelMenuItem::spriteStar)
      .Operation("Click", &LevelMenuItem::Click)
      .Operation("LoadScene", &LevelMenuItem::LoadScene)
      .Operation("SaveConfig", &LevelMenuItem::SaveConfig)
      .Operation("PlayAudio", &LevelMenuItem::PlayAudio);
}

// Each name is tied to a member of CanvasMain, so removing one there breaks the build here,
// whereas a name misspelt on the left still compiles.
void CanvasMain::Describe(Class<CanvasMain>& c) {
  c.Field("btnHelp", &CanvasMain::btnHelp)
      .Field("textUserId", &CanvasMain::textUserId)
      .Field("btnLogin", &CanvasMain::btnLogin)
      .Field("panelUser", &CanvasMain::panelUser)
      .Field("btnMath", &CanvasMain::btnMath)
      .Field("btnChineseWord", &CanvasMain::btnChineseWord)
      .Field("btnEnglish", &CanvasMain::btnEnglish)
      .Operation("RefreshUserInfo", &CanvasMain::RefreshUserInfo)
      .Operation("PlayBgAudio", &CanvasMain::PlayBgAudio)
      .Operation("StopBgAudio", &CanvasMain::StopBgAudio)
      .Operation("CheckQQInstall", &CanvasMain::CheckQQInstall)
      .Operation("OnClickSetting", &CanvasMain::OnClickSetting)
      .Operation("OnClickHelp", &CanvasMain::OnClickHelp)
      .Operation("OnClickExam", &CanvasMain::OnClickExam)
      .Operation("ClickPanelUser", &CanvasMain::ClickPanelUser)
      .Operation("GotoMath", &CanvasMain::GotoMath)
      .Operation("GotoEnglish", &CanvasMain::GotoEnglish)
      .Operation("GotoChineseWord", &CanvasMain::GotoChineseWord)
      .Operation("PlayAudio", &CanvasMain::PlayAudio);
}

}  // namespace starpath
