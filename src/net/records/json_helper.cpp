#include "net/records/json_helper.h"

namespace starpath::JsonHelper {

Json Parse(std::string_view text) {
  // Copying and writing a value recurse, so unbounded nesting would overflow the stack.
  constexpr int kMaxDepth = 32;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::invalid_argument("the JSON is nested too deeply");
    return true;
  });
}

std::optional<Json> TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Write(const Json& json) {
  constexpr int kNoIndent = -1;
  return json.dump(kNoIndent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace starpath::JsonHelper
