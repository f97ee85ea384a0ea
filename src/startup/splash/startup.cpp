/*
 * Drives the startup screen from the first progress animation to the button that leads on. OnStart
 * begins a tween whose end, reported to OnTweenComplete, runs the queue of startup steps; the
 * completed queue begins a second tween, whose end leads to FinishLoading. If the queue quits,
 * OfferRetry shows the button with another face, and a click goes back to the first tween. The
 * click handler decides by consent, loadComplete and the login, in that order.
 */
#include "startup/splash/startup.h"

#include "core/host/host_activity.h"
#include "core/media/audio_helper.h"
#include "core/tween/tween_util.h"
#include "core/ui/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "startup/consent/privacy.h"
#include "startup/steps/startup_steps.h"

namespace starpath {
namespace {

// Where the progress marker stands: at first, while the steps run, and when they are done.
constexpr Vec3 kMarkerStart{0.462f, -3.02f, 0};
constexpr Vec3 kMarkerWorking{0.462f, -2.538f, 0};
constexpr Vec3 kMarkerDone{0.462f, -1.74f, 0};
constexpr float kRiseSeconds = 1;
// Both names are handed to MoveTo and tell OnTweenComplete which rise has ended, so they must
// differ.
constexpr auto kBeginLoad = "BeginLoad";
constexpr auto kLoadComplete = "LoadComplete";

constexpr auto kLastGreetingKey = "StartupDub_Pre";
constexpr float kPanelOverhang = 10;

}  // namespace

STARPATH_REGISTER(Startup);

void Startup::Describe(Class<Startup>& c) {
  c.Field("btnEnter", &Startup::btnEnter)
      .Field("loading", &Startup::loading)
      .Field("progress", &Startup::progress)
      .Field("beginStudy", &Startup::beginStudy)
      .Field("btnPrivacy", &Startup::btnPrivacy)
      .Field("spriteSelectOn", &Startup::spriteSelectOn)
      .Field("spriteSelectOff", &Startup::spriteSelectOff)
      .Field("spriteBegin", &Startup::spriteBegin)
      .Field("spriteRetry", &Startup::spriteRetry)
      .Field("spriteLogin", &Startup::spriteLogin)
      .Field("btnSkin", &Startup::btnSkin)
      .Field("audioDub", &Startup::audioDub)
      .Operation("ClickBegin", &Startup::ClickBegin)
      .Operation("ClickSkin", &Startup::ClickSkin)
      .Operation("ClickSelectPrivacy", &Startup::ClickSelectPrivacy)
      .Operation("ClickPrivacy", &Startup::ClickPrivacy)
      .Operation("OnTweenComplete", &Startup::OnTweenComplete);
}

void Startup::OnStart() {
  BeginLoading();
  ShowConsent(Consent::IsGiven());
  Greet();
}

void Startup::Greet() {
  // The two greetings take turns: "first" is followed by "second", and "second" or nothing stored
  // by "first".
  const std::string greeting = StoredSettings::GetString(kLastGreetingKey) == "first" ? "second" : "first";
  AudioHelper::PlayAudio(audioDub, "startup/" + greeting);
  StoredSettings::SetString(kLastGreetingKey, greeting);
}

void Startup::BeginLoading() {
  TweenUtil::MoveTo(progress, Object(), kMarkerWorking, kRiseSeconds, 0, kBeginLoad);
}

void Startup::OnTweenComplete(const std::string& what) {
  if (what == kBeginLoad) RunQueue();
  if (what == kLoadComplete) FinishLoading();
}

void Startup::RunQueue() {
  // Each try gets a new queue in place of the old one, so a retry does not add the steps and
  // handlers twice.
  StartupQueue& queue = queue_.emplace();
  queue.OnQueueComplete.Add([this](StartupQueue&) {
    TweenUtil::MoveTo(progress, Object(), kMarkerDone, kRiseSeconds, 0, kLoadComplete);
  });
  queue.OnQueueQuit.Add([this](StartupQueue&, const MsgEventArgs& reason) { OfferRetry(reason.Msg); });
  AddStartupSteps(queue);
  // Started last, so that a queue that ends at once still finds its handlers and steps.
  queue.Start();
}

void Startup::FinishLoading() {
  loadComplete = true;
  // The face only shows what a click would do now; ClickBegin asks for the login again.
  ShowEnterButton(Membership::Instance().IsLogin ? spriteBegin : spriteLogin);
  btnSkin->SetActive(true);
  if (!Consent::IsGiven()) ClickPrivacy();
}

void Startup::OfferRetry(const std::string& message) {
  // This sends the next click with consent to Retry.
  loadComplete = false;
  ShowEnterButton(spriteRetry);
  GameManager::Instance().ShowMsg(message);
}

void Startup::Retry() {
  beginStudy->SetActive(false);
  // Puts the marker back at -3.02, so that the tween to -2.538 shows its full rise of 0.482 again.
  progress->SetPosition(kMarkerStart);
  loading->SetActive(true);
  BeginLoading();
}

void Startup::ShowEnterButton(const PicturePtr& face) {
  loading->SetActive(false);
  btnEnter->Get<Image>()->sprite = face;
  beginStudy->SetActive(true);
}

// Consent comes first even after a failed load: such a click only opens the panel, and a later one
// retries.
void Startup::ClickBegin() {
  if (!Consent::IsGiven()) {
    ClickPrivacy();
  } else if (!loadComplete) {
    Retry();
  } else if (Membership::Instance().IsLogin) {
    Scenes::Load("Main");
  } else {
    Instantiate("Prefabs/Login/CanvasLogin")->name = HostActivity::kLoginObject;
  }
}

void Startup::ClickSkin() {
  Scenes::Load("Main");
}

void Startup::ClickSelectPrivacy() {
  Consent::Store(!Consent::IsGiven());
  // Reads the stored consent back, so that the tick shows what Consent holds.
  ShowConsent(Consent::IsGiven());
}

// An open panel is kept, so a second call does not stack another on it. One that is doomed counts
// as closed.
void Startup::ClickPrivacy() {
  // A parent may have opened it while the steps were still running.
  if (consentPanel_ && !consentPanel_->IsDoomed()) return;
  consentPanel_ = OpenOver(Object(), "Prefabs/Startup/PrivacyBegin", kPanelOverhang);
  PrivacyBegin& panel = *consentPanel_->Get<PrivacyBegin>();
  // Both callbacks only change the tick on this screen and store nothing themselves.
  panel.actionAgree = [this] { ShowConsent(true); };
  panel.actionReject = [this] { ShowConsent(false); };
}

void Startup::ShowConsent(bool given) {
  btnPrivacy->sprite = given ? spriteSelectOn : spriteSelectOff;
}

}  // namespace starpath
