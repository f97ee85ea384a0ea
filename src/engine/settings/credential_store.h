#pragma once

#include <string>

// Secrets by name, for this data folder. They are kept in the desktop's keyring; where none answers, in a
// file that only the user can read, sealed with a key made for this installation. Main thread only.
namespace starpath::CredentialStore {

// Empty when there is none.
std::string Get(const std::string& name);
// An empty secret removes the entry. A failure is logged, without the secret.
void Set(const std::string& name, const std::string& secret);

}  // namespace starpath::CredentialStore
