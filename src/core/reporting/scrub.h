#pragma once

#include <string>

namespace starpath {

// The text as it may leave the machine: of limited length, and without the user's folders, the keys of
// this build, the user's token, the queries of addresses, named secrets ("token=..."), mobile numbers and
// identity numbers.
std::string Scrub(std::string text);

}  // namespace starpath
