/*
 * Picks a prefab by the type of the current load, shows it, and has the LoadingManager load the
 * scene after a short delay. If the prefab has a ModuleIntro, the load waits until the intro calls
 * ShowComplete; otherwise it begins at once.
 */
#include "startup/transitions/loading.h"

#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "menu/intros/module_intro.h"
#include "startup/loading/loading_manager.h"

namespace starpath {
namespace {

constexpr float kLoadDelay = 1;
constexpr float kBackButtonDelay = 10;

std::string TemplateOf(LoadingType type) {
  switch (type) {
    case LoadingType::LoadingRecognize:
      return "Recognize";
    case LoadingType::LoadingCreator:
      return "Creator";
    case LoadingType::LoadingDraw:
      return "Draw";
    case LoadingType::LoadingGame:
      return "Challenge";
    case LoadingType::LoadingExam:
      return "Exam";
    // Also serves when there is no current load, since OnStart then passes Loading1.
    default:
      return "loading1";
  }
}

}  // namespace

STARPATH_REGISTER(Loading);

void Loading::Describe(Class<Loading>& c) {
  c.Field("btnBack", &Loading::btnBack)
      .Operation("ShowComplete", &Loading::ShowComplete)
      .Operation("ShowBtnBack", &Loading::ShowBtnBack)
      .Operation("ClickBtnBack", &Loading::ClickBtnBack);
}

void Loading::OnStart() {
  const Ref<BaseLoad> load = LoadingManager::getInstance().GetCurrent();
  const LoadingType type = load ? load->LoadSceneType : LoadingType::Loading1;
  const ObjectRef shown = Instantiate("Prefabs/Loading/" + TemplateOf(type));
  // A prefab that could not be made counts as one without an intro, so the load still goes ahead.
  if (const Ref<ModuleIntro> intro = shown ? shown->Get<ModuleIntro>() : Ref<ModuleIntro>()) {
    intro->actionShowComplete = [self = Ref(this)] { self->ShowComplete(); };
  } else {
    Start(BeginLoad());
  }
}

void Loading::ShowComplete() {
  // Counted from the end of the intro, so the button appears about 10 - 1 = 9 seconds after
  // LoadScene is called.
  After(kBackButtonDelay, [this] { ShowBtnBack(); });
  Start(BeginLoad());
}

Routine Loading::BeginLoad() {
  Log::Info("*******BeginLoad  ");
  co_await Seconds(kLoadDelay);
  LoadingManager::getInstance().LoadScene();
}

void Loading::ClickBtnBack() {
  LoadingManager::getInstance().GoBack();
}

}  // namespace starpath
