#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.h"

// The form in which records are stored: compact JSON whose keys are the names of the fields. A record
// states them once, in order and those of its base first, for both reading and writing:
//
//   static void StoredFields(auto field) { field("Star", &StudyProgressInfo::Star); }
//
// Reading ignores unknown keys and leaves missing fields empty. It throws for anything else that the writer
// could not have written, so that a damaged file is never mistaken for an empty one.
namespace starpath::JsonHelper {

// Throws for a text that is not JSON, or that is nested more deeply than any reply or file of ours.
Json Parse(std::string_view text);
// None instead. The parser's own message quotes the text, so it must not be logged for a reply.
std::optional<Json> TryParse(std::string_view text);
// Compact. Bytes that are not UTF-8 become replacement characters.
std::string Write(const Json& json);

// Whether the value is of the JSON type of a Field, and within its range.
template <class Field>
bool Holds(const Json& value) {
  if constexpr (std::is_enum_v<Field>) {
    return Holds<std::underlying_type_t<Field>>(value);
  } else if constexpr (std::same_as<Field, bool>) {
    return value.is_boolean();
  } else if constexpr (std::same_as<Field, std::string>) {
    return value.is_string();
  } else {
    if (value.is_number_unsigned()) return std::in_range<Field>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<Field>(value.get<int64_t>());
  }
}

template <class T>
T FromObject(const Json& object) {
  if (!object.is_object()) throw std::invalid_argument("a stored record is not an object");
  T record;
  T::StoredFields([&]<class Field, class Owner>(const std::string& name, Field Owner::*member) {
    const auto value = object.find(name);
    if (value == object.end()) return;
    if (!Holds<Field>(*value)) throw std::invalid_argument("the stored " + name + " is of the wrong type");
    value->get_to(record.*member);
  });
  return record;
}

template <class T>
Json ToObject(const T& record) {
  Json object = Json::object();
  T::StoredFields([&](const char* name, auto member) { object[name] = record.*member; });
  return object;
}

template <class T>
T getModel(std::string_view text) {
  return FromObject<T>(Parse(text));
}

template <class T>
std::vector<T> getArrayForWrapper(std::string_view text) {
  const Json array = Parse(text);
  if (!array.is_array()) throw std::invalid_argument("a stored list is not an array");
  std::vector<T> records;
  for (const Json& element : array) records.push_back(FromObject<T>(element));
  return records;
}

template <class T>
std::string ToJson(const T& record) {
  return Write(ToObject(record));
}

template <class T>
std::string ToJson(const std::vector<T>& records) {
  Json array = Json::array();
  for (const T& record : records) array.push_back(ToObject(record));
  return Write(array);
}

}  // namespace starpath::JsonHelper
