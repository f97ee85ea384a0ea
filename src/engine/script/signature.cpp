/*
 * Puts a line with a hexadecimal Ed25519 signature in front of a script, and later hands out the
 * text behind that line only if the signature matches it.
 */
#include "engine/script/signature.h"

#include "engine/base/crypto.h"
#include "engine/script/script_domain.h"

namespace starpath {
namespace {

constexpr std::string_view kMark = "--@signature ";

bool IsSignedBy(std::string_view line, std::string_view source, std::string_view publicKey) try {
  return line.starts_with(kMark) &&
         VerifyEd25519(FromHex(publicKey), source, FromHex(line.substr(kMark.size())));
} catch (const std::invalid_argument&) {
  // Input that cannot be decoded counts as a wrong signature.
  return false;
}

}  // namespace

Bytes SignScript(std::string_view source, std::string_view privateKey) {
  return Bytes(kMark) + ToHex(SignEd25519(FromHex(privateKey), source)) + "\n" + Bytes(source);
}

std::string_view VerifiedSource(std::string_view signedScript, std::string_view publicKey) {
  const size_t lineEnd = signedScript.find('\n');
  // Without a line break this is the whole text, which the next test rejects. The result is a view
  // into signedScript, so the caller must keep that alive.
  const std::string_view source = signedScript.substr(lineEnd + 1);
  if (lineEnd == signedScript.npos || !IsSignedBy(signedScript.substr(0, lineEnd), source, publicKey)) {
    throw ScriptError("关卡脚本的签名无效");
  }
  return source;
}

}  // namespace starpath
