#pragma once

#include <string>
#include <vector>

// Replies go to the log, and messages to the screen, only by way of these.
namespace starpath::Redaction {

// Logs what NetworkService delivered, for an endpoint that has no secrets. What stands under a key that
// would hold one is hidden all the same. Of a reply that is not JSON only the length is given, since an
// error page may quote anything.
void LogReply(std::string_view prefix, bool ok, const std::string& text);

// For a reply that may hold a secret anywhere: hides all texts and numbers but the envelope's code.
std::string Outline(const std::string& reply);

// For a message of the server, which may quote what it was sent.
std::string Without(std::string message, const std::vector<std::string>& secrets);

}  // namespace starpath::Redaction
