/*
 * Connects script objects with the scene in both directions. Install gives a domain the Lua class
 * Behaviour and the calls AddComponent and GetComponent, and an Adaptor is the component that
 * carries one script object. Frame, pointer, contact and app events reach the script through
 * Forward, which finds the method by the event's name. The other way round, Behaviour's methods
 * call the host through fields that Attach fills, so Attach has to come before WakeUp, which sends
 * OnCreate.
 */
#include "startup/scripts/behaviour_adapter.h"

#include "engine/log/log.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "startup/scripts/routine_adapter.h"
#include "startup/scripts/script_host.h"

namespace starpath::ScriptBehaviourAdapter {
namespace {

using enum ScriptEvent;

// These methods need self.component and self.object, which Adaptor::Attach sets. Start wraps a
// function and its arguments with steps, but hands on an enumerator as it is. A string given to
// After or Every becomes a function that sends that name to the scene object: After(2,
// "InvokeMethod1") sends InvokeMethod1 with a delay of 2 seconds.
constexpr std::string_view kBehaviourClass = R"lua(
local Behaviour = class "Behaviour"

-- Takes a function and its arguments, or an enumerator.
function Behaviour:Start(body, ...)
  return self.component:StartScript(type(body) == "function" and steps(body, ...) or body)
end
function Behaviour:Stop(routine) self.component:StopScript(routine) end
function Behaviour:StopAllRoutines() self.component:StopAllRoutines() end

-- Both take a function, or the name of one of the InvokeMethods.
local function callable(self, call)
  return type(call) == "string" and function() self.object:Send(call) end or call
end
function Behaviour:After(seconds, call) self.component:After(seconds, callable(self, call)) end
function Behaviour:Every(period, first, call) self.component:Every(period, first, callable(self, call)) end
function Behaviour:CancelCalls() self.component:CancelCalls() end

function Behaviour:GetComponent(class) return self.component:GetComponent(class) end
)lua";

Value AsValue(const std::shared_ptr<ScriptObject>& script) {
  return Value(Value::Shared(script));
}

// The arguments of AddComponent and GetComponent.
struct ComponentCall {
  // The first argument is the object or component on which the script made the call, the second is
  // the name of the class.
  explicit ComponentCall(std::span<const Value> arguments) {
    if (arguments.size() != 2) throw ValueError("a class is expected");
    object = ResolveObject(arguments[0], {});
    onComponent = arguments[0].If<Value::Handle>()->Get() != object.Get();
    className = FromValue<std::string>(arguments[1]);
    // Null if no host class has this name, which is then taken for the name of a script class.
    hostClass = Registry::Find(className);
  }

  ObjectRef object;
  // True if the call was made on a component and not on the scene object itself. GetComponent then
  // also accepts scripts of other domains.
  bool onComponent;
  std::string className;
  const ClassInfo* hostClass;
};

// A host class goes before a script class of the same name. A script gets OnCreate here, before
// the caller has it in hand, and without a ParamsLoaded, since no scene parameters exist for it.
Value AddComponent(const ScriptDomain& domain, const ComponentCall& call) {
  if (auto component = call.hostClass ? CreateComponent(*call.hostClass) : nullptr) {
    return ToValue(call.object->Attach(std::move(component)));
  }
  const std::shared_ptr<ScriptObject> script = domain.Create(call.className);
  if (!script) throw ValueError(call.className + " is no component");
  Adaptor::Attach(call.object, script)->WakeUp();
  return AsValue(script);
}

// Returns the first match in the order of OwnedComponents, or an empty value. A host component
// matches by its class or a base class of it, but a script only by the exact name of its own
// class.
Value GetComponent(const ScriptDomain& domain, const ComponentCall& call) {
  for (const auto& component : call.object->OwnedComponents()) {
    const ClassInfo* info = Registry::Of(*component);
    if (call.hostClass && info && info->IsA(*call.hostClass)) return ToValue(Ref(component.get()));
    const auto* adaptor = dynamic_cast<const Adaptor*>(component.get());
    const ScriptObject* script = adaptor ? adaptor->Instance().get() : nullptr;
    if (script && script->ClassName() == call.className && (call.onComponent || domain.Owns(*script))) {
      return AsValue(adaptor->Instance());
    }
  }
  return {};
}

template <ScriptEvent Event, class... Args>
void DescribeForward(Class<Adaptor>& c) {
  // The event is a template argument, so the lambda captures nothing and the plus can turn it into
  // a plain function pointer.
  c.Operation(
      NameOf(Event), +[](Adaptor& self, Args... args) { self.Forward(Event, {args...}); });
}

// An animation event reaches a script through its host component where it has one, and directly otherwise.
template <ScriptEvent Event, class... Args>
void DescribeAnimationEvent(Class<Adaptor>& c) {
  c.Operation(
      NameOf(Event), +[](Adaptor& self, Args... args) {
        // The host component has operations of the same names and passes them to this adaptor
        // itself. Without this check the script could get one event twice.
        if (!self.Object()->Get<ScriptHostBehaviour>()) self.Forward(Event, {args...});
      });
}

}  // namespace

