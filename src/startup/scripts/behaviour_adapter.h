#pragma once

#include <array>

#include "engine/input/pointer_events.h"
#include "engine/loop/app_events.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/script/script_domain.h"
#include "startup/scripts/script_events.h"

namespace starpath::ScriptBehaviourAdapter {

// Gives a domain the class Behaviour, and gives its objects and components AddComponent and GetComponent.
void Install(const std::shared_ptr<ScriptDomain>& domain);

// The component through which a script object takes part in the scene. It passes each event on to the
// script's method of the same name, if there is one.
class Adaptor : public Component, public PointerListener, public ContactListener, public AppListener {
 public:
  static void Describe(Class<Adaptor>& c);

  static Ref<Adaptor> Attach(const ObjectRef& object, std::shared_ptr<ScriptObject> script);

  const std::shared_ptr<ScriptObject>& Instance() const { return instance; }

  // Tells the script's base class the parameters, and then wakes the script.
  void ParamsLoaded(const Value::Map& dicValueParm, const Value::Map& dicObjectParm);
  void WakeUp();
  void Forward(ScriptEvent event, const Value::List& arguments = {});

 private:
  ScriptMethod& Method(ScriptEvent event);
  bool Handles(ScriptEvent event) { return static_cast<bool>(Method(event)); }
  void ForwardAloud(ScriptEvent event);
  void WatchFamily();
  void WatchVisibility();

  int StartScript(const Value& enumerator);
  void StopScript(int routine);

  void OnStart() override { ForwardAloud(ScriptEvent::OnStart); }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override { Forward(ScriptEvent::OnDestroy); }

  bool Wants(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  void Touch(ScriptEvent event, const Contact& contact) { Forward(event, {ToValue(contact.other)}); }
  void Collide(ScriptEvent event, const Contact& contact) { Forward(event, {ToValue(contact)}); }
  void OnTriggerBegin(const Contact& contact) override { Touch(ScriptEvent::OnTriggerBegin, contact); }
  void OnTriggerStay(const Contact& contact) override { Touch(ScriptEvent::OnTriggerStay, contact); }
  void OnTriggerEnd(const Contact& contact) override { Touch(ScriptEvent::OnTriggerEnd, contact); }
  void OnCollisionBegin(const Contact& contact) override { Collide(ScriptEvent::OnCollisionBegin, contact); }
  void OnCollisionStay(const Contact& contact) override { Collide(ScriptEvent::OnCollisionStay, contact); }
  void OnCollisionEnd(const Contact& contact) override { Collide(ScriptEvent::OnCollisionEnd, contact); }

  void OnAppFocus(bool hasFocus) override { Forward(ScriptEvent::OnAppFocus, {hasFocus}); }
  void OnAppPause(bool isPaused) override { Forward(ScriptEvent::OnAppPause, {isPaused}); }
  void OnAppQuit() override { Forward(ScriptEvent::OnAppQuit); }

  std::shared_ptr<ScriptObject> instance;
  // Each is looked up once, at its first use.
  std::array<std::optional<ScriptMethod>, kScriptEventNames.size()> methods_;
  std::map<int, RoutineHandle> scriptRoutines_;
  int lastRoutine_ = 0;

  bool takesPresses_ = false;
  bool pressed_ = false;
  bool hovered_ = false;
  bool visible_ = false;
  ObjectRef lastParent_;
  int lastChildCount_ = 0;
};

}  // namespace starpath::ScriptBehaviourAdapter
