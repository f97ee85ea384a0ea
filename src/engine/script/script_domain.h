#pragma once

#include "engine/registry/value.h"

namespace starpath {

class HeldValue;
class Interpreter;

// A script cannot be loaded.
struct ScriptError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A method of a script object, bound to it. Empty when the class has none of that name.
class ScriptMethod {
 public:
  ScriptMethod() = default;
  ScriptMethod(std::shared_ptr<HeldValue> function, std::string label);

  explicit operator bool() const { return function_ != nullptr; }
  // A failure is logged with class, method and line, and gives nothing. A method that has once used up
  // its budget is not run again.
  Value operator()(std::span<const Value> arguments = {});

 private:
  std::shared_ptr<HeldValue> function_;
  std::string label_;
};

// An object of a script class. It keeps its domain alive, and passes through a Value as itself.
class ScriptObject : public Reflected {
 public:
  enum class Lookup { FromOwnClass, FromBaseClass };

  // Null when the value is none.
  static std::shared_ptr<ScriptObject> In(const Value& value);

  ScriptObject(std::shared_ptr<Interpreter> interpreter, std::shared_ptr<HeldValue> table,
               std::string className);

  const std::string& ClassName() const { return className_; }
  ScriptMethod FindMethod(const std::string& name, Lookup lookup = Lookup::FromOwnClass) const;
  void SetField(const std::string& name, const Value& value) const;
  // What its own ToString says, or else the name of its class.
  std::string ToString() const;

 private:
  friend class Interpreter;
  friend class ScriptDomain;

  std::shared_ptr<Interpreter> interpreter_;
  std::shared_ptr<HeldValue> table_;
  std::string className_;
};

// A fresh Lua state in which scripts reach nothing but what the registry describes: no files, no further
// code, no more memory than the budget, and no more instructions per call. Main thread only.
// docs/level-scripts.md describes it from the inside.
class ScriptDomain {
 public:
  static constexpr size_t kMemoryBudget = 32 * 1024 * 1024;
  static constexpr int kInstructionBudget = 5'000'000;
  // A line that begins like this names the file from which the following lines came.
  static constexpr std::string_view kFileMark = "--@file ";

  ScriptDomain();

  // Runs source text, never bytecode. Throws ScriptError.
  void Load(std::string_view source);
  // The same for code of the host's own. An error in it is put down to the script that called it.
  void LoadOwn(std::string_view source) { Run(source, "=host"); }

  // Gives every scene object and component one more method, which receives it as its first argument.
  // A class, whether the host's or a script's, arrives as its name.
  void AddMethod(const std::string& name, Value::Function method);

  // An object whose fields are all empty; null when there is no such class.
  std::shared_ptr<ScriptObject> Create(const std::string& className) const;
  bool Owns(const ScriptObject& object) const { return object.interpreter_ == interpreter_; }

  // For removing a listener again: what tells one script function from all others, and what it lives as
  // long as. Throws ValueError for anything else.
  struct FunctionIdentity {
    Ref<Referable> domain;
    std::string name;
  };
  static FunctionIdentity Identify(const Value& function);

 private:
  void Run(std::string_view text, const std::string& chunkName);

  std::shared_ptr<Interpreter> interpreter_;
};

}  // namespace starpath
