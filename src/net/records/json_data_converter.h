#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace starpath {

// A record that the server sends. It is created empty and fills itself from one JSON object; no key that
// is missing or of the wrong type makes that fail.
template <class T>
concept IApiModel =
    std::default_initializable<T> && requires(T record, const Json& json) { record.JsonMap(json); };

// Tolerant getters for what the server sends. A key is absent when it is missing, when it holds null, and
// when `json` is no object.
namespace JsonDataConverter {

// Null when absent.
const Json& GetValue(const Json& json, const std::string& key);
std::string GetString(const Json& json, const std::string& key);

// The default is for an absent key. A value whose text is no such number gives 0.
int GetInt(const Json& json, const std::string& key, int defaultValue = 0);
int64_t GetInt64(const Json& json, const std::string& key, int64_t defaultValue = 0);
float GetFloat(const Json& json, const std::string& key, float defaultValue = 0);
double GetDouble(const Json& json, const std::string& key, double defaultValue = 0);

// True are true, 1, "1" and "true" in any case. Other texts and 32-bit integers are false; anything else
// gives the default.
bool GetBool(const Json& json, const std::string& key, bool defaultValue = false);

// One record for each element of the array under the key; none when that is no array.
template <IApiModel T>
std::vector<T> GetList(const Json& json, const std::string& key) {
  std::vector<T> records;
  if (const Json& array = GetValue(json, key); array.is_array()) {
    for (const Json& element : array) records.emplace_back().JsonMap(element);
  }
  return records;
}

}  // namespace JsonDataConverter
}  // namespace starpath
