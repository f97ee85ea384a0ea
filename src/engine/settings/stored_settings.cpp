/*
 * Holds the settings as one JSON object in memory and writes it out as a whole. Each real change
 * raises a version number, and comparing versions decides whether a save is due and whether a
 * finished snapshot is still worth writing. The values belong to the main thread; save jobs work
 * on copies and share only versionOnDisk, under fileMutex.
 */
#include "engine/settings/stored_settings.h"

#include <mutex>

#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"
#include "engine/settings/safe_file.h"

namespace starpath {
namespace {

Json values = Json::object();
int64_t version = 0;
int64_t versionHandedOver = 0;

std::mutex fileMutex;
int64_t versionOnDisk = 0;

fs::path File() {
  return Folders::Data() / "Settings.json";
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*fits)() const noexcept) {
  // The type is tested before conversion: a stored 7.0 is not an integer, so GetInt returns the
  // fallback.
  const auto found = values.find(key);
  return found != values.end() && ((*found).*fits)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, const Json& value) {
  Json& slot = values[key];
  // JSON comparison takes 1 and 1.0 as equal. Without the second test a stored 1.0 would stay, and
  // GetInt would go on giving its fallback after SetInt(key, 1).
  if (slot == value && slot.is_number_float() == value.is_number_float()) return;
  slot = value;
  ++version;
}

// Saves may overtake one another; an older one must not undo a newer.
Jobs::Job SaveOfPresentValues() {
  versionHandedOver = version;
  // Text that is not valid UTF-8 is written with replacement characters instead of making dump()
  // throw.
  return [file = File(), text = values.dump(1, ' ', false, Json::error_handler_t::replace), saved = version] {
    const std::lock_guard lock(fileMutex);
    // If version 6 is written before version 5, the job for 5 finds 5 <= 6 and leaves the file
    // alone.
    if (saved <= versionOnDisk) return;
    SafeFile::Write(file, text + "\n");
    versionOnDisk = saved;
  };
}

}  // namespace

STARPATH_REGISTER(StoredSettings);

void StoredSettings::Describe(Class<StoredSettings>& c) {
  c.Operation("GetInt", &GetInt, {0}).Operation("GetString", &GetString, {""});
  c.Operation("SetInt", &SetInt).Operation("SetString", &SetString);
  c.Operation("Has", &Has).Operation("Remove", &Remove);
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
  return Get(key, fallback, &Json::is_number_integer);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback, &Json::is_string);
}

void StoredSettings::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool StoredSettings::Has(const std::string& key) {
  return values.contains(key);
}

void StoredSettings::Remove(const std::string& key) {
  // erase() returns 0 or 1, so removing an unknown key causes no save.
  version += values.erase(key);
}

void StoredSettings::Open() {
  values = Json::object();
  SafeFile::Read(File(), [](const std::string& text) {
    Json stored = Json::parse(text);
    if (!stored.is_object()) throw std::runtime_error("not an object");
    values = std::move(stored);
  });
  const std::lock_guard lock(fileMutex);
  // The version is not set back, so a job still waiting from before is no newer than versionOnDisk
  // and writes nothing.
  versionOnDisk = versionHandedOver = version;
}

void StoredSettings::SaveInBackground() {
  if (versionHandedOver != version) Jobs::Run(SaveOfPresentValues());
}

void StoredSettings::SaveNow() {
  // Runs the job on this thread, waiting for the lock if another save is writing. It does not look
  // at versionHandedOver, so changes whose background save has not run yet, or has failed, are
  // written too.
  Log::Guard(SaveOfPresentValues());
}

}  // namespace starpath
