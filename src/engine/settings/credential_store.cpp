/*
 * Stores each secret in the desktop keyring through libsecret, or in a sealed file when the
 * keyring does not take it. A successful keyring write deletes the file, so reading looks for the
 * file first and asks the keyring only if there is none. Both places are tied to the data folder:
 * the keyring by an attribute, the files by their location.
 */
#include "engine/settings/credential_store.h"

#include <libsecret/secret.h>

#include <optional>

#include "engine/base/crypto.h"
#include "engine/base/folders.h"
#include "engine/base/late_library.h"
#include "engine/log/log.h"

namespace starpath::CredentialStore {
namespace {

constexpr auto kOwnerOnly = OutputFile::Access::OwnerOnly;

// ---- The keyring

struct SecretLibrary : LateLibrary {
  SecretLibrary() : LateLibrary("libsecret-1.so.0") {}
  STARPATH_LATE(secret_password_clear_sync);
  STARPATH_LATE(secret_password_free);
  STARPATH_LATE(secret_password_lookup_sync);
  STARPATH_LATE(secret_password_store_sync);
  STARPATH_LATE(secret_schema_new);
};

const SecretLibrary& Keyring() {
  static const SecretLibrary library;
  return library;
}

const SecretSchema* Schema() {
  // Made once, at the first use, and kept until the program ends. The null pointer closes the
  // variable list of attributes.
  static const SecretSchema* const schema = Keyring().secret_schema_new(
      "app.starpath.Credential", SECRET_SCHEMA_NONE, "folder", SECRET_SCHEMA_ATTRIBUTE_STRING, "name",
      SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return schema;
}

// Without this test the library would try to start a bus of its own.
bool HasSessionBus() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  // Either sign of a bus is enough. The error code keeps exists() from throwing, so a path that
  // cannot be examined counts as no bus.
  return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
         (runtime && fs::exists(fs::path(runtime) / "bus", ignored));
}

std::string ReadFromKeyring(const std::string& name) {
  if (!HasSessionBus()) return "";
  // The lookup gives null both for a missing entry and for an error, and both read as empty. The
  // returned string is built before the deleter frees libsecret's buffer.
  const std::unique_ptr<char, void (*)(char*)> secret(
      Keyring().secret_password_lookup_sync(Schema(), nullptr, nullptr, "folder", Folders::Data().c_str(),
                                            "name", name.c_str(), nullptr),
      Keyring().secret_password_free);
  return secret ? secret.get() : "";
}

bool WriteToKeyring(const std::string& name, const std::string& secret) {
  if (!HasSessionBus()) return false;
  const char* folder = Folders::Data().c_str();
  if (secret.empty()) {
    // Clearing returns false also when there was no entry to remove, so Set does not rely on this
    // result for an empty secret.
    return Keyring().secret_password_clear_sync(Schema(), nullptr, nullptr, "folder", folder, "name",
                                                name.c_str(), nullptr);
  }
  return Keyring().secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Starpath", secret.c_str(),
                                              nullptr, nullptr, "folder", folder, "name", name.c_str(),
                                              nullptr);
}

// ---- The sealed files

fs::path Vault() {
  return Folders::Data() / "Credentials";
}

fs::path FileOf(const std::string& name) {
  return Vault() / Md5(name);
}

Bytes InstallationKey() {
  const fs::path file = Vault() / "key";
  // A key of the wrong length, such as one cut short, is replaced like a missing one. Files sealed
  // with the former key cannot be opened with the new one.
  if (!fs::exists(file) || fs::file_size(file) != kAesKeySize) {
    CreateFolders(Vault());
    // The folder is closed to other users before the key is written into it.
    fs::permissions(Vault(), fs::perms::owner_all);
    ReplaceFile(file, SecretRandomBytes(kAesKeySize), kOwnerOnly);
  }
  return ReadFile(file);
}

}  // namespace

std::string Get(const std::string& name) {
  try {
    // A file is there only if the keyring failed at the last change, so it is the newer of the two.
    if (fs::exists(FileOf(name))) return Unseal(InstallationKey(), ReadFile(FileOf(name)));
    return ReadFromKeyring(name);
  } catch (const std::exception& error) {
    Log::Warning("The credential {} cannot be read: {}", name, error.what());
    return "";
  }
}

void Set(const std::string& name, const std::string& secret) {
  Log::Guard([&] {
    if (WriteToKeyring(name, secret) || secret.empty()) {
      fs::remove(FileOf(name));
    } else {
      // InstallationKey runs while the arguments are evaluated, so the folder exists by the time
      // the file is written.
      ReplaceFile(FileOf(name), Seal(InstallationKey(), secret), kOwnerOnly);
    }
  });
}

}  // namespace starpath::CredentialStore
