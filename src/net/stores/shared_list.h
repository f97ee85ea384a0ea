#pragma once

#include <memory>
#include <vector>

namespace starpath {

// Records that a store shares with its callers, who change them in place and then have the store save.
// A record that someone holds stays valid whatever becomes of the list. None of them is null.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

// Null when nothing matches.
template <class T>
std::shared_ptr<T> FindFirst(const SharedList<T>& list, auto matches) {
  for (const auto& record : list) {
    if (matches(*record)) return record;
  }
  return nullptr;
}

// The records as they are now.
template <class T>
std::vector<T> CopyOf(const SharedList<T>& list) {
  std::vector<T> records;
  for (const auto& record : list) records.push_back(*record);
  return records;
}

}  // namespace starpath
