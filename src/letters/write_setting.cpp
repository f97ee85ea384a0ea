/*
 * Registers the shared writing state and describes three of its integers by name.
 */
#include "letters/write_setting.h"

namespace starpath {

STARPATH_REGISTER(GameWriteSetting);

void GameWriteSetting::Describe(Class<GameWriteSetting>& c) {
  c.Field("BiShunNum", &BiShunNum).Field("WordIndex", &WordIndex).Field("WriteType", &WriteType);
}

}  // namespace starpath
