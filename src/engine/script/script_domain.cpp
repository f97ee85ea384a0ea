/*
 * Connects host code to objects and functions that live in a Lua interpreter. A domain holds the
 * interpreter, runs source text in it and creates objects by class name. Objects ask the
 * interpreter's helpers to bind a method or set a field, and a bound method then calls straight
 * into the interpreter. Objects share ownership of the interpreter, while a method reaches it
 * through its function's owner.
 */
#include "engine/script/script_domain.h"

#include <fmt/core.h>

#include "engine/script/interpreter.h"

namespace starpath {
namespace {

const ScriptFunction* ScriptFunctionIn(const Value& value) {
  // Yields null for a function of the host's own too, since target() matches the stored type
  // exactly. The pointer leads into `value` and is good only as long as that lives.
  const Value::Function* function = value.If<Value::Function>();
  return function ? function->target<ScriptFunction>() : nullptr;
}

// Another handle of the same object, to pass to the prelude.
Value Alias(const std::shared_ptr<Interpreter>& interpreter, const std::shared_ptr<HeldValue>& table) {
  return Value(Value::Shared(std::make_shared<ScriptObject>(interpreter, table, "")));
}

}  // namespace

ScriptMethod::ScriptMethod(std::shared_ptr<HeldValue> function, std::string label)
    : function_(std::move(function)), label_(std::move(label)) {}

Value ScriptMethod::operator()(std::span<const Value> arguments) {
  // The local copies keep function and interpreter alive through the call, even if a nested call
  // of this method clears function_ meanwhile.
  const std::shared_ptr<HeldValue> function = function_;
  const std::shared_ptr<Interpreter> interpreter = function ? function->Owner() : nullptr;
  if (!interpreter) return {};
  const std::optional<Value> result = interpreter->Call(*function, arguments, label_);
  // Only an exhausted budget disables the method; after any other failure it can be called again.
  if (!result && interpreter->IsExhausted()) function_.reset();
  return result.value_or(Value());
}

std::shared_ptr<ScriptObject> ScriptObject::In(const Value& value) {
  const Value::Shared* shared = value.If<Value::Shared>();
  return shared ? std::dynamic_pointer_cast<ScriptObject>(*shared) : nullptr;
}

ScriptObject::ScriptObject(std::shared_ptr<Interpreter> interpreter, std::shared_ptr<HeldValue> table,
                           std::string className)
    : interpreter_(std::move(interpreter)), table_(std::move(table)), className_(std::move(className)) {}

ScriptMethod ScriptObject::FindMethod(const std::string& name, Lookup lookup) const {
  const Value bound =
      interpreter_->Help("bind", {Alias(interpreter_, table_), name, lookup == Lookup::FromBaseClass});
  const ScriptFunction* found = ScriptFunctionIn(bound);
  if (!found) return {};
  // A routine is known by the method that started it.
  return {found->function, className_ == "Steps" ? found->label : className_ + "." + name};
}

void ScriptObject::SetField(const std::string& name, const Value& value) const {
  interpreter_->Help("set", {Alias(interpreter_, table_), name, value});
}

std::string ScriptObject::ToString() const {
  // No check for a missing method is needed: an empty ScriptMethod returns an empty Value, which
  // leads to the class name, as does a result that is not a string.
  const Value text = FindMethod("ToString")();
  return text.If<std::string>() ? *text.If<std::string>() : className_;
}

ScriptDomain::ScriptDomain() : interpreter_(std::make_shared<Interpreter>()) {}

void ScriptDomain::Load(std::string_view source) {
  // The leading line break makes a mark count only at the start of a line. From "--@file
  // a\nx=1\n--@file b\ny=2" the loop runs "x=1" as "@a", drops four characters and starts again at
  // the second mark.
  const std::string mark = "\n" + std::string(kFileMark);
  while (!source.empty()) {
    std::string name = "@script";
    if (source.starts_with(kFileMark)) {
      const std::string_view line = source.substr(0, source.find('\n'));
      name = fmt::format("@{}", line.substr(kFileMark.size()));
      source.remove_prefix(std::min(line.size() + 1, source.size()));
    }
    const std::string_view text = source.substr(0, source.find(mark));
    source.remove_prefix(std::min(text.size() + 1, source.size()));
    Run(text, name);
  }
}

void ScriptDomain::Run(std::string_view text, const std::string& chunkName) {
  interpreter_->Protect([&](lua_State* lua) {
    // The mode "t" refuses bytecode. A failed load leaves its message on the stack for lua_error
    // to raise, which needs the protected call around it.
    if (luaL_loadbufferx(lua, text.data(), text.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(lua);
    lua_call(lua, 0, 0);
  });
}

void ScriptDomain::AddMethod(const std::string& name, Value::Function method) {
  interpreter_->addedMethods[name] = std::move(method);
}

std::shared_ptr<ScriptObject> ScriptDomain::Create(const std::string& className) const {
  return ScriptObject::In(interpreter_->Help("create", {className}));
}

ScriptDomain::FunctionIdentity ScriptDomain::Identify(const Value& function) {
  const ScriptFunction* script = ScriptFunctionIn(function);
  if (!script) function.Reject("a function");
  // The owner is part of the identity because an address tells functions apart only within one
  // interpreter.
  return {script->function->Owner().get(), fmt::format("{}", script->function->Address())};
}

}  // namespace starpath