void Install(const std::shared_ptr<ScriptDomain>& domain) {
  const auto redirect = [&](const char* name, Value (*handler)(const ScriptDomain&, const ComponentCall&)) {
    // The domain keeps this handler, so a shared pointer to the domain in it would be a cycle that
    // never frees the domain. Once the domain is gone, a call gives an empty value.
    domain->AddMethod(name, [handler, held = std::weak_ptr(domain)](std::span<const Value> arguments) {
      const auto current = held.lock();
      return current ? handler(*current, ComponentCall(arguments)) : Value();
    });
  };
  redirect("AddComponent", AddComponent);
  redirect("GetComponent", GetComponent);
  domain->LoadOwn(kBehaviourClass);
}

[[maybe_unused]] static const bool kRegistered = Register<Adaptor>("ScriptAdaptor");

void Adaptor::Describe(Class<Adaptor>& c) {
  DescribeAnimationEvent<AnimationEvent1>(c);
  DescribeAnimationEvent<AnimationEvent2>(c);
  DescribeAnimationEvent<AnimationEvent3>(c);
  DescribeAnimationEvent<AnimationEvent4, std::string>(c);
  DescribeAnimationEvent<AnimationEvent5, std::string>(c);
  DescribeAnimationEvent<AnimationEvent6, std::string>(c);
  DescribeForward<InvokeMethod1>(c);
  DescribeForward<InvokeMethod2>(c);
  DescribeForward<InvokeMethod3>(c);
  DescribeForward<OnTweenComplete, std::string>(c);
  DescribeForward<OnTweenUpdate, float>(c);

  c.Operation("StartScript", &Adaptor::StartScript).Operation("StopScript", &Adaptor::StopScript);
  c.Operation("StopAllRoutines", &Adaptor::StopAllRoutines).Operation("CancelCalls", &Adaptor::CancelCalls);
  c.Operation(
      "After", +[](Adaptor& self, float seconds, std::function<void()> call) { self.After(seconds, call); });
  c.Operation(
      "Every", +[](Adaptor& self, float period, float first, std::function<void()> call) {
        self.Every(period, first, call);
      });
}

// The parent and the number of children are noted here, so that the first OnLateFrame reports only
// what has changed since. The instance has to be set before the first call of Handles, because
// Method also remembers a failed lookup.
Ref<Adaptor> Adaptor::Attach(const ObjectRef& object, std::shared_ptr<ScriptObject> script) {
  const Ref<Adaptor> adaptor = object->Add<Adaptor>();
  script->SetField("component", ToValue(adaptor));
  script->SetField("object", ToValue(object));
  adaptor->instance = std::move(script);
  adaptor->lastParent_ = object->Parent();
  adaptor->lastChildCount_ = object->ChildCount();
  // One of these methods is enough to take presses. A script with only OnPointerDrag needs them
  // too, because OnFrame raises the drag from pressed_, which a Down event sets.
  for (const ScriptEvent event : {OnPointerDown, OnPointerDrag, OnPointerUp, OnPointerClick}) {
    adaptor->takesPresses_ |= adaptor->Handles(event);
  }
  return adaptor;
}

ScriptMethod& Adaptor::Method(ScriptEvent event) {
  using enum ScriptObject::Lookup;
  // An empty optional means not looked up yet, while an empty ScriptMethod inside it means looked
  // up and not found. So a missing method is searched for once and not in each frame.
  std::optional<ScriptMethod>& method = methods_[static_cast<size_t>(event)];
  if (!method) {
    const auto lookup = event == ScriptEvent::ParamsLoaded ? FromBaseClass : FromOwnClass;
    method = instance ? instance->FindMethod(NameOf(event), lookup) : ScriptMethod();
  }
  return *method;
}

void Adaptor::Forward(ScriptEvent event, const Value::List& arguments) {
  if (ScriptMethod& method = Method(event)) method(arguments);
}

// Serves OnCreate and OnStart, so that the log shows when a script lacks one of them. Frequent
// events use Forward, which is silent about a missing method.
void Adaptor::ForwardAloud(ScriptEvent event) {
  if (!instance) return;
  Log::Info("{}.{}{}", instance->ClassName(), NameOf(event), Handles(event) ? "" : " is missing");
  Forward(event);
}

