/*
 * Puts a script object on a scene object once the module's domain is ready. OnCreate and then each
 * frame try AttachWhenReady until isLoad is set, and OnLoaded creates the script, attaches its
 * Adaptor and hands over the parameters. Later animation events go through Pass to that Adaptor.
 */
#include "startup/scripts/script_host.h"

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "startup/scripts/app_domain.h"

namespace starpath {
namespace {

// Of two parameters with one name, the later counts.
template <class Param>
Value::Map ByName(const std::vector<Param>& params) {
  Value::Map map;
  for (const Param& param : params) {
    // An entry without a name is left out: a=1, an unnamed 2 and a=3 give a map with only a=3.
    if (!param.name.empty()) map[param.name] = ToValue(param.value);
  }
  return map;
}

}  // namespace

STARPATH_REGISTER(ScriptHostBehaviour);

void ScriptHostBehaviour::Describe(Class<ScriptHostBehaviour>& c) {
  using Self = ScriptHostBehaviour;
  c.Field("scriptName", &Self::scriptName);
  c.Field("valueParams", &Self::valueParams).Field("objectParams", &Self::objectParams);
  c.Operation("clickButton", &Self::clickButton);
  c.Operation("AnimationEvent1", &Self::AnimationEvent1).Operation("AnimationEvent2", &Self::AnimationEvent2);
  c.Operation("AnimationEvent3", &Self::AnimationEvent3).Operation("AnimationEvent4", &Self::AnimationEvent4);
  c.Operation("AnimationEvent5", &Self::AnimationEvent5).Operation("AnimationEvent6", &Self::AnimationEvent6);
}

void ScriptHostBehaviour::OnCreate() {
  Screen::KeepAwake();
  AttachWhenReady();
}

void ScriptHostBehaviour::AttachWhenReady() {
  // The order matters: isLoad is set only once the domain is ready. It is set before OnLoaded
  // runs, so a missing class is warned of once and not in each frame.
  if (AppDomainBll::getInstance().IsReady() && !std::exchange(isLoad, true)) OnLoaded();
}

void ScriptHostBehaviour::OnLoaded() {
  Log::Info("{} OnLoaded", scriptName);
  const std::shared_ptr<ScriptObject> script = AppDomainBll::getInstance().GetAppdomain()->Create(scriptName);
  if (!script) return Log::Warning("There is no script class {}", scriptName);
  clrInstance = ScriptBehaviourAdapter::Adaptor::Attach(Object(), script);
  Log::Info("ilInstance={}", script->ToString());
  clrInstance->ParamsLoaded(ByName(valueParams), ByName(objectParams));
  Log::Info("{} OnLoaded end", scriptName);
}

void ScriptHostBehaviour::clickButton() {
  Log::Info("clickButton");
}

void ScriptHostBehaviour::Pass(ScriptEvent event, const Value::List& arguments) {
  // Until a script is attached, events are dropped.
  if (clrInstance) clrInstance->Forward(event, arguments);
}

}  // namespace starpath
