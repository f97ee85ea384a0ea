/*
 * Switches two waiting panels on and off and turns their spinners frame by frame. Each panel is
 * its own object: showing it fills in the text first and activates it last, and hiding it only
 * deactivates it. Cancelling the progress panel also broadcasts a stop for the level queue.
 */
#include "core/ui/waiting_panels.h"

#include "core/events/messages.h"
#include "core/events/messenger.h"

namespace starpath {
namespace {

// 200 degrees a second, cut down to one step.
constexpr float kSpinPerStep = 200 * Time::kStep;  // In degrees.

}  // namespace

STARPATH_REGISTER(LoadingBehaviour);

void LoadingBehaviour::Describe(Class<LoadingBehaviour>& c) {
  c.Field("textTitle", &LoadingBehaviour::textTitle)
      .Field("goLoading", &LoadingBehaviour::goLoading)
      .Property("IsShowLoading", &LoadingBehaviour::IsShowLoading)
      .Operation("OnClickCancel", &LoadingBehaviour::OnClickCancel);
}

void LoadingBehaviour::ShowLoading(const std::string& title) {
  textTitle->text = title;
  Object()->SetActive(true);
}

void LoadingBehaviour::OnFrame() {
  goLoading->Rotate(-kSpinPerStep);
}

STARPATH_REGISTER(ProgressBehaviour);

void ProgressBehaviour::Describe(Class<ProgressBehaviour>& c) {
  c.Field("textMsg", &ProgressBehaviour::textMsg)
      .Field("goProgressBarBg", &ProgressBehaviour::goProgressBarBg)
      .Field("imgProgressBar", &ProgressBehaviour::imgProgressBar)
      .Field("goLoading", &ProgressBehaviour::goLoading)
      .Property("IsShowProgress", &ProgressBehaviour::IsShowProgress)
      .Operation("ClickBtnCancel", &ProgressBehaviour::ClickBtnCancel);
}

void ProgressBehaviour::ShowPanel(const std::string& msg, bool isloading) {
  textMsg->text = msg;
  showLoading = isloading;
  goLoading->SetActive(isloading);
  goProgressBarBg->SetActive(!isloading);
  // Without this the bar would open with the fill of the last job.
  if (!isloading) UpdateProgress(0);
  Object()->SetActive(true);
}

void ProgressBehaviour::ClickBtnCancel() {
  // Closing the panel does not stop the queue by itself, so the message goes out first.
  Messenger<>::Broadcast(MsgConst::StopLevelQueue, MessengerMode::DONT_REQUIRE_LISTENER);
  CloseProgress();
}

void ProgressBehaviour::OnFrame() {
  if (showLoading) goLoading->Rotate(kSpinPerStep);
}

}  // namespace starpath
