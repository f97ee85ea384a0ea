#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace starpath {

// A value of any type that the registry knows: what documents, calls by name and scripts exchange with
// C++. It never changes, and is cheap to copy.
class Value {
 public:
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value, std::less<>>;
  using Function = std::function<Value(std::span<const Value>)>;
  using Handle = Ref<Referable>;              // A scene object or a component.
  using Shared = std::shared_ptr<Reflected>;  // An asset.

  Value() = default;
  Value(std::same_as<bool> auto flag) : held_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T number) : held_(static_cast<int64_t>(number)) {}
  Value(std::floating_point auto number) : held_(static_cast<double>(number)) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(const char* text) : held_(std::string(text)) {}
  Value(Vec3 vector) : held_(vector) {}
  Value(Color color) : held_(color) {}
  Value(List list) : held_(std::make_shared<const List>(std::move(list))) {}
  Value(Map map) : held_(std::make_shared<const Map>(std::move(map))) {}
  explicit Value(Function function) : held_(std::move(function)) {}
  explicit Value(Handle handle) : held_(std::move(handle)) {}
  explicit Value(Shared shared) : held_(std::move(shared)) {}

  // Throws ValueError for anything but JSON.
  static Value FromJson(std::string_view text);

  bool IsNothing() const { return held_.index() == 0; }

  // Null when the value is of another type. T is bool, int64_t, double, std::string, Vec3, Color, or one
  // of the five names above.
  template <class T>
  const T* If() const {
    if constexpr (std::same_as<T, List> || std::same_as<T, Map>) {
      const auto* pointer = std::get_if<std::shared_ptr<const T>>(&held_);
      return pointer ? pointer->get() : nullptr;
    } else {
      return std::get_if<T>(&held_);
    }
  }

  // Both throw ValueError for another type. An empty list counts as a map, since Lua has one empty table.
  const List& AsList() const;
  const Map& AsMap() const;
  // The entry of a map, or nothing.
  const Value& operator[](std::string_view key) const;

  // Throws the ValueError that says that this is not `expected`.
  [[noreturn]] void Reject(std::string_view expected) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Vec3, Color, std::shared_ptr<const List>,
               std::shared_ptr<const Map>, Function, Handle, Shared>
      held_;
};

// A value does not fit where it was given.
struct ValueError : std::runtime_error {
  explicit ValueError(const std::string& message, std::string at = {})
      : runtime_error(message), at(std::move(at)) {}

  std::string at;  // The file and line of the description, when the baker has noted them.
};

// The key under which the baker notes where a map was described.
inline constexpr std::string_view kPlaceKey = "at";

// Runs `read`. A ValueError from it is thrown on with `subject` in front, and with the place of `map`
// unless it already has one.
void ReadingPartOf(const Value& map, std::string_view subject, const std::function<void()>& read);

}  // namespace starpath
