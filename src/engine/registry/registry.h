#pragma once

#include <typeindex>

#include "engine/registry/convert.h"

namespace starpath {

// In both, `self` is null for a static member.
struct FieldInfo {
  std::string name;
  std::function<Value(Reflected* self)> get;
  std::function<void(Reflected* self, const Value&, const ReadContext&)> set;  // Empty when read-only.
  bool isStatic = false;
  bool isCopied = true;  // False for what is derived from other fields.
};

struct OperationInfo {
  std::string name;
  std::function<Value(Reflected* self, std::span<const Value>)> invoke;  // Wants every argument.
  size_t parameters = 0;
  Value::List defaults;  // Of the last parameters; each also stands in for an argument that is nothing.
  bool isStatic = false;

  bool Takes(size_t arguments) const {
    return arguments <= parameters && arguments + defaults.size() >= parameters;
  }
  // Throws ValueError for arguments that do not fit.
  Value Call(Reflected* self, std::span<const Value> arguments) const;
};

// All that documents, calls by name and scripts know of a class. It includes what the class inherits.
struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Reflected>()> create;  // Empty for a class that cannot be made by name.
  std::vector<const ClassInfo*> bases;                 // Nearest last.
  std::vector<FieldInfo> fields;                       // In the order described, those of the base first.
  std::vector<OperationInfo> operations;

  bool IsA(const ClassInfo& other) const;
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation, size_t arguments) const;

  // Sets the fields that `description` names, in the order in which they were described. Keys in
  // `otherKeys` are the caller's business; any other unknown key is a ValueError.
  void Fill(Reflected& self, const Value& description, const ReadContext& context,
            std::initializer_list<std::string_view> otherKeys) const;
};

namespace Registry {

// Both return null for a class that is not registered.
const ClassInfo* Find(std::string_view name);
const ClassInfo* Of(const Reflected& thing);

void Add(ClassInfo& info, std::string name, std::type_index type);

}  // namespace Registry

// What a class's `static void Describe(Class<T>& c)` is given to describe itself with.
template <class T>
class Class {
 public:
  static ClassInfo& Info() {
    static ClassInfo info = [] {
      Class description;
      if constexpr (requires { T::Describe(description); }) T::Describe(description);
      return std::move(description.info_);
    }();
    return info;
  }

  // Comes first in a description. Component itself need not be named.
  template <class Base>
    requires std::derived_from<T, Base>
  Class& Extends() {
    info_ = Class<Base>::Info();
    info_.create = nullptr;
    info_.bases.push_back(&Class<Base>::Info());
    return *this;
  }

  template <class F, class Owner>
  Class& Field(std::string name, F Owner::*member) {
    return Access(
        std::move(name), [member](Reflected* self) -> const F& { return Self(self).*member; },
        [member](Reflected* self, F value) { Self(self).*member = std::move(value); });
  }

  template <class F>
  Class& Field(std::string name, F* variable) {
    Access(
        std::move(name), [variable](Reflected*) -> const F& { return *variable; },
        [variable](Reflected*, F value) { *variable = std::move(value); });
    info_.fields.back().isStatic = true;
    return *this;
  }

  // A field behind a getter and, unless it is read-only, a setter. Both are members of T, or both static.
  template <class Getter, class Setter = std::nullptr_t>
  Class& Property(std::string name, Getter getter, Setter setter = nullptr) {
    constexpr bool kStatic = std::invocable<Getter>;
    const auto bind = [](auto function) {
      return [function](Reflected* self, auto... value) {
        if constexpr (kStatic) {
          return function(std::move(value)...);
        } else {
          return std::invoke(function, Self(self), std::move(value)...);
        }
      };
    };
    if constexpr (std::is_null_pointer_v<Setter>) {
      Access(std::move(name), bind(getter), nullptr);
    } else {
      Access(std::move(name), bind(getter), bind(setter));
    }
    info_.fields.back().isStatic = kStatic;
    return *this;
  }

  // Says that the property just described is another view of other fields, so that copies leave it out.
  Class& Derived() {
    info_.fields.back().isCopied = false;
    return *this;
  }

  // Has the baker run `check`, which throws ValueError, once the field just described is set.
  Class& Checked(void (T::*check)() const) {
    auto& set = info_.fields.back().set;
    set = [set, check](Reflected* self, const Value& value, const ReadContext& context) {
      set(self, value, context);
      if (context.strict) (Self(self).*check)();
    };
    return *this;
  }

  // One name may stand for several operations with different numbers of parameters.
  template <class R, class Owner, class... Args>
  Class& Operation(std::string name, R (Owner::*method)(Args...), Value::List defaults = {}) {
    return Method<Args...>(std::move(name), method, std::move(defaults));
  }

  template <class R, class Owner, class... Args>
  Class& Operation(std::string name, R (Owner::*method)(Args...) const, Value::List defaults = {}) {
    return Method<Args...>(std::move(name), method, std::move(defaults));
  }

  // For what no member function expresses: `+[](T& self, ...) { ... }`.
  template <class R, class... Args>
  Class& Operation(std::string name, R (*function)(T&, Args...), Value::List defaults = {}) {
    return Method<Args...>(std::move(name), function, std::move(defaults));
  }

  template <class R, class... Args>
  Class& Operation(std::string name, R (*function)(Args...), Value::List defaults = {}) {
    const auto invoke = [function](Reflected*, std::span<const Value> values) {
      return ApplyToValues<Args...>(function, values);
    };
    info_.operations.push_back({std::move(name), invoke, sizeof...(Args), std::move(defaults), true});
    return *this;
  }

 private:
  Class() {
    if constexpr (requires { typename T::DescribedBase; }) {
      if constexpr (!std::same_as<T, typename T::DescribedBase>) Extends<typename T::DescribedBase>();
    }
  }

  template <class U = T>
  static U& Self(Reflected* self) {
    return static_cast<U&>(*self);
  }

  template <class Get, class Set>
  Class& Access(std::string name, Get get, Set set) {
    FieldInfo& field = info_.fields.emplace_back();
    field.name = std::move(name);
    field.get = [get](Reflected* self) { return ToValue(get(self)); };
    if constexpr (!std::is_null_pointer_v<Set>) {
      field.set = [set](Reflected* self, const Value& value, const ReadContext& context) {
        set(self, FromValue<std::decay_t<std::invoke_result_t<Get, Reflected*>>>(value, context));
      };
    }
    return *this;
  }

  template <class... Args, class Function>
  Class& Method(std::string name, Function function, Value::List defaults) {
    const auto invoke = [function](Reflected* self, std::span<const Value> values) {
      return ApplyToValues<Args...>(std::bind_front(function, std::ref(Self(self))), values);
    };
    info_.operations.push_back({std::move(name), invoke, sizeof...(Args), std::move(defaults), false});
    return *this;
  }

  ClassInfo info_;
};

template <class T>
bool Register(std::string name) {
  ClassInfo& info = Class<T>::Info();
  if constexpr (std::derived_from<T, Referable> && std::default_initializable<T>) {
    info.create = [] { return std::make_unique<T>(); };
  }
  Registry::Add(info, std::move(name), typeid(T));
  return true;
}

// Makes a class known under its own name. Goes into the class's .cpp file.
#define STARPATH_REGISTER(T) [[maybe_unused]] static const bool kRegistered##T = ::starpath::Register<T>(#T)

}  // namespace starpath
