// The files that the app keeps in its data folder and reads back: each text is written as every kind of
// store file, read as the stores read it, merged and written again. What a store reads and writes must read
// back the same.

#include <cstdlib>

#include "engine/base/crypto.h"
#include "engine/base/folders.h"
#include "engine/settings/credential_store.h"
#include "engine/settings/stored_settings.h"
#include "fuzzing.h"
#include "net/records/level_info.h"
#include "net/records/progress_info.h"
#include "net/records/res_info.h"
#include "net/records/service_info.h"
#include "net/stores/progress_rules.h"
#include "net/stores/res_service.h"
#include "net/stores/store_file.h"

using namespace starpath;

namespace {

const fs::path& Data() {
  static const fs::path folder = [] {
    Folders::SetData(fuzzing::Scratch() / "data");
    return Folders::Data();
  }();
  return folder;
}

// The file and its companion hold the text, as after a save that went wrong in between.
std::string Place(const std::string& name, const std::string& text, bool companionToo) {
  const fs::path file = Data() / name;
  CreateFolders(file.parent_path());
  WriteFile(file, text);
  if (companionToo) WriteFile(SafeFile::CompanionOf(file), text);
  return file.string();
}

template <class T>
void Check(bool holds, const char* what) {
  if (holds) return;
  fmt::print(stderr, "{}: {}\n", typeid(T).name(), what);
  std::abort();
}

// What was read is written as the store writes it, and must read back as the same records.
template <class T>
std::vector<T> ReadBack(const std::string& name, const std::string& text, bool companionToo) {
  const auto stored = StoreFile::ReadList<T>(Place(name, text, companionToo));
  if (!stored) return {};
  const std::string written = JsonHelper::ToJson(*stored);
  const auto again = StoreFile::ReadList<T>(Place(name + ".again", written, false));
  Check<T>(again && JsonHelper::ToJson(*again) == written, "a list that was read does not read back");
  return *stored;
}

template <class T>
void MergeProgress(const std::vector<T>& stored) {
  SharedList<T> local;
  for (const T& record : stored) local.push_back(std::make_shared<T>(record));
  const std::vector<T> server(stored.rbegin(), stored.rend());
  ProgressRules::Merge(local, server);
  for (const T& record : stored) ProgressRules::Find(local, ProgressRules::LevelOf(record));
}

template <class T>
void CheckPacks(const std::vector<T>& stored) {
  for (const T& pack : stored) {
    PackRules::IsNewer(pack.Version, pack.LocalVersion);
    const std::string zip = PackRules::ZipNameOf(pack.LevelFile);
    Check<T>(zip.empty() || StaysInside(zip), "a pack's zip lies outside its folder");
    PackRules::ZipNameOf(pack.PreLevelFile);
    pack.GetItemName();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::Text(data, size);
  fs::remove_all(Data());
  {
    // Half the inputs find the companion damaged too. Reading is slow, for each damage is logged with its
    // stack.
    const bool companionToo = size % 2 == 1;
    MergeProgress(ReadBack<StudyProgressInfo>("Config/StudyProgress_0.txt", text, companionToo));
    MergeProgress(ReadBack<ModuleProgressInfo>("Config/ModuleProgress_0.txt", text, companionToo));
    CheckPacks(ReadBack<LevelResInfo>("Levels/Config/Res.txt", text, companionToo));
    CheckPacks(ReadBack<ResInfo>("Other/Config/Res.txt", text, companionToo));
    ReadBack<LevelInfo>("Config/Levels.txt", text, companionToo);
    StoreFile::Read(Place("Config/CacheTime.txt", text, companionToo), JsonHelper::getModel<CacheTimeInfo>);
  }

  // The settings are read at the start and written again by the first change.
  Place("Settings.json", text, false);
  StoredSettings::Open();
  StoredSettings::GetInt("TimeSpan");
  StoredSettings::GetFloat("MusicVolume");
  StoredSettings::GetString("LaunchTime");
  StoredSettings::SetInt("fuzz", static_cast<int>(size));
  StoredSettings::SaveNow();
  StoredSettings::Open();

  // A sealed credential whose file was damaged or replaced.
  Place("Credentials/key", text.substr(0, 32), false);
  WriteFile(Data() / "Credentials" / Md5("token"), text);
  CredentialStore::Get("token");
  return 0;
}
