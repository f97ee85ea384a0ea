/*
 * Checks what is kept on disk: plain files, settings, credentials and assets. The pattern is to
 * store something, often damage the file behind the engine's back, restart the stage so that
 * nothing is answered from memory, and read again. Settings are written by a worker after a step,
 * so a test must wait for the jobs before it looks at the file.
 */
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "engine/jobs/jobs.h"
#include "engine/render/picture.h"
#include "engine/settings/credential_store.h"
#include "engine/settings/stored_settings.h"
#include "support/player.h"

namespace starpath {
namespace {

using SettingsTest = PlayTest;
using AssetsTest = PlayTest;

// Read whole whatever their size, and so are files whose size is not known beforehand.
TEST(Files, AreReadWholeWhateverTheirSize) {
  const TempFolder folder;
  for (const size_t size :
       {size_t{0}, size_t{1}, size_t{256} << 10, (size_t{256} << 10) + 1, size_t{3} << 20}) {
    Bytes content(size, '\0');
    // The second term keeps blocks from looking alike: bytes 256 KiB apart differ by 20 or 21
    // modulo 256, so a block read twice or out of place shows.
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
    WriteFile(folder / "file", content);
    EXPECT_EQ(ReadFile(folder / "file"), content) << size << " bytes";
  }
  // Linux reports a size of 0 for files in /proc, so the reader has to go on until the end of the
  // data instead of relying on the size.
  EXPECT_TRUE(ReadFile("/proc/self/status").starts_with("Name:"));
  EXPECT_THROW(ReadFile(folder / "absent"), FileError);
}

TEST_F(SettingsTest, AreSavedAfterTheStepAndComeBackWithTheirTypes) {
  StoredSettings::SetInt("stars", 3);
  stage.Step();
  Jobs::WaitUntilIdle();
  EXPECT_THAT(ReadFile(stage.DataFolder() / "Settings.json"), ::testing::HasSubstr("stars"));

  StoredSettings::SetString("word", "猫");
  stage.Restart();
  EXPECT_EQ(StoredSettings::GetInt("stars"), 3);
  EXPECT_EQ(StoredSettings::GetString("word"), "猫");
  // A value of another type counts as absent and gives the fallback.
  EXPECT_EQ(StoredSettings::GetInt("word", 9), 9);
  EXPECT_EQ(StoredSettings::GetString("absent", "a"), "a");
}

TEST_F(SettingsTest, ADamagedFileIsReadFromItsCompanionOrKeptAside) {
  const fs::path file = stage.DataFolder() / "Settings.json";
  StoredSettings::SetInt("stars", 3);
  StoredSettings::SaveNow();
  WriteFile(file, "{\"sta");
  stage.Restart();
  EXPECT_EQ(StoredSettings::GetInt("stars"), 3);

  // No setting may be changed from here to the restart, since a restart saves changes and would
  // overwrite the planted text.
  WriteFile(file, "precious rubbish");
  // Valid JSON, but a list rather than an object, so the companion can't help either.
  WriteFile(file.string() + ".temp", "[]");
  stage.Restart();
  EXPECT_FALSE(StoredSettings::Has("stars"));
  EXPECT_EQ(stage.log.TakeErrors("Settings.json"), 1);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "precious rubbish");
}

TEST_F(SettingsTest, WithoutAKeyringACredentialIsSealedAndForItsOwnerOnly) {
  CredentialStore::Set("token", "open sesame");
  stage.Restart();
  EXPECT_EQ(CredentialStore::Get("token"), "open sesame");

  const fs::path vault = stage.DataFolder() / "Credentials";
  for (const auto& file : fs::directory_iterator(vault)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Bytes content = ReadFile(file);
    EXPECT_THAT(content, ::testing::Not(::testing::HasSubstr("sesame")));
    // One flipped bit must be enough for the credential to be refused. The key stays whole, so it
    // is the seal on the content that fails, and the answer is empty rather than garbled.
    content.back() ^= 1;
    if (file.path() != vault / "key") WriteFile(file, content);
  }
  EXPECT_EQ(CredentialStore::Get("token"), "");

  CredentialStore::Set("token", "again");
  EXPECT_EQ(CredentialStore::Get("token"), "again");
  CredentialStore::Set("token", "");
  EXPECT_EQ(CredentialStore::Get("token"), "");
}

TEST_F(AssetsTest, AreSharedWhileHeldAndABundleHidesWhatIsBuiltIn) {
  stage.AddPicture("Sprites/cat", Bitmap(1, 1));
  const PicturePtr builtIn = Assets::Load<Picture>("Sprites/cat");
  EXPECT_EQ(Assets::Load<Picture>("Sprites/cat.png"), builtIn);
  EXPECT_EQ(Assets::TryLoad<Picture>("../assets/Sprites/cat"), nullptr);

  WriteZip(stage.DataFolder() / "bundle", {{"Root/Sprites/cat.png", Bitmap(2, 2).EncodePng()}});
  const SourcePtr bundle = OpenBundle(stage.DataFolder() / "bundle", "Root/");
  Assets::Mount(bundle);
  const PicturePtr bundled = Assets::Load<Picture>("Sprites/cat");
  Assets::Unmount(bundle);
  // The sizes tell the two pictures apart. The bundled one must still yield its texels after its
  // source is unmounted.
  EXPECT_EQ(bundled->Texels().width, 2);
  EXPECT_EQ(Assets::Load<Picture>("Sprites/cat"), builtIn);
}

}  // namespace
}  // namespace starpath