void Adaptor::ParamsLoaded(const Value::Map& dicValueParm, const Value::Map& dicObjectParm) {
  // The parameters go first, so that the script can already use them in OnCreate.
  Forward(ScriptEvent::ParamsLoaded, {dicValueParm, dicObjectParm});
  WakeUp();
}

void Adaptor::WakeUp() {
  ForwardAloud(ScriptEvent::OnCreate);
}

int Adaptor::StartScript(const Value& enumerator) {
  std::shared_ptr<ScriptObject> script = ScriptObject::In(enumerator);
  if (!script) enumerator.Reject("a function or an enumerator");
  // Ended routines stay in the map until the next start sweeps them out, so it does not grow with
  // each routine ever run.
  std::erase_if(scriptRoutines_, [](const auto& entry) { return !entry.second.IsRunning(); });
  // Numbers start at 1 and are not reused. If routine 1 has ended, the next start returns 2, and a
  // late StopScript(1) cannot stop the newer one.
  const int number = ++lastRoutine_;
  scriptRoutines_.emplace(number,
                          Start(ScriptRoutineAdapter::Run(ScriptRoutineAdapter::Adaptor(std::move(script)))));
  return number;
}

void Adaptor::StopScript(int routine) {
  // A number that is unknown or already swept out is ignored.
  if (const auto entry = scriptRoutines_.extract(routine)) entry.mapped().Stop();
}

void Adaptor::OnFrame() {
  Forward(OnPhysicsStep);  // Physics steps once in each frame.
  if (hovered_) Forward(OnPointerOver);
  // A held pointer raises OnPointerDrag in each frame, even if it does not move.
  if (pressed_) Forward(OnPointerDrag);
  Forward(ScriptEvent::OnFrame);
}

void Adaptor::OnLateFrame() {
  Forward(ScriptEvent::OnLateFrame);
  WatchFamily();
  // The visibility test draws the object, so it is made only for scripts that have a method for
  // its result.
  if (Handles(OnVisible) || Handles(OnInvisible)) WatchVisibility();
}

void Adaptor::OnDisable() {
  // The matching Up or Exit may not come while the component is disabled, so both flags are
  // cleared, or drag and hover would go on once it is enabled again. A visible script gets
  // OnInvisible before OnDisable.
  pressed_ = hovered_ = false;
  if (std::exchange(visible_, false)) Forward(OnInvisible);
  Forward(ScriptEvent::OnDisable);
}

void Adaptor::WatchFamily() {
  const int children = Object()->ChildCount();
  // Compares two late frames and not single changes: going from 2 children to 5 within one frame
  // raises OnChildrenChanged once.
  if (std::exchange(lastChildCount_, children) != children) Forward(OnChildrenChanged);
  if (std::exchange(lastParent_, Object()->Parent()) != Object()->Parent()) Forward(OnParentChanged);
}

// Draws the object's drawables into a painter of its own that is never shown. The object counts as
// visible if at least one batch comes out, and the script hears only of a change.
void Adaptor::WatchVisibility() {
  Painter painter;
  painter.Begin(Screen::Size());
  painter.SetTransform(LocalToScreen(*Object()));
  Object()->Tell<Drawable>([&](Drawable& drawable) { drawable.Draw(painter); });
  const bool visible = !painter.Batches().empty();
  if (std::exchange(visible_, visible) != visible) Forward(visible ? OnVisible : OnInvisible);
}

// Enter and Exit are wanted even by a script without methods for them, because they keep hovered_
// right for OnPointerOver.
bool Adaptor::Wants(PointerEventType type) const {
  using enum PointerEventType;
  // Taking a press keeps it from what is above, so only a script that has a use for it does.
  return type == Enter || type == Exit || (takesPresses_ && (type == Down || type == Up || type == Click));
}

void Adaptor::OnPointer(const PointerEvent& event) {
  using enum PointerEventType;
  // Down and Up alone change pressed_, and Enter and Exit alone change hovered_; a Click leaves
  // both as they are.
  if (event.type == Down || event.type == Up) pressed_ = event.type == Down;
  if (event.type == Enter || event.type == Exit) hovered_ = event.type == Enter;
  static const std::map<PointerEventType, ScriptEvent> events = {{Down, OnPointerDown},
                                                                 {Up, OnPointerUp},
                                                                 {Click, OnPointerClick},
                                                                 {Enter, OnPointerEnter},
                                                                 {Exit, OnPointerExit}};
  // at throws for a type outside the table, so a type that Wants newly accepts needs an entry here
  // as well.
  Forward(events.at(event.type));
}

}  // namespace starpath::ScriptBehaviourAdapter
