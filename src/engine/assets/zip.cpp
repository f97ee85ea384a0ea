#include "engine/assets/zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <set>

namespace starpath {
namespace {

constexpr size_t kBlockSize = 128 * 1024;
constexpr size_t kLargestAsset = 256 * 1024 * 1024;

std::unique_ptr<zip, void (*)(zip*)> Open(const fs::path& file, int flags) {
  int code = 0;
  if (zip* archive = zip_open(file.c_str(), flags, &code)) return {archive, zip_discard};
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), reason));
}

// A link that is already there must not carry the extraction elsewhere.
void CreateRealFolders(const fs::path& root, const fs::path& below) {
  fs::path folder = root;
  for (const fs::path& part : below) {
    folder /= part;
    if (fs::is_symlink(folder)) fs::remove(folder);
  }
  CreateFolders(folder);
}

}  // namespace

ZipReader::ZipReader(const fs::path& file) : archive_(Open(file, ZIP_RDONLY)) {}

bool ZipReader::Has(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

Bytes ZipReader::Read(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  Bytes content;
  ReadInBlocks(zip_name_locate(archive_.get(), name.c_str(), 0), [&](std::string_view block) {
    if (content.size() > kLargestAsset) throw std::runtime_error(name + " is too large");
    content += block;
  });
  return content;
}

void ZipReader::ExtractTo(const fs::path& folder) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names(zip_get_num_entries(archive_.get(), 0));
  for (size_t i = 0; i < names.size(); ++i) {
    const char* name = zip_get_name(archive_.get(), i, ZIP_FL_ENC_RAW);
    names[i] = name ? name : "";
    if (!StaysInside(names[i]))
      throw std::runtime_error("The entry " + names[i] + " lies outside the folder");
  }

  std::set<fs::path> folders = {folder};
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    const fs::path below = fs::path(names[i]).parent_path();
    CreateRealFolders(folder, below);
    fs::path made = folder;
    for (const fs::path& part : below) folders.insert(made /= part);
    if (names[i].ends_with('/')) continue;
    fs::remove(folder / names[i]);
    OutputFile file(folder / names[i]);
    ReadInBlocks(i, [&](std::string_view block) { file.Write(block); });
    file.Sync();
    file.Close();
  }
  for (const fs::path& made : folders) SyncFolder(made);
}

void ZipReader::ReadInBlocks(uint64_t index, const std::function<void(std::string_view)>& take) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                zip_fclose);
  if (!entry) throw std::runtime_error(zip_strerror(archive_.get()));
  std::vector<char> block(kBlockSize);
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    take({block.data(), static_cast<size_t>(count)});
  }
}

void WriteZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  auto archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
  const auto check = [&](bool succeeded) {
    if (!succeeded)
      throw std::runtime_error("Cannot write " + file.string() + ": " + zip_strerror(archive.get()));
  };
  for (const auto& [name, content, compress] : entries) {
    zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    check(index >= 0);
    zip_set_file_compression(archive.get(), index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive.get(), index, 0, kFirstOfJanuary1980, 0);
  }
  check(zip_close(archive.get()) == 0);
  static_cast<void>(archive.release());  // Closing has freed it.
}

}  // namespace starpath
