/*
 * Lays out one popup entry for each listed module around its object and binds them all to the
 * level being played.
 */
#include "menu/map/module_entries.h"

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/scene/template.h"
#include "menu/map/level_menu.h"
#include "menu/router/english_helper.h"
#include "net/stores/level_service.h"

namespace starpath {

STARPATH_REGISTER(ModuleEntries);

void ModuleEntries::Describe(Class<ModuleEntries>& c) {
  c.Field("modules", &ModuleEntries::modules).Field("step", &ModuleEntries::step);
  c.Field("scale", &ModuleEntries::scale);
}

void ModuleEntries::OnStart() {
  // Relies on EnglishHelper::LevelId still holding the current level; once it is reset to 0, the
  // lookup has no level to go by.
  const std::shared_ptr<LevelInfo> level = LevelService::getInstance().GetInfo(EnglishHelper::LevelId);
  if (!level)
    return Log::Warning("Level {} is not in the list, so its other modules are not offered",
                        EnglishHelper::LevelId);
  const TemplatePtr entry = Assets::Load<Template>("Prefabs/main/LevelMenuItem");
  // Centres the row on the object: three modules with a step of 170 stand at -170, 0 and 170, two
  // at -85 and 85.
  const Vec2 first = -step * static_cast<float>(modules.size() - 1) / 2.0f;
  for (size_t i = 0; i < modules.size(); ++i) {
    const ObjectRef item = Instantiate(entry, Object());
    if (!item) continue;
    item->SetLocalScale(Vec3(scale, scale, 1));
    item->SetLocalPosition({first + step * static_cast<float>(i), 0});
    if (const Ref<LevelMenuItem> module = item->Get<LevelMenuItem>()) {
      // The type goes in first, so that Binding already finds it.
      module->levelType = modules[i];
      module->Binding(level);
    }
  }
}

}  // namespace starpath
