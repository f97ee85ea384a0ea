/*
 * Writes content twice, to a companion and then to the file itself, and on reading falls back to
 * the companion when the caller's parser rejects the file.
 */
#include "engine/settings/safe_file.h"

#include "engine/log/log.h"

namespace starpath::SafeFile {
namespace {

bool TryParse(const fs::path& file, const std::function<void(const std::string&)>& parse) {
  try {
    parse(ReadFile(file));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void KeepAside(const fs::path& file) {
  std::error_code failure;
  fs::path aside = file.string() + ".damaged";
  // Earlier damaged files are kept: after "x.damaged" comes "x.damaged2". Renaming onto an
  // existing name could replace it.
  for (int n = 2; fs::exists(aside, failure); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
  fs::rename(file, aside, failure);
  Log::Error("{} cannot be read; {}", file.filename().string(),
             failure ? "nor can it be moved" : "it is kept as " + aside.filename().string());
}

}  // namespace

void Write(const fs::path& file, std::string_view content) {
  WriteFile(CompanionOf(file), content);
  ReplaceFile(file, content);
}

bool Read(const fs::path& file, const std::function<void(const std::string&)>& parse) {
  std::error_code missing;
  // On an error file_size returns a huge number, not zero, so `missing` has to be tested as well.
  if (fs::file_size(file, missing) == 0 || missing) return false;
  if (TryParse(file, parse)) return true;
  // `parse` may thus run twice, and should change its target only once the text has proved usable.
  if (TryParse(CompanionOf(file), parse)) {
    Log::Warning("{} cannot be read; its companion is used", file.filename().string());
    return true;
  }
  KeepAside(file);
  return false;
}

}  // namespace starpath::SafeFile
