/*
 * Wraps OpenSSL's digests, ciphers, signatures and text encodings in functions that take and
 * return strings. Digest, Cipher and Ed25519 own their OpenSSL contexts and free them on every way
 * out, exceptions included. The free functions build a new one for each operation, so no key or
 * half-finished state passes from one call to the next. Seal and Unseal must agree on one layout:
 * nonce, tag, then the encrypted data.
 */
#include "engine/base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>

namespace starpath {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(Bytes& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

// A running hash: any number of Add calls, then Hex once, since that finishes the context.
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
    // The buffer has room for the largest digest, so it is cut to the real size: 16 bytes for MD5,
    // which become 32 digits.
    return ToHex(digest.substr(0, size));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

class Cipher {
 public:
  // The values are passed on to EVP_CipherInit, where 0 means decrypt and 1 encrypt, so their
  // order matters.
  enum Direction { Decrypt, Encrypt };

  Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view nonce = {}) {
    // OpenSSL gets only a pointer to the key and would read 32 bytes whatever its length.
    if (key.size() != kAesKeySize) throw std::invalid_argument("The key must have 32 bytes");
    Check(EVP_CipherInit(context_.get(), kind, Raw(key), Raw(nonce), direction));
  }

  // Processes the whole input and finishes the context, so it works once per Cipher. The extra
  // block leaves room for padding. With GCM, the final step completes the tag when encrypting and
  // checks it when decrypting.
  Bytes Run(std::string_view input) {
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context_.get(), Writable(output), &body, Raw(input), input.size()));
    Check(EVP_CipherFinal(context_.get(), Writable(output) + body, &tail));
    output.resize(body + tail);
    return output;
  }

  // Reads or sets the tag.
  void Control(int command, Bytes& tag) {
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), command, tag.size(), tag.data()));
  }

 private:
  static void Check(int succeeded) {
    if (succeeded <= 0) throw std::invalid_argument("The data does not fit the key");
  }

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free};
};

// Signs or verifies one message.
struct Ed25519 {
  // `read` is OpenSSL's reader for either raw private or raw public keys; the two share one
  // signature. It gives null for a key of the wrong length.
  Ed25519(decltype(&EVP_PKEY_new_raw_public_key) read, std::string_view rawKey)
      : key(read(EVP_PKEY_ED25519, nullptr, Raw(rawKey), rawKey.size()), EVP_PKEY_free) {
    if (!key) throw std::invalid_argument("That is no Ed25519 key");
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  // The byte is unsigned so that the shift cannot give a negative index. 0xAF gives digits 10 and
  // 15, "af".
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

Bytes FromHex(std::string_view text) {
  Bytes bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    unsigned char byte = 0;
    // Parsing must use up both characters: "4g" stops after one and is refused, as is a single
    // digit left at the end. Upper-case digits pass.
    if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
      throw std::invalid_argument("The text is not hexadecimal");
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes or part of them become 4 characters, and EVP_EncodeBlock adds a zero byte. For 5
  // bytes that makes room for 9, cut to 8 afterwards.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  Bytes bytes(text.size() / 4 * 3 + 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Raw(text), text.size());
  // EVP_DecodeBlock counts each "=" as a zero byte. "aGk=" decodes to 3 bytes, and taking off 1
  // leaves "hi".
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  // Also catches the -1 that reports a failure.
  if (size < padding) throw std::invalid_argument("The text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

std::string Md5(std::string_view bytes) {
  Digest digest(EVP_md5());
  digest.Add(bytes);
  return digest.Hex();
}

std::string Sha256(std::string_view bytes) {
  Digest digest(EVP_sha256());
  digest.Add(bytes);
  return digest.Hex();
}

std::string Md5OfFile(const fs::path& path) {
  Digest digest(EVP_md5());
  ReadFileInBlocks(path, [&](std::string_view block) { digest.Add(block); });
  return digest.Hex();
}

Bytes SecretRandomBytes(size_t count) {
  Bytes bytes(count, '\0');
  if (RAND_bytes(Writable(bytes), count) != 1) throw std::runtime_error("The system gives no random numbers");
  return bytes;
}

Bytes Seal(std::string_view key, std::string_view plain) {
  // GCM must not see the same nonce twice with one key, so each call draws a new one and stores it
  // with the data.
  const Bytes nonce = SecretRandomBytes(kNonceSize);
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Encrypt, key, nonce);
  const Bytes hidden = cipher.Run(plain);
  Bytes tag(kTagSize, '\0');
  // The tag exists only after Run. Sealing 5 bytes gives 12 + 16 + 5 = 33.
  cipher.Control(EVP_CTRL_GCM_GET_TAG, tag);
  return nonce + tag + hidden;
}

Bytes Unseal(std::string_view key, std::string_view sealed) {
  // An empty message still seals to 28 bytes, so anything shorter cannot be whole.
  if (sealed.size() < kNonceSize + kTagSize) throw std::invalid_argument("The data is cut short");
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Decrypt, key, sealed.substr(0, kNonceSize));
  Bytes tag(sealed.substr(kNonceSize, kTagSize));
  // The tag must be set before Run, whose last step compares it and throws if it differs.
  cipher.Control(EVP_CTRL_GCM_SET_TAG, tag);
  return cipher.Run(sealed.substr(kNonceSize + kTagSize));
}

Bytes SignEd25519(std::string_view privateKey, std::string_view message) {
  const Ed25519 signer(EVP_PKEY_new_raw_private_key, privateKey);
  size_t size = EVP_PKEY_get_size(signer.key.get());
  Bytes signature(size, '\0');
  // No digest is named, because Ed25519 does its own hashing and takes the message in one piece.
  if (!EVP_DigestSignInit(signer.context.get(), nullptr, nullptr, nullptr, signer.key.get()) ||
      !EVP_DigestSign(signer.context.get(), Writable(signature), &size, Raw(message), message.size())) {
    throw std::runtime_error("The message cannot be signed");
  }
  return signature;
}

// A signature that does not match gives false; only an unusable key throws. Comparing with 1
// matters, since OpenSSL may report errors as negative numbers.
bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
  const Ed25519 verifier(EVP_PKEY_new_raw_public_key, publicKey);
  return EVP_DigestVerifyInit(verifier.context.get(), nullptr, nullptr, nullptr, verifier.key.get()) == 1 &&
         EVP_DigestVerify(verifier.context.get(), Raw(signature), signature.size(), Raw(message),
                          message.size()) == 1;
}

// This mode needs no nonce. Padding adds 1 to 16 bytes, so 5 bytes become 16, and 16 become 32.
Bytes EncryptAesEcb(std::string_view key, std::string_view plain) {
  return Cipher(EVP_aes_256_ecb(), Cipher::Encrypt, key).Run(plain);
}

Bytes DecryptAesEcb(std::string_view key, std::string_view cipher) {
  return Cipher(EVP_aes_256_ecb(), Cipher::Decrypt, key).Run(cipher);
}

}  // namespace starpath
