#include "menu/router/english_helper.h"

namespace starpath {

STARPATH_REGISTER(EnglishHelper);

void EnglishHelper::Describe(Class<EnglishHelper>& c) {
  c.Field("LevelId", &LevelId).Field("currentModule", &currentModule);
  c.Field("Star", &Star).Field("OldStar", &OldStar);
  c.Field("IsCompleteNow", &IsCompleteNow).Field("IsNewPlay", &IsNewPlay);
  c.Field("GuideNum1", &GuideNum1).Field("GuideNum2", &GuideNum2);
  c.Field("GuideType", &GuideType).Field("IsKouJue", &IsKouJue);
}

}  // namespace starpath
