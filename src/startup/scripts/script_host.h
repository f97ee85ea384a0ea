#pragma once

#include "net/records/scene_records.h"
#include "startup/scripts/behaviour_adapter.h"

namespace starpath {

// Attaches an object of a script class to its scene object, as soon as the module's scripts are loaded,
// and hands it the parameters that the scene has set.
class ScriptHostBehaviour : public Component {
 public:
  static void Describe(Class<ScriptHostBehaviour>& c);

  std::string scriptName;
  std::vector<ValueParam> valueParams;
  std::vector<ObjectParam> objectParams;

  void OnLoaded();
  void clickButton();

  // For the events of animators.
  void AnimationEvent1() { Pass(ScriptEvent::AnimationEvent1); }
  void AnimationEvent2() { Pass(ScriptEvent::AnimationEvent2); }
  void AnimationEvent3() { Pass(ScriptEvent::AnimationEvent3); }
  void AnimationEvent4(const std::string& param) { Pass(ScriptEvent::AnimationEvent4, {param}); }
  void AnimationEvent5(const std::string& param) { Pass(ScriptEvent::AnimationEvent5, {param}); }
  void AnimationEvent6(const std::string& param) { Pass(ScriptEvent::AnimationEvent6, {param}); }

 private:
  void OnCreate() override;
  void OnFrame() override { AttachWhenReady(); }
  void AttachWhenReady();
  void Pass(ScriptEvent event, const Value::List& arguments = {});

  Ref<ScriptBehaviourAdapter::Adaptor> clrInstance;
  bool isLoad = false;
};

}  // namespace starpath
