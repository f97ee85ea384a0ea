#include "engine/base/crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace starpath {
namespace {

constexpr size_t kAesKeySize = 32;

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(Bytes& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

class Digest {
 public:
  explicit Digest(const EVP_MD* kind) {
    if (!EVP_DigestInit(context_.get(), kind)) throw std::runtime_error("The digest is not available");
  }

  void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

  std::string Hex() {
    Bytes digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    EVP_DigestFinal(context_.get(), Writable(digest), &size);
    return ToHex(digest.substr(0, size));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes RunAesEcb(std::string_view key, std::string_view input, bool encrypt) {
  if (key.size() != kAesKeySize) throw std::invalid_argument("The key must have 32 bytes");
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit(cipher.get(), EVP_aes_256_ecb(), Raw(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(cipher.get(), Writable(output), &body, Raw(input), input.size()) ||
      !EVP_CipherFinal(cipher.get(), Writable(output) + body, &tail)) {
    throw std::invalid_argument("The data does not fit the key");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  Bytes bytes(text.size() / 4 * 3 + 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Raw(text), text.size());
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (size < padding) throw std::invalid_argument("The text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

std::string Md5(std::string_view bytes) {
  Digest digest(EVP_md5());
  digest.Add(bytes);
  return digest.Hex();
}

std::string Md5OfFile(const fs::path& path) {
  Digest digest(EVP_md5());
  ReadFileInBlocks(path, [&](std::string_view block) { digest.Add(block); });
  return digest.Hex();
}

Bytes EncryptAesEcb(std::string_view key, std::string_view plain) {
  return RunAesEcb(key, plain, true);
}

Bytes DecryptAesEcb(std::string_view key, std::string_view cipher) {
  return RunAesEcb(key, cipher, false);
}

}  // namespace starpath
