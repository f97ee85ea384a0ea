#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "startup/steps/startup_queue.h"

namespace starpath {

// The scene after the splash. It runs the start-up steps while the progress marker rises, and then offers
// the enter button: to begin, to log in, or to try again. That button asks for consent first.
class Startup : public Component {
 public:
  static void Describe(Class<Startup>& c);

  ObjectRef btnEnter;
  ObjectRef loading;
  ObjectRef progress;
  ObjectRef beginStudy;   // Holds the enter button.
  Ref<Image> btnPrivacy;  // The consent check box.
  PicturePtr spriteSelectOn;
  PicturePtr spriteSelectOff;
  PicturePtr spriteBegin;
  PicturePtr spriteRetry;
  PicturePtr spriteLogin;
  ObjectRef btnSkin;  // Goes in without logging in.
  Ref<AudioSource> audioDub;

  void ClickBegin();
  void ClickSkin();
  void ClickSelectPrivacy();
  void ClickPrivacy();
  void OnTweenComplete(const std::string& what);

 private:
  void OnStart() override;

  void Greet();
  void BeginLoading();
  void RunQueue();
  void FinishLoading();
  void OfferRetry(const std::string& message);
  void Retry();
  void ShowEnterButton(const PicturePtr& face);
  void ShowConsent(bool given);

  bool loadComplete = false;
  std::optional<StartupQueue> queue_;
  ObjectRef consentPanel_;
};

}  // namespace starpath
