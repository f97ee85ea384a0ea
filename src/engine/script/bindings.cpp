// What scripts can do with host values. All of it is read from the registry.

#include <algorithm>

#include "engine/base/random.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/script/interpreter.h"

namespace starpath {
namespace {

// A call into the host may do a lot, such as make an object, so it weighs more than an instruction.
constexpr int kInstructionsPerHostCall = 200;

// What a box stands for: an object, a component or an asset, or with a null `self` their class.
struct Subject {
  // With a null `self` only static members can be reached, which Field, HasOperation and Invoke
  // each check for themselves.
  const ClassInfo& info;
  Reflected* self;

  // A boxed string is a class name that FindClass has already found in the registry, so the lookup
  // here is dereferenced directly. A boxed function has neither handle nor asset, and ends in the
  // error.
  static Subject Of(const Value& box) {
    if (const std::string* name = box.If<std::string>()) return {*Registry::Find(*name), nullptr};
    Reflected* self = nullptr;
    if (const Value::Handle* handle = box.If<Value::Handle>()) self = &**handle;
    if (const Value::Shared* shared = box.If<Value::Shared>()) self = shared->get();
    if (!self || !Registry::Of(*self)) throw ValueError("this value has no members");
    return {*Registry::Of(*self), self};
  }

  const FieldInfo* Field(std::string_view name) const {
    const FieldInfo* field = info.FindField(name);
    return field && (self || field->isStatic) ? field : nullptr;
  }

  // Ignores the number of arguments, which is not known until the call; Invoke then picks the
  // overload.
  bool HasOperation(std::string_view name) const {
    return std::ranges::any_of(info.operations, [&](const OperationInfo& operation) {
      return operation.name == name && (self || operation.isStatic);
    });
  }

