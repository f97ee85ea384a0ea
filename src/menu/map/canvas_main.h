#pragma once

#include "core/media/audio_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text/text.h"

namespace starpath {

// The buttons over the map: settings and help behind the parental gate, the tests, the account, and the
// sibling apps. It fits itself to the screen and starts the map's music.
class CanvasMain : public Component {
 public:
  static void Describe(Class<CanvasMain>& c);

  ObjectRef btnHelp;
  Ref<Text> textUserId;
  ObjectRef btnLogin;
  ObjectRef panelUser;
  ObjectRef btnMath, btnChineseWord, btnEnglish;

  void RefreshUserInfo();
  void PlayBgAudio();
  void StopBgAudio();
  bool CheckQQInstall();
  // Plays "Audios/" + name on the source, and calls back once it has been heard.
  static void PlayAudio(const Ref<AudioSource>& source, const std::string& name,
                        std::function<void()> callback) {
    AudioHelper::PlayAudio(source, name, std::move(callback));
  }
  void OnClickSetting();
  void OnClickHelp();
  void OnClickExam();
  void ClickPanelUser();
  void GotoMath();
  void GotoEnglish();
  void GotoChineseWord();

  // The customer-service chat, with the number as a query value.
  static std::string ChatAddress(const std::string& number);

 private:
  void OnCreate() override;

  ObjectRef canvasPopup;
  Ref<AudioSource> audioEffects, audioDub, audioBg;
};

}  // namespace starpath
