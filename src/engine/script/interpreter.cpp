/*
 * Runs a Lua state within limits on memory, instructions and nesting. The constructor, Call and
 * Help enter Lua through Protect, which runs their work in RunWork under `lua_pcall` and turns Lua
 * errors into ScriptError. The count hook and the host's functions draw on one instruction budget
 * through Charge, while Allocate keeps count of the memory. HeldValue pins Lua values in the
 * registry and refers to the interpreter weakly, so the interpreter must be owned by a shared
 * pointer before one is made.
 */
#include "engine/script/interpreter.h"

#include <lualib.h>

#include <cstdlib>

#include "engine/log/log.h"

namespace starpath {
namespace {

// A script can overrun its budget by up to this many instructions before the hook notices.
constexpr int kInstructionsPerCheck = 1000;
// Of calls from the host into scripts that call the host again.
constexpr int kDeepestNesting = 24;
// Once the set holds this many different lines, Call logs no further errors.
constexpr size_t kMostRememberedErrors = 100;

int RunWork(lua_State* lua) {
  const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
  // Removes the pointer, so that the work starts with an empty stack. What it points to lives in
  // Protect's caller until `lua_pcall` returns.
  lua_pop(lua, 1);
  try {
    work(lua);
  } catch (const std::exception& error) {
    luaL_error(lua, "%s", error.what());
  }
  return 0;
}

}  // namespace

HeldValue::HeldValue(lua_State* lua, int index)
    : owner_(Interpreter::Of(lua).weak_from_this()), address_(lua_topointer(lua, index)) {
  // `luaL_ref` pops what it stores, so it is given a duplicate and the caller's stack stays as it
  // was.
  lua_pushvalue(lua, index);
  reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

HeldValue::~HeldValue() {
  // When the interpreter is gone, its registry went with it and there is nothing to release.
  if (const auto owner = Owner()) owner->Release(reference_);
}

void HeldValue::Push(lua_State* lua) const {
  // A reference is a number that means something only in its own registry. `LUA_REFNIL` gives nil.
  lua_rawgeti(lua, LUA_REGISTRYINDEX, Owner().get() == &Interpreter::Of(lua) ? reference_ : LUA_REFNIL);
}

// `state_` is the last member, so it is destroyed first: closing it still calls Allocate, which
// needs `memoryUsed_`.
Interpreter::Interpreter() : state_(lua_newstate(Allocate, this), lua_close) {
  if (!state_) throw std::bad_alloc();
  *static_cast<Interpreter**>(lua_getextraspace(state_.get())) = this;
  // Coroutines inherit both.
  lua_sethook(
      state_.get(), [](lua_State* lua, lua_Debug*) { Of(lua).Charge(lua, kInstructionsPerCheck); },
      LUA_MASKCOUNT, kInstructionsPerCheck);

  Protect([](lua_State* lua) {
    // The libraries for files, the system, modules and debugging are not opened.
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table}, {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine}};
    for (const luaL_Reg& library : libraries) luaL_requiref(lua, library.name, library.func, /*glb=*/true);
    // The name does not begin with '@', so RaiseError passes over the prelude and blames the
    // script that called it.
    if (luaL_loadbufferx(lua, kPrelude.data(), kPrelude.size(), "=prelude", "t") != LUA_OK) lua_error(lua);
    OpenBindings(lua);
    lua_call(lua, 1, 1);
    lua_setfield(lua, LUA_REGISTRYINDEX, kHelpers);
  });
}

void* Interpreter::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  size_t& used = static_cast<Interpreter*>(self)->memoryUsed_;
  // Without a block, Lua passes a kind of object in `oldSize` and not a size, so it must not be
  // subtracted.
  const size_t others = used - (block ? oldSize : 0);
  if (newSize == 0) {
    std::free(block);
    used = others;
    return nullptr;
  }
  // Example: with a budget of 100 and 90 in use, a block growing from 30 to 50 has 60 in others,
  // and 50 exceeds the 40 left. The old block stays valid.
  if (newSize > ScriptDomain::kMemoryBudget - others) return nullptr;
  void* resized = std::realloc(block, newSize);
  if (resized) used = others + newSize;
  return resized;
}

void Interpreter::Release(int reference) {
  // Destructors come here, so it must not raise an error. Without stack space the value just stays
  // in the registry until the state closes.
  if (lua_checkstack(state_.get(), 2)) luaL_unref(state_.get(), LUA_REGISTRYINDEX, reference);
}

void Interpreter::Protect(const std::function<void(lua_State*)>& work) {
  lua_State* lua = state_.get();
  if (depth_ >= kDeepestNesting || !lua_checkstack(lua, 2)) throw ScriptError("calls are nested too deeply");
  // Only the outermost call refills the budget; otherwise a script could renew it by going through
  // the host.
  if (depth_++ == 0) instructionsLeft_ = ScriptDomain::kInstructionBudget;
  lua_pushcfunction(lua, RunWork);
  lua_pushlightuserdata(lua, const_cast<std::function<void(lua_State*)>*>(&work));
  const int status = lua_pcall(lua, 1, 0, 0);
  --depth_;
  if (status == LUA_OK) return;
  // Copied before the pop, after which Lua may free its string.
  const std::string message =
      lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "an error without a text";
  lua_pop(lua, 1);
  throw ScriptError(message);
}

std::optional<Value> Interpreter::Call(const HeldValue& function, std::span<const Value> arguments,
                                       const std::string& label) {
  // Functions that Read meets during the call take this label along, so the outer one has to come
  // back afterwards.
  const std::string outerLabel = std::exchange(label_, label);
  std::optional<Value> result;
  try {
    Protect([&](lua_State* lua) {
      function.Push(lua);
      for (const Value& argument : arguments) Push(lua, argument);
      lua_call(lua, static_cast<int>(arguments.size()), 1);
      result = Read(lua, -1);
    });
  } catch (const ScriptError& error) {
    // A fault in a method that runs every frame is told once.
    const std::string line = fmt::format("Script error in {}: {}", label, error.what());
    if (reported_.size() < kMostRememberedErrors && reported_.insert(line).second) Log::Error("{}", line);
  }
  label_ = outerLabel;
  return result;
}

// Unlike Call, this passes a ScriptError on to its caller.
Value Interpreter::Help(const char* helper, const Value::List& arguments) {
  Value result;
  Protect([&](lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, kHelpers);
    lua_getfield(lua, -1, helper);
    for (const Value& argument : arguments) Push(lua, argument);
    lua_call(lua, static_cast<int>(arguments.size()), 1);
    result = Read(lua, -1);
  });
  return result;
}

void Interpreter::Charge(lua_State* lua, int instructions) {
  // Example: with 5 left, a charge of 200 leaves -195 and raises the error. Later charges raise it
  // again without subtracting, so the count cannot run on towards overflow. Exactly 0 is not yet
  // exhausted.
  if (!IsExhausted()) instructionsLeft_ -= instructions;
  if (IsExhausted()) RaiseError(lua, "the script has run too long");
}

void RaiseError(lua_State* lua, const char* message) {
  lua_Debug frame;
  for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
    lua_getinfo(lua, "Sl", &frame);
    // Only chunks loaded under a file name begin with '@'; C functions and the prelude are
    // skipped.
    if (frame.source[0] != '@') continue;
    lua_pushfstring(lua, "%s:%d: %s", frame.short_src, frame.currentline, message);
    lua_error(lua);
  }
  lua_pushstring(lua, message);
  lua_error(lua);
}

}  // namespace starpath
