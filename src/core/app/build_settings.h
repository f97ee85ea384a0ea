#pragma once

#include <string_view>

// What was set, or made up, when this build was configured; see cmake/Settings.cmake.
namespace starpath::BuildSettings {

extern const std::string_view kVersion;
extern const std::string_view kApiHost;
extern const std::string_view kPrivacyUrl;
// Checks the level scripts. Its private half is known to the baker alone.
extern const std::string_view kScriptPublicKey;
// Secrets: never to be shown or logged.
extern const std::string_view kSignSalt;
extern const std::string_view kAesKey;

}  // namespace starpath::BuildSettings
