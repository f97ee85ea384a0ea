#pragma once

#include <optional>
#include <utility>

#include "engine/registry/value.h"

namespace starpath {

class SceneObject;

// What a value is read in: it gives meaning to names that stand for objects, handlers and assets.
struct ReadContext {
  SceneObject* owner = nullptr;  // The object whose component is being read.
  bool strict = false;           // A missing asset is a ValueError rather than a line in the log.
};

// Carries a C++ type into and out of a Value:
//   static T From(const Value&, const ReadContext&);   which throws ValueError
//   static Value To(const T&);
// Handles, callbacks and signals are in scene/conversions.h, assets in assets/assets.h.
template <class T>
struct Convert;

template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
  return Convert<T>::From(value, context);
}

template <class T>
Value ToValue(const T& thing) {
  return Convert<T>::To(thing);
}

inline Value ToValue(const char* text) {
  return text;
}

// What holds an argument for the length of a call.
template <class Arg>
using OwnedArgument = std::conditional_t<std::same_as<Arg, std::string_view>, std::string, std::decay_t<Arg>>;

// Calls a function whose parameters are Args with one value for each.
template <class... Args, class Function>
Value ApplyToValues(const Function& function, std::span<const Value> values) {
  return [&]<size_t... I>(std::index_sequence<I...>) -> Value {
    if constexpr (std::is_void_v<std::invoke_result_t<const Function&, OwnedArgument<Args>...>>) {
      function(FromValue<OwnedArgument<Args>>(values[I])...);
      return {};
    } else {
      return ToValue(function(FromValue<OwnedArgument<Args>>(values[I])...));
    }
  }(std::index_sequence_for<Args...>());
}

template <>
struct Convert<Value> {
  static Value From(const Value& value, const ReadContext&) { return value; }
  static Value To(const Value& value) { return value; }
};

// Vectors are read from a list of numbers, from a table with x, y and z, or from one number for all.
// Colours are read from "#rrggbb", "#rrggbbaa", a list, or a table with r, g, b and a.
void ReadInto(const Value& value, bool& out);
void ReadInto(const Value& value, int& out);
void ReadInto(const Value& value, int64_t& out);
void ReadInto(const Value& value, float& out);
void ReadInto(const Value& value, double& out);
void ReadInto(const Value& value, std::string& out);
void ReadInto(const Value& value, Vec2& out);
void ReadInto(const Value& value, Vec3& out);
void ReadInto(const Value& value, Color& out);

template <class T>
  requires(!std::is_enum_v<T>) && requires(const Value& value, T& out) { ReadInto(value, out); }
struct Convert<T> {
  static T From(const Value& value, const ReadContext&) {
    T out{};
    ReadInto(value, out);
    return out;
  }
  static Value To(const T& thing) {
    if constexpr (std::same_as<T, Vec2>) {
      return Vec3(thing, 0);
    } else {
      return thing;
    }
  }
};

// An enumeration is read from its number. One that counts up from 0 can be read from names as well, and
// is then checked, when this is declared beside it:
//   inline EnumNames NamesOf(Axis) { return {"Horizontal", "Vertical"}; }
using EnumNames = std::vector<std::string_view>;
int ReadEnum(const Value& value, const EnumNames& names);

template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  static T From(const Value& value, const ReadContext&) {
    if constexpr (requires { NamesOf(T{}); }) {
      return static_cast<T>(ReadEnum(value, NamesOf(T{})));
    } else {
      return static_cast<T>(FromValue<int>(value));
    }
  }
  static Value To(T choice) { return static_cast<int>(choice); }
};

template <class T>
struct Convert<std::optional<T>> {
  static std::optional<T> From(const Value& value, const ReadContext& context) {
    return value.IsNothing() ? std::nullopt : std::optional(FromValue<T>(value, context));
  }
  static Value To(const std::optional<T>& thing) { return thing ? ToValue(*thing) : Value(); }
};

template <class T>
struct Convert<std::vector<T>> {
  static std::vector<T> From(const Value& value, const ReadContext& context) {
    std::vector<T> things;
    for (const Value& element : value.AsList()) things.push_back(FromValue<T>(element, context));
    return things;
  }
  static Value To(const std::vector<T>& things) {
    Value::List list;
    for (const T& thing : things) list.push_back(ToValue(thing));
    return list;
  }
};

template <class T, class Order>
struct Convert<std::map<std::string, T, Order>> {
  static std::map<std::string, T, Order> From(const Value& value, const ReadContext& context) {
    std::map<std::string, T, Order> things;
    for (const auto& [key, element] : value.AsMap()) things.emplace(key, FromValue<T>(element, context));
    return things;
  }
  static Value To(const std::map<std::string, T, Order>& things) {
    Value::Map map;
    for (const auto& [key, thing] : things) map.emplace(key, ToValue(thing));
    return map;
  }
};

// A plain struct is read from a table when it describes its fields:
//   static void Describe(Record<Key>& r) { r.Field("time", &Key::time).Field("value", &Key::value); }
// A missing entry leaves the field's default; an unknown one is a ValueError.
template <class T>
class Record {
 public:
  template <class F, class Base>
  Record& Field(std::string name, F Base::*member) {
    fields_[std::move(name)] = {[member](T& record, const Value& value, const ReadContext& context) {
                                  record.*member = FromValue<F>(value, context);
                                },
                                [member](const T& record) { return ToValue(record.*member); }};
    return *this;
  }

  static T From(const Value& value, const ReadContext& context) {
    T record{};
    for (const auto& [key, element] : value.AsMap()) {
      const auto field = Fields().find(key);
      ReadingPartOf(value, key, [&] {
        if (field != Fields().end()) return field->second.set(record, element, context);
        if (key != kPlaceKey) throw ValueError("unknown field");
      });
    }
    return record;
  }

  static Value To(const T& record) {
    Value::Map map;
    for (const auto& [name, field] : Fields()) map.emplace(name, field.get(record));
    return map;
  }

 private:
  struct Access {
    std::function<void(T&, const Value&, const ReadContext&)> set;
    std::function<Value(const T&)> get;
  };

  static const std::map<std::string, Access>& Fields() {
    static const Record described = [] {
      Record record;
      T::Describe(record);
      return record;
    }();
    return described.fields_;
  }

  std::map<std::string, Access> fields_;
};

template <class T>
  requires requires(Record<T>& record) { T::Describe(record); }
struct Convert<T> : Record<T> {};

}  // namespace starpath
