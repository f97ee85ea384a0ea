#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace starpath {

// The first tab of the settings: the play-time limit, the switches, the bound mobile number and the
// real-name check. Each choice goes to the stored settings at once; the tab keeps no copy of them.
class SettingBasic : public Component {
 public:
  static void Describe(Class<SettingBasic>& c);

  // The rest options, in this order, by their minutes. Any other stored value counts as off.
  static constexpr int kRestMinutes[] = {0, 30, 60, 120};

  PicturePtr restOn;
  PicturePtr restOff;
  ObjectRef rest0;
  ObjectRef rest1;
  ObjectRef rest2;
  ObjectRef rest3;
  ObjectRef btnMobile;
  ObjectRef textMobile;
  ObjectRef switchPlayBgAudio;
  ObjectRef switchLevelMode;
  ObjectRef switchLocalRes;
  ObjectRef LevelSetting;
  ObjectRef btnCertification;
  Vec2 sizeOff{100};
  Vec2 sizeOn{100};

  void SetButtonStatus(int minute);
  void RefreshMobile();
  void ClickBindMobile();
  void ClickCertification();
  void ClickRest(int minute);
  void PlayBgAudioValueChange(bool isOn);
  void LevelModeValueChange(bool isOn);
  void LocaResChange(bool isOn);
  void RequestLevelResList();

 private:
  void OnCreate() override;
  void ShowCertified();
};

}  // namespace starpath
