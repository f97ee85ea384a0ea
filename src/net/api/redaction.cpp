#include "net/api/redaction.h"

#include <algorithm>

#include "engine/log/log.h"
#include "net/records/json_helper.h"

namespace starpath::Redaction {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kSecretKeys[] = {"token", "vcode", "mobile", "idNo", "realname", "wx_appsecret"};

void MaskAll(Json& json) {
  if (json.is_structured()) {
    for (Json& child : json) MaskAll(child);
  } else if (json.is_number() || (json.is_string() && json != "")) {
    json = kMask;
  }
}

void MaskSecretKeys(Json& json) {
  if (!json.is_structured()) return;
  for (auto& [key, value] : json.items()) {
    if (std::ranges::count(kSecretKeys, key) > 0) MaskAll(value);
    MaskSecretKeys(value);
  }
}

void MaskAllButCode(Json& envelope) {
  if (!envelope.is_object()) return MaskAll(envelope);
  for (auto& [key, value] : envelope.items()) {
    if (key != "code" || !value.is_number()) MaskAll(value);
  }
}

std::string Masked(const std::string& reply, void (*mask)(Json&)) {
  std::optional<Json> json = JsonHelper::TryParse(reply);
  if (!json) return fmt::format("({} bytes that are not JSON)", reply.size());
  mask(*json);
  return JsonHelper::Write(*json);
}

}  // namespace

void LogReply(std::string_view prefix, bool ok, const std::string& text) {
  Log::Info("{}{}", prefix, ok ? Masked(text, MaskSecretKeys) : text);
}

std::string Outline(const std::string& reply) {
  return Masked(reply, MaskAllButCode);
}

std::string Without(std::string message, const std::vector<std::string>& secrets) {
  // Anything shorter is a slip of the finger, and hiding it would only garble the message.
  constexpr size_t kShortestSecret = 4;
  for (const std::string& secret : secrets) {
    if (secret.size() < kShortestSecret) continue;
    for (size_t at = 0; (at = message.find(secret, at)) != std::string::npos; at += kMask.size()) {
      message.replace(at, secret.size(), kMask);
    }
  }
  return message;
}

}  // namespace starpath::Redaction
