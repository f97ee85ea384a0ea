/*
 * Turns JSON text into nested values and gives checked access to what a value holds. FromJson
 * parses the whole text, then Import copies the result depth first into lists and maps. AsList and
 * AsMap throw through Reject on a mismatch, while operator[] answers with nothing; ReadingPartOf
 * adds context to such errors as they pass outwards.
 */
#include "engine/registry/value.h"

#include <fmt/core.h>

#include "engine/base/json.h"

namespace starpath {
namespace {

constexpr int kMaxNesting = 128;

// The root has depth 0, so in [[1]] the number has depth 2. Depth 128 still passes and 129 throws,
// which bounds the recursion.
Value Import(const Json& json, int depth) {
  if (depth > kMaxNesting) throw ValueError("the document is nested too deeply");
  if (json.is_boolean()) return json.get<bool>();
  // Must come before is_number, which holds for integers too: 3 would otherwise become a fraction.
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List list;
    for (const Json& element : json) list.push_back(Import(element, depth + 1));
    return list;
  }
  if (json.is_object()) {
    Value::Map map;
    for (const auto& [key, element] : json.items()) map.emplace(key, Import(element, depth + 1));
    return map;
  }
  // JSON's null ends up here.
  return {};
}

}  // namespace

Value Value::FromJson(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw ValueError("the text is not JSON");
  return Import(json, 0);
}

const Value::List& Value::AsList() const {
  if (!If<List>()) Reject("a list");
  return *If<List>();
}

const Value::Map& Value::AsMap() const {
  static const Map empty;
  if (If<List>() && If<List>()->empty()) return empty;
  if (!If<Map>()) Reject("a table with named entries");
  return *If<Map>();
}

const Value& Value::operator[](std::string_view key) const {
  // Static because a reference to it is returned. Lookups can thus be chained: map["a"]["b"] is
  // nothing when "a" is missing.
  static const Value nothing;
  const Map* map = If<Map>();
  if (!map) return nothing;
  const auto found = map->find(key);
  return found == map->end() ? nothing : found->second;
}

void Value::Reject(std::string_view expected) const {
  // Indexed by the variant's index, so the order must match the alternatives of `held_`; the
  // assertion checks only the count.
  constexpr const char* kKinds[] = {"nothing",  "a flag", "a number", "a fraction", "a text",    "a vector",
                                    "a colour", "a list", "a table",  "a function", "an object", "an asset"};
  static_assert(std::size(kKinds) == std::variant_size_v<decltype(held_)>);
  const std::string given = If<std::string>() ? "'" + *If<std::string>() + "'" : kKinds[held_.index()];
  throw ValueError(fmt::format("expected {}, not {}", expected, given));
}

void ReadingPartOf(const Value& map, std::string_view subject, const std::function<void()>& read) {
  try {
    read();
  } catch (const ValueError& error) {
    const std::string* place = map[kPlaceKey].If<std::string>();
    // In nested calls the subjects pile up as "outer: inner: message", and the innermost place
    // found is kept.
    throw ValueError(fmt::format("{}: {}", subject, error.what()),
                     error.at.empty() && place ? *place : error.at);
  }
}

}  // namespace starpath
