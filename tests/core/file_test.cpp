/*
 * Runs the file helpers against a real file system: text written by way of a companion file,
 * archives unpacked by Upzip, and the checks on digests, disk space and paths. Every test starts
 * from the stage and the save and config paths that the fixture holds. Outcomes are read back from
 * the files left on disk, the stored settings and the stage's log. Archives are built on the spot
 * with WriteZip, and some are altered byte by byte before they are unpacked.
 */
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/app/user_default_key.h"
#include "core/files/file_util.h"
#include "core/files/path_helper.h"
#include "engine/assets/zip.h"
#include "engine/base/random.h"
#include "engine/settings/stored_settings.h"
#include "support/stage.h"

namespace starpath {
namespace {

using namespace FileUtil;

class FileTest : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the stage already exists when the
  // paths are set up.
  FileTest() { PathHelper::InitPath(); }

  // A failed write throws nothing; it stores a 1 here, and the next write that succeeds clears it.
  static bool WriteFailed() { return StoredSettings::GetInt(UserDefaultKey::UpdateResListFail) == 1; }

  Stage stage;
  const std::string folder = PathHelper::GetSaveDirectory();
  const std::string file = PathHelper::GetConfigPath() + "CacheTime.txt";
};

TEST_F(FileTest, OnlyASafeWriteLeavesACompanion) {
  // The third argument switches the companion off. Either way a newline is added to the text.
  WriteToFile("plain", file, false);
  EXPECT_EQ(LoadFile(file), "plain\n");
  EXPECT_FALSE(fs::exists(file + ".temp"));

  WriteToFile("{}", file);
  EXPECT_EQ(LoadFile(file), "{}\n");
  EXPECT_EQ(LoadFile(file + ".temp"), "{}\n");
  // The two entries are CacheTime.txt and its .temp; an intermediate file left behind would make
  // three.
  EXPECT_EQ(std::distance(fs::directory_iterator(PathHelper::GetConfigPath()), {}), 2);
  EXPECT_EQ(LoadFile(folder + "absent"), "");
}

TEST_F(FileTest, AFailedWriteIsFlaggedAndLeavesTheOldFile) {
  WriteToFile("x", folder + "no/such/folder.txt");
  EXPECT_TRUE(WriteFailed());
  EXPECT_EQ(stage.log.Count("write resList fail"), 1);

  WriteToFile("old", file);
  EXPECT_FALSE(WriteFailed());

  // The disk fills up between the companion and the file.
  fs::create_symlink("/dev/full", file + ".new");
  // Writing to /dev/full fails with ENOSPC, so what goes to the .new name never takes the place of
  // the old file.
  WriteToFile("new", file);
  EXPECT_TRUE(WriteFailed());
  EXPECT_EQ(LoadFile(file), "old\n");
  EXPECT_EQ(stage.log.TakeErrors("Disk full"), 1);
}

TEST_F(FileTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
  // The texts differ in length as well as in letter, so neither a cut nor a mixed file equals one
  // of them.
  const std::string texts[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  WriteToFile(texts[0], file);
  for (int kill = 0; kill < 100; ++kill) {
    // The value is in microseconds, at most 8 ms. It starts at 1 because 0 would disarm the timer,
    // and waitpid would then wait forever on an endless writer.
    const itimerval moment{.it_interval = {}, .it_value = {0, Random::Int(1, 8000)}};
    // A forked child does not inherit timers, so it has to set its own.
    const pid_t writer = fork();
    if (writer == 0) {
      setitimer(ITIMER_REAL, &moment, nullptr);  // Its signal ends the process without warning.
      // Rounds take turns in which text comes first: round 0 starts with the a's, round 1 with the
      // b's.
      for (int turn = kill;; ++turn) WriteToFile(texts[turn % 2], file);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string left = LoadFile(file);
    ASSERT_TRUE(left == texts[0] + "\n" || left == texts[1] + "\n") << "torn at " << left.size() << " bytes";
  }
}

TEST_F(FileTest, UnpacksAPackOverWhatIsThere) {
  // The folder unlisted has no entry of its own, so unpacking must create it for b.txt.
  WriteZip(folder + "pack.zip", {{"声音/"}, {"声音/a.txt", "new"}, {"unlisted/b.txt", "b"}});
  CreateFolders(folder + "out/声音");
  // These 16 bytes are longer than the new 3, so a file that was not truncated would show a
  // leftover tail.
  WriteFile(folder + "out/声音/a.txt", "older and longer");
  Upzip(folder + "pack.zip", folder + "out");
  EXPECT_EQ(LoadFile(folder + "out/声音/a.txt"), "new");
  EXPECT_EQ(LoadFile(folder + "out/unlisted/b.txt"), "b");
}

TEST_F(FileTest, NoEntryIsWrittenOutsideTheFolder) {
  for (const std::string& name :
       {std::string("../escaped"), std::string("a/../../escaped"), folder + "escaped"}) {
    // The harmless entry comes first: if names were checked only when reached, the folder out
    // would already exist.
    WriteZip(folder + "pack.zip", {{"first", "x"}, {name, "x"}});
    EXPECT_THROW(Upzip(folder + "pack.zip", folder + "out"), std::runtime_error) << name;
    EXPECT_FALSE(fs::exists(folder + "escaped"));
    EXPECT_FALSE(fs::exists(folder + "out"));
  }

  CreateFolders(folder + "out");
  // Here the names stay inside, but links already on disk lead out: door as a parent folder,
  // window as the target itself.
  fs::create_directory_symlink(folder, folder + "out/door");
  fs::create_symlink(folder + "escaped", folder + "out/window");
  WriteZip(folder + "pack.zip", {{"door/escaped", "x"}, {"window", "x"}});
  Upzip(folder + "pack.zip", folder + "out");
  EXPECT_FALSE(fs::exists(folder + "escaped"));
}

TEST_F(FileTest, AnEntryThatClaimsToBeALinkBecomesAPlainFile) {
  WriteZip(folder + "pack.zip", {{"link", "/etc/passwd"}});
  Bytes zip = ReadFile(folder + "pack.zip");
  constexpr int kModeInDirectoryEntry = 40;
  // PK\1\2 begins an entry of the central directory. The two bytes are the little-endian mode
  // 0xA1FF, a symbolic link with all permissions.
  zip.replace(zip.find("PK\1\2") + kModeInDirectoryEntry, 2, "\xff\xa1");
  WriteFile(folder + "pack.zip", zip);

  Upzip(folder + "pack.zip", folder + "out");
  EXPECT_FALSE(fs::is_symlink(folder + "out/link"));
  EXPECT_EQ(LoadFile(folder + "out/link"), "/etc/passwd");
}

TEST_F(FileTest, ADamagedPackFailsToUnpack) {
  // The content has to lie uncompressed in the archive, or the search for "some" below would find
  // nothing.
  WriteZip(folder + "pack.zip", {{"a", "some content", false}});
  Bytes zip = ReadFile(folder + "pack.zip");
  WriteFile(folder + "cut.zip", zip.substr(0, zip.size() / 2));
  // Four bytes replace four, so sizes and offsets still hold and only the checksum gives the
  // change away.
  WriteFile(folder + "changed.zip", zip.replace(zip.find("some"), 4, "same"));
  for (const char* name : {"cut.zip", "changed.zip", "absent.zip"}) {
    EXPECT_THROW(Upzip(folder + name, folder + "out"), std::runtime_error) << name;
  }
}

TEST_F(FileTest, APackIsNamedAfterItsMd5) {
  // This is the MD5 of "abc". The extension may be missing, but the digest must be in lower case.
  const std::pair<const char*, bool> names[] = {{"900150983cd24fb0d6963f7d28e17f72.zip", true},
                                                {"900150983cd24fb0d6963f7d28e17f72", true},
                                                {"900150983CD24FB0D6963F7D28E17F72.zip", false}};
  for (const auto& [name, fits] : names) {
    WriteFile(folder + name, "abc");
    EXPECT_EQ(CheckZipMd5(folder + name), fits) << name;
  }
  // An unreadable file has no digest, and this one no name.
  EXPECT_FALSE(CheckZipMd5(folder + ".zip"));
  EXPECT_EQ(stage.log.TakeErrors("GetMD5HashFromFile() fail,error:"), 1);
}

TEST_F(FileTest, AFullDiskOrQuotaIsToldToTheUser) {
  for (const int reason : {ENOSPC, EDQUOT}) {
    EXPECT_EQ(CheckDiskFullException(FileError("write", file, reason)),
              "手机存储空间不足，请先释放存储空间！");
  }
  // The error number decides, not the wording: a plain exception that says "disk full" does not
  // count.
  EXPECT_FALSE(CheckDiskFullException(FileError("write", file, EACCES)));
  EXPECT_FALSE(CheckDiskFullException(std::runtime_error("disk full")));
}

TEST_F(FileTest, OnlySavedFilesNeedTheFileProtocol) {
  const std::string shipped = PathHelper::GetStreamingDirectory() + "Levels/x";
  EXPECT_EQ(PathHelper::AddFileProtocol(shipped), shipped);
  EXPECT_EQ(PathHelper::AddFileProtocol(file), "file://" + file);
}

}  // namespace
}  // namespace starpath
