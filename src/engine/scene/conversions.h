#pragma once

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace starpath {

// The object that a value stands for: a handle of the object or of one of its components, or a name or
// path. That is looked for below the context's owner first, then below its parent, and so on; "." is the
// owner itself. Nothing gives none; anything else that leads nowhere is a ValueError.
ObjectRef ResolveObject(const Value& value, const ReadContext& context);

template <class T>
struct Convert<Ref<T>> {
  static Ref<T> From(const Value& value, const ReadContext& context) {
    if (const Value::Handle* handle = value.If<Value::Handle>()) {
      if (T* same = dynamic_cast<T*>(handle->Get())) return same;
    }
    const ObjectRef object = ResolveObject(value, context);
    if (!object) return {};
    if constexpr (std::derived_from<SceneObject, T>) {
      return object;
    } else {
      if (const Ref<T> component = object->Get<T>()) return component;
      throw ValueError("'" + object->name + "' lacks the component that is needed here");
    }
  }
  static Value To(const Ref<T>& ref) { return ref ? Value(Value::Handle(ref)) : Value(); }
};

// A callback as a document writes it: {call = "Handler", argument = ..., target = ...}. Without a target
// it goes to the nearest object, from the owner upwards, that has the handler. Without an argument it
// passes on those of the callback.
struct NamedCall {
  static NamedCall From(const Value& value, const ReadContext& context, size_t callbackArguments);
  Value ToValue() const;

  template <class... Args>
  void operator()(const Args&... args) const {
    const Value::List arguments =
        argument.IsNothing() ? Value::List{starpath::ToValue(args)...} : Value::List{argument};
    if (target) target->Send(operation, std::span(arguments));
  }

  ObjectRef target;
  std::string operation;
  Value argument;
};

template <class R, class... Args>
struct Convert<std::function<R(Args...)>> {
  using Callback = std::function<R(Args...)>;

  static Callback From(const Value& value, const ReadContext& context) {
    if (value.IsNothing()) return {};
    if (const Value::Function* function = value.If<Value::Function>()) {
      return [function = *function](Args... args) -> R {
        const Value result = function(Value::List{ToValue(args)...});
        if constexpr (!std::is_void_v<R>) return result.IsNothing() ? R{} : FromValue<R>(result);
      };
    }
    if constexpr (std::is_void_v<R>) return NamedCall::From(value, context, sizeof...(Args));
    value.Reject("a function");
  }

  static Value To(const Callback& callback) {
    if (!callback) return {};
    if (const NamedCall* named = callback.template target<NamedCall>()) return named->ToValue();
    return Value(Value::Function([callback](std::span<const Value> values) {
      if (values.size() != sizeof...(Args)) throw ValueError("wrong number of arguments");
      return ApplyToValues<Args...>(callback, values);
    }));
  }
};

// One callback, or a list of them.
template <class... Args>
struct Convert<Signal<Args...>> {
  using Listener = typename Signal<Args...>::Listener;

  static Signal<Args...> From(const Value& value, const ReadContext& context) {
    Signal<Args...> signal;
    for (const Value& one : value.If<Value::List>() ? value.AsList() : Value::List{value}) {
      if (!one.IsNothing()) signal.Add(FromValue<Listener>(one, context));
    }
    return signal;
  }
  static Value To(const Signal<Args...>& signal) { return ToValue(signal.Listeners()); }
};

}  // namespace starpath
