#pragma once

#include <string>

#include "engine/registry/registry.h"

namespace starpath {

// Whole numbers and texts by key, kept across runs. A key that is missing, or holds another type, reads as
// the fallback. Changes are saved in the background after the step that made them. Main thread only.
struct StoredSettings {
  static void Describe(Class<StoredSettings>& c);

  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static bool Has(const std::string& key);
  static void Remove(const std::string& key);

  // Reads "Settings.json" from the data folder.
  static void Open();
  static void SaveInBackground();
  // Returns when all changes are on the disk.
  static void SaveNow();
};

}  // namespace starpath
