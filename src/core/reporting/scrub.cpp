/*
 * Cleans a text in two passes: exact strings known at run time first, then general patterns.
 * Between them the text is cut to its greatest length, so the regular expressions see a bounded
 * input while the exact search sees the whole.
 */
#include "core/reporting/scrub.h"

#include <cstdlib>
#include <regex>

#include "core/app/build_settings.h"
#include "engine/base/folders.h"
#include "net/account/membership.h"
#include "net/api/redaction.h"

namespace starpath {
namespace {

// Also keeps the patterns below, which recurse for each character, within the stack.
constexpr size_t kLongest = 1000;

std::vector<std::string> KnownSecrets() {
  const std::optional<UserInfo>& user = Membership::Instance().GetUserInfo();
  return {std::string(BuildSettings::kSignSalt), std::string(BuildSettings::kAesKey),
          user ? user->UserToken : ""};
}

void ReplaceFolder(std::string& text, const std::string& what, std::string_view with) {
  // "/" and "." name nobody, and would match everywhere.
  if (what.size() < 2) return;
  // The search resumes behind the inserted text, so a replacement that contained the folder's name
  // could not loop for ever.
  for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// Bytes of the form 10xxxxxx continue a UTF-8 character. With a limit of 1000 and a character in
// bytes 999 to 1001, the cut moves back to 999 and drops it whole.
void CutBetweenCharacters(std::string& text, size_t length) {
  if (text.size() <= length) return;
  while (length > 0 && (text[length] & 0xc0) == 0x80) --length;
  text.resize(length);
}

}  // namespace

std::string Scrub(std::string text) {
  // Compiled once, at the first call. The group kept as $1 leaves the name readable:
  // "token=abc&x=1" becomes "token=***&x=1".
  static const std::pair<std::regex, const char*> kPatterns[] = {
      {std::regex(R"~((/home|/Users|/media)/[^/\s'"]+)~"), "~"},
      {std::regex(R"~((://[^\s?]*)\?\S*)~"), "$1"},
      {std::regex(R"~(((token|sign|salt|secret|vcode)"?\s*[=:]\s*"?)[^\s&",]+)~", std::regex::icase),
       "$1***"},
      {std::regex(R"~(\b(1\d{10}|\d{17}[\dXx])\b)~"), "***"},
  };
  // Must come before the cut, since a secret halved by it would no longer match.
  text = Redaction::Without(std::move(text), KnownSecrets());
  ReplaceFolder(text, Folders::Data(), "<data>");
  ReplaceFolder(text, Folders::Share(), "<share>");
  // Home goes last: a data or share folder below it would no longer be found once its beginning
  // had become "~".
  if (const char* home = std::getenv("HOME")) ReplaceFolder(text, home, "~");
  CutBetweenCharacters(text, kLongest);
  for (const auto& [pattern, with] : kPatterns) text = std::regex_replace(text, pattern, with);
  return text;
}

}  // namespace starpath
