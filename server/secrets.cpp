/*
 * Issues short-lived numeric codes per mobile number and redeems them through one map, whose
 * entries also count the codes issued and the tries left.
 */
#include "server/secrets.h"

#include <cstring>

#include "engine/base/crypto.h"
#include "server/refusal.h"

namespace starpath::server {

int64_t SecretNumber(int64_t least, int64_t most) {
  uint64_t bits = 0;
  std::memcpy(&bits, SecretRandomBytes(sizeof bits).data(), sizeof bits);
  return least + static_cast<int64_t>(bits % static_cast<uint64_t>(most - least + 1));
}

std::string VerificationCodes::Issue(const std::string& mobile, int64_t now) {
  constexpr int kLeastCode = 100'000;
  constexpr int kGreatestCode = 999'999;

  // Expired entries go first, so that they count against neither limit below.
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.expiry <= now; });
  const auto known = entries_.find(mobile);
  // A number already in the map is held only to its own count, so a full map turns away new
  // numbers alone.
  if (known == entries_.end() ? entries_.size() >= kMostNumbers : known->second.issued >= kMostCodes) {
    throw Refusal(Fault::TooOften, "获取验证码太频繁，请五分钟后再试");
  }
  Entry& entry = entries_[mobile];
  entry = {.code = std::to_string(SecretNumber(kLeastCode, kGreatestCode)),
           .expiry = now + kLifetime,
           .triesLeft = kTries,
           .issued = entry.issued + 1};
  return entry.code;
}

bool VerificationCodes::Redeem(const std::string& mobile, const std::string& code, int64_t now) {
  const auto known = entries_.find(mobile);
  if (known == entries_.end()) return false;
  Entry& entry = known->second;
  if (entry.expiry <= now || entry.triesLeft == 0) return false;
  // Spent before the comparison, so a wrong guess costs a try; after five of them even the right
  // code fails.
  --entry.triesLeft;
  if (code != entry.code) return false;
  entries_.erase(known);
  return true;
}

}  // namespace starpath::server
