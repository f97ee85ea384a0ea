#include "startup/loading/base_load.h"

#include "engine/log/log.h"
#include "engine/scene/conversions.h"

namespace starpath {

STARPATH_REGISTER(BaseLoad);

void BaseLoad::Describe(Class<BaseLoad>& c) {
  c.Field("LoadSceneType", &BaseLoad::LoadSceneType)
      .Field("AutoTranstion", &BaseLoad::AutoTranstion)
      .Field("ActionBack", &BaseLoad::ActionBack)
      .Field("ActionReset", &BaseLoad::ActionReset)
      .Field("NoAlertMsg", &BaseLoad::NoAlertMsg)
      .Operation("GetSceneName", &BaseLoad::GetSceneName);
}

BaseLoad::BaseLoad() {
  Log::Info("BaseLoadCtrl");
}

}  // namespace starpath