  // So that a script can name objects and handlers as a scene file does.
  ReadContext Context() const {
    // A component gives the object it sits on, an object gives itself, and an asset or a class
    // gives null.
    const auto* component = dynamic_cast<const Component*>(self);
    return {.owner = component ? component->Object().Get() : dynamic_cast<SceneObject*>(self)};
  }
};

// Makes a Lua function of one that may throw, and that returns at most one value.
template <Value (*Work)(lua_State*, Interpreter&)>
int Entry(lua_State* lua) {
  Interpreter& interpreter = Interpreter::Of(lua);
  // Charged before the work starts, so a script that is out of budget does not reach the host's
  // function.
  interpreter.Charge(lua, kInstructionsPerHostCall);
  try {
    // An empty Value is pushed as nil, so there is one result on the stack in every case.
    interpreter.Push(lua, Work(lua, interpreter));
  } catch (const std::exception& error) {
    RaiseError(lua, error.what());
  }
  return 1;
}

// The value before ':' arrives as argument 1. Written with '.', an instance's method gets an
// ordinary argument or nothing there, which is the usual way to this error.
const Value& Receiver(lua_State* lua) {
  return BoxAt(lua, 1) ? *BoxAt(lua, 1) : throw ValueError("call a method with ':', and a class's with '.'");
}

// Drops trailing nils one at a time, as long as the operation also exists with one argument fewer.
// Example: for an operation that takes one or two, (a, nil) matches with two, but the nil is
// popped and the call is made with (a), so that the default applies.
Value Invoke(const Subject& subject, const std::string& name, Value::List arguments) {
  for (;; arguments.pop_back()) {
    const OperationInfo* operation = subject.info.FindOperation(name, arguments.size());
    const bool endsInNil = !arguments.empty() && arguments.back().IsNothing();
    // A nil at the end stands for an argument left out, where the operation allows that.
    if (endsInNil && subject.info.FindOperation(name, arguments.size() - 1)) continue;
    // An instance's operation that was reached through its class has no `self`, and falls through
    // to the error.
    if (operation && (subject.self || operation->isStatic)) return operation->Call(subject.self, arguments);
    throw ValueError(
        fmt::format("{} has no {} with {} arguments", subject.info.name, name, arguments.size()));
  }
}

// The first upvalue is the operation's name, the second the class, if it was reached through one.
Value CallOperation(lua_State* lua, Interpreter& interpreter) {
  const std::string name = lua_tostring(lua, lua_upvalueindex(1));
  // Through a class, all arguments belong to the operation, so reading starts at 1. Through an
  // instance, argument 1 is the receiver and reading starts at 2.
  if (const Value* type = BoxAt(lua, lua_upvalueindex(2))) {
    return Invoke(Subject::Of(*type), name, interpreter.ReadAll(lua, 1));
  }
  const Subject subject = Subject::Of(Receiver(lua));
  // Added methods come before those of the registry, and get the receiver as their first argument.
  if (const auto added = interpreter.addedMethods.find(name); added != interpreter.addedMethods.end()) {
    return added->second(interpreter.ReadAll(lua, 1));
  }
  return Invoke(subject, name, interpreter.ReadAll(lua, 2));
}

Value GetField(lua_State* lua, Interpreter&) {
  const Subject subject = Subject::Of(Receiver(lua));
  const std::string name = luaL_checkstring(lua, 2);
  if (const FieldInfo* field = subject.Field(name)) return field->get(subject.self);
  throw ValueError(fmt::format("{} has no member '{}'", subject.info.name, name));
}

// Index calls this outside Entry, so an exception must not leave it; it would pass through Lua's
// own frames. With false, Index goes on to GetField, which meets the same fault where Entry can
// report it.
bool NamesOperation(const Value& box, const std::string& name, const Interpreter& interpreter) try {
  return Subject::Of(box).HasOperation(name) ||
         (box.If<Value::Handle>() && interpreter.addedMethods.contains(name));
} catch (const std::exception&) {
  return false;  // GetField says what is wrong.
}

int Index(lua_State* lua) {
  const Value& box = *BoxAt(lua, 1);
  if (!NamesOperation(box, luaL_checkstring(lua, 2), Interpreter::Of(lua))) return Entry<GetField>(lua);
  // The name is already on top as the second argument of `__index`. Pushing the class box or nil
  // above it completes the two upvalues in the order in which CallOperation reads them.
  box.If<std::string>() ? lua_pushvalue(lua, 1) : lua_pushnil(lua);
  lua_pushcclosure(lua, Entry<CallOperation>, 2);
  return 1;
}

Value SetField(lua_State* lua, Interpreter& interpreter) {
  const Subject subject = Subject::Of(Receiver(lua));
  const std::string name = luaL_checkstring(lua, 2);
  const FieldInfo* field = subject.Field(name);
  // A field without a setter can be read but not assigned.
  if (!field || !field->set)
    throw ValueError(fmt::format("{} has no field '{}' to set", subject.info.name, name));
  const Value value = interpreter.Read(lua, 3);
  ReadingPartOf({}, name, [&] { field->set(subject.self, value, subject.Context()); });
  return {};
}

Value CallFunction(lua_State* lua, Interpreter& interpreter) {
  const Value::Function* function = Receiver(lua).If<Value::Function>();
  if (!function) Receiver(lua).Reject("a function");
  // For `__call` Lua puts the called box at index 1, so the arguments start at 2.
  return (*function)(interpreter.ReadAll(lua, 2));
}

// PushHandle reuses one box per object, but an asset gets a new box at each push, so assets are
// compared by the pointer inside.
int Equal(lua_State* lua) {
  const auto asset = [lua](int index) { return BoxAt(lua, index)->If<Value::Shared>(); };
  lua_pushboolean(lua, asset(1) && asset(2) && *asset(1) == *asset(2));
  return 1;
}

// Assigning an empty Value lets go of what the box held, such as a share in an asset. The block
// itself belongs to Lua, which frees it afterwards.
int Collect(lua_State* lua) {
  *static_cast<Value*>(lua_touserdata(lua, 1)) = {};
  return 0;
}

// ---- The prelude's primitives

int FindClass(lua_State* lua) {
  const char* name = luaL_checkstring(lua, 1);
  // A box with a string in it stands for a class. Nil lets the prelude's `or` chains go on to
  // their next choice.
  Registry::Find(name) ? PushBox(lua, name) : lua_pushnil(lua);
  return 1;
}

// False for nil, for anything that is not a boxed handle, and for a handle whose object is gone.
Value IsAlive(lua_State* lua, Interpreter&) {
  const Value* box = BoxAt(lua, 1);
  return box && box->If<Value::Handle>() && *box->If<Value::Handle>();
}

// A charge of 0 takes nothing from the budget but still raises the error once that is used up. The
// prelude's `pcall` relies on this, or a script could catch the error and run on.
int CheckBudget(lua_State* lua) {
  Interpreter::Of(lua).Charge(lua, 0);
  return 0;
}

Value WriteLine(lua_State* lua, Interpreter& interpreter) {
  Log::Info("{}", FromValue<std::string>(interpreter.Read(lua, 1)));
  return {};
}

Value Seed(lua_State*, Interpreter&) {
  return Random::Int(0, std::numeric_limits<int>::max());
}

}  // namespace

// The metatable is set only after the Value is constructed, so that Collect cannot meet raw
// memory.
void PushBox(lua_State* lua, Value value) {
  std::construct_at(static_cast<Value*>(lua_newuserdatauv(lua, sizeof(Value), 0)), std::move(value));
  luaL_setmetatable(lua, kBoxType);
}

// Gives null instead of raising an error when there is something else at the index, so callers can
// use it as a test.
const Value* BoxAt(lua_State* lua, int index) {
  return static_cast<const Value*>(luaL_testudata(lua, index, kBoxType));
}

void OpenBindings(lua_State* lua) {
  const luaL_Reg box[] = {{"__index", Index},
                          {"__newindex", Entry<SetField>},
                          {"__call", Entry<CallFunction>},
                          {"__eq", Equal},
                          {"__gc", Collect},
                          {}};
  luaL_newmetatable(lua, kBoxType);
  luaL_setfuncs(lua, box, 0);
  lua_pushboolean(lua, false);
  lua_setfield(lua, -2, "__metatable");  // Scripts cannot get at it.

  // The table behind PushHandle has weak values: a box that no script holds can be collected, and
  // its entry goes with it.
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  lua_setfield(lua, LUA_REGISTRYINDEX, kHandles);
  // Takes the box metatable off the stack, so that the primitives are all that is left for the
  // caller.
  lua_pop(lua, 1);

  const luaL_Reg primitives[] = {{"find_class", FindClass},     {"alive", Entry<IsAlive>},
                                 {"check_budget", CheckBudget}, {"log", Entry<WriteLine>},
                                 {"seed", Entry<Seed>},         {}};
  lua_newtable(lua);
  luaL_setfuncs(lua, primitives, 0);
}

}  // namespace starpath
