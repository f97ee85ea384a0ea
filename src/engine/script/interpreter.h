#pragma once

#include <lauxlib.h>

#include <optional>
#include <set>
#include <utility>

#include "engine/script/script_domain.h"

// The inside of a ScriptDomain. For this folder's own use.

namespace starpath {

// A Lua table or function that the host holds on to. It does not keep the interpreter alive.
class HeldValue {
 public:
  HeldValue(lua_State* lua, int index);
  HeldValue(const HeldValue&) = delete;
  ~HeldValue();

  std::shared_ptr<Interpreter> Owner() const { return owner_.lock(); }
  const void* Address() const { return address_; }
  // Pushes nil onto the stack of another interpreter.
  void Push(lua_State* lua) const;

 private:
  std::weak_ptr<Interpreter> owner_;
  const void* address_;
  int reference_;
};

// What a Value::Function holds when it came from a script.
struct ScriptFunction {
  std::shared_ptr<HeldValue> function;
  std::string label;

  Value operator()(std::span<const Value> arguments) const {
    return ScriptMethod(function, label)(arguments);
  }
};

class Interpreter : public Referable, public std::enable_shared_from_this<Interpreter> {
 public:
  static Interpreter& Of(lua_State* lua) { return **static_cast<Interpreter**>(lua_getextraspace(lua)); }

  Interpreter();

  // The only way in. `work` may raise Lua errors; they come out as ScriptError. The outermost call starts
  // a new budget of instructions.
  void Protect(const std::function<void(lua_State*)>& work);
  // Calls a script's function under a label that says, for the log, whose it is. Nothing when it fails.
  std::optional<Value> Call(const HeldValue& function, std::span<const Value> arguments,
                            const std::string& label);
  // Calls one of the helpers that the prelude returned.
  Value Help(const char* helper, const Value::List& arguments);

  // Counts work against the budget, and raises a Lua error when that is used up.
  void Charge(lua_State* lua, int instructions);
  bool IsExhausted() const { return instructionsLeft_ < 0; }

  void Release(int reference);
  void Push(lua_State* lua, const Value& value);
  Value Read(lua_State* lua, int index, int depth = 0);
  Value::List ReadAll(lua_State* lua, int first);

  std::map<std::string, Value::Function, std::less<>> addedMethods;

 private:
  static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
  Value ReadTable(lua_State* lua, int index, int depth);

  size_t memoryUsed_ = 0;
  int instructionsLeft_ = 0;
  int depth_ = 0;
  std::string label_ = "the module's top level";
  std::set<std::string> reported_;
  std::unique_ptr<lua_State, void (*)(lua_State*)> state_;
};

// The keys of what is kept in Lua's registry.
inline constexpr auto kHelpers = "starpath.helpers";
inline constexpr auto kHandles = "starpath.handles";
inline constexpr auto kBoxType = "starpath.box";

// With the file and line of the nearest script in front.
void RaiseError(lua_State* lua, const char* message);

// A host value inside Lua: a handle, an asset, a function, or the name of a class.
void PushBox(lua_State* lua, Value value);
const Value* BoxAt(lua_State* lua, int index);
// Sets up boxes, and pushes the table of the primitives that the prelude is given.
void OpenBindings(lua_State* lua);

extern const std::string_view kPrelude;

}  // namespace starpath
