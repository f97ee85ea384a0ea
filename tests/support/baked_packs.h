#pragma once

#include <string>
#include <vector>

#include "startup/catalogue/level_res_service.h"
#include "support/scripted_server.h"
#include "support/stage.h"

namespace starpath {

// A module's pack as the bake made it, and where the level popup unpacks it.
struct BakedModule {
  LevelResType type;
  std::string indexType;  // As the pack index names it.
  std::string (LevelResService::*folder)(int) const;
};

// The file of the level's baked pack of that type, as the pack index lists it.
std::string BakedPackFile(int level, const std::string& indexType);
// Has the server hand out the baked packs by name, in the ranges asked for, as the content server does.
void ServeBakedPacks(ScriptedServer& server);
// Lists the level's packs of the modules, and downloads and unpacks them as the level popup does.
void DownloadBakedPacks(Stage& stage, const ScriptedServer& server, int level,
                        const std::vector<BakedModule>& modules);
// A map with nothing on it, which a module goes back to.
void AddEmptyMap(Stage& stage);

}  // namespace starpath
