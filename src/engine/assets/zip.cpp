/*
 * Reads and makes zip files with libzip. A ZipReader keeps one archive open, and its public
 * methods take the mutex because libzip does not let threads share an archive; ReadInBlocks relies
 * on its caller for that. ExtractTo goes through the names twice, first to check them and then to
 * write. Zipped builds the whole archive in memory, and WriteZip puts the result into a file.
 */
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
  // The archive is let go with zip_discard, which never writes anything back.
  if (zip* archive = zip_open(file.c_str(), flags, &code)) return {archive, zip_discard};
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string, because the text may belong to the error that is cleaned up next.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), reason));
}

// A link that is already there must not carry the extraction elsewhere.
void CreateRealFolders(const fs::path& root, const fs::path& below) {
  // Goes from the top down, so the parents of each part have been dealt with before it is looked
  // at. For "a/b" it tests "a", then "a/b". The root itself may be a link and stays one.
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
  // An unknown name gives -1, which becomes a huge index that libzip refuses, so ReadInBlocks
  // throws.
  ReadInBlocks(zip_name_locate(archive_.get(), name.c_str(), 0), [&](std::string_view block) {
    // Counts the bytes really unpacked rather than the size that the entry states. As it comes
    // before the append, the content may pass the limit by up to one block.
    if (content.size() > kLargestAsset) throw std::runtime_error(name + " is too large");
    content += block;
  });
  return content;
}

void ZipReader::ExtractTo(const fs::path& folder) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> names(zip_get_num_entries(archive_.get(), 0));
  // All names are checked before the first write; in a single loop, a bad name near the end would
  // leave half the files behind.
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
    // Collects each folder on the way down once: "a/b/c.txt" adds "a" and "a/b". They are synced
    // at the end, since a new file's name is part of its folder.
    for (const fs::path& part : below) folders.insert(made /= part);
    // For "a/b/" the parent path is "a/b", so the folder has already been made above.
    if (names[i].ends_with('/')) continue;
    // A link in this place is removed itself, where opening it for writing would have changed the
    // file it points to.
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
  // Zero ends the loop. An error is negative, so it still enters the body and throws there.
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    take({block.data(), static_cast<size_t>(count)});
  }
}

// In memory, and only then to a file: a zip that libzip writes to a file of its own making has, on rare
// occasions, failed to open as "Read-only" while many were being written at once.
Bytes Zipped(const std::vector<ZipEntry>& entries) {
  // The DOS date has the day in its low five bits, the month from bit 5 and the years since 1980
  // from bit 9. A fixed date keeps the time of writing out of the bytes.
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  // What libzip makes of no entries at all is no archive; an empty one is its end record alone.
  if (entries.empty()) return Bytes("PK\x05\x06", 4) + Bytes(18, '\0');
  const auto fail = [](std::string_view doing, const zip_error_t* error) {
    throw std::runtime_error(
        fmt::format("Cannot {} a zip: {}", doing, zip_error_strerror(const_cast<zip_error_t*>(error))));
  };
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* made = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!made) fail("make", &error);
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> bytes(made, zip_source_free);
  zip* archive = zip_open_from_source(bytes.get(), ZIP_TRUNCATE, &error);
  if (!archive) fail("make", &error);
  zip_source_keep(bytes.get());  // Closing the archive lets go of it; its bytes are read after.
  try {
    const auto check = [&](bool succeeded) {
      if (!succeeded) fail("write", zip_get_error(archive));
    };
    for (const auto& [name, content, compress] : entries) {
      // The content is not copied. It must stay in place until zip_close, which is when libzip
      // reads it.
      zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
      const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
      // The archive owns the source only once adding it has succeeded; until then it has to be
      // freed here.
      if (index < 0) zip_source_free(source);
      check(index >= 0);
      zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
      zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0);
    }
    // The entries are compressed and written here. A failed close leaves the archive open, so
    // discarding it below is right; after a successful one nothing in this block can throw.
    check(zip_close(archive) == 0);
  } catch (...) {
    zip_discard(archive);
    throw;
  }

  zip_stat_t facts;
  zip_stat_init(&facts);
  // The size has to be known first, as the buffer is filled by a single read, and a shorter read
  // counts as a failure.
  if (zip_source_stat(bytes.get(), &facts) != 0 || zip_source_open(bytes.get()) != 0) {
    fail("read", zip_source_error(bytes.get()));
  }
  Bytes zipped(facts.size, '\0');
  const zip_int64_t read = zip_source_read(bytes.get(), zipped.data(), zipped.size());
  zip_source_close(bytes.get());
  if (read != static_cast<zip_int64_t>(zipped.size())) fail("read", zip_source_error(bytes.get()));
  return zipped;
}

void WriteZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
  WriteFile(file, Zipped(entries));
}

}  // namespace starpath
