#pragma once

#include "engine/base/files.h"

namespace starpath {

// A signed script is its source with one more line in front, which holds the source's Ed25519 signature.
// Keys are 32 bytes, in hexadecimal.

Bytes SignScript(std::string_view source, std::string_view privateKey);
// The source. Throws ScriptError unless the owner of the key has signed exactly this.
std::string_view VerifiedSource(std::string_view signedScript, std::string_view publicKey);

}  // namespace starpath
