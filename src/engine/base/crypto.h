#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace starpath {

// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);
// Throws std::invalid_argument for anything but pairs of digits.
Bytes FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument for anything but Base64.
Bytes FromBase64(std::string_view text);

// Digests are in lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
// Throws FileError.
std::string Md5OfFile(const fs::path& path);

// Unpredictable, and so fit for keys, tokens and codes.
Bytes SecretRandomBytes(size_t count);

inline constexpr size_t kAesKeySize = 32;

// Hides the data and guards it against change, with AES-256-GCM. Unsealing throws std::invalid_argument
// for anything that was not sealed with the key.
Bytes Seal(std::string_view key, std::string_view plain);
Bytes Unseal(std::string_view key, std::string_view sealed);

// Keys have 32 bytes; both throw std::invalid_argument for others.
Bytes SignEd25519(std::string_view privateKey, std::string_view message);
bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);

// AES-256 in ECB mode with PKCS7 padding. Both throw std::invalid_argument for a key that is not 32
// bytes long; decrypting also for data that was not encrypted with the key.
Bytes EncryptAesEcb(std::string_view key, std::string_view plain);
Bytes DecryptAesEcb(std::string_view key, std::string_view cipher);

}  // namespace starpath
