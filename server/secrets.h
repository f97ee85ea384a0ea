#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace starpath::server {

// Unpredictable, from `least` to `most`.
int64_t SecretNumber(int64_t least, int64_t most);

// The codes by which a parent proves a mobile number. They live in memory only. Times are Unix seconds.
class VerificationCodes {
 public:
  static constexpr int64_t kLifetime = 5 * 60;
  static constexpr int kTries = 5;
  // A number gets only so many codes, until the last of them has run out.
  static constexpr int kMostCodes = 5;
  static constexpr size_t kMostNumbers = 1000;

  // A new code, which replaces the number's earlier one. Throws Refusal when asked too often.
  std::string Issue(const std::string& mobile, int64_t now);
  // Whether this is the number's code; if so, it is used up.
  bool Redeem(const std::string& mobile, const std::string& code, int64_t now);

 private:
  struct Entry {
    std::string code;
    int64_t expiry = 0;
    int triesLeft = 0;
    int issued = 0;
  };

  std::map<std::string, Entry> entries_;
};

}  // namespace starpath::server
