/*
 * Follows an account through login, restart, logout and the change of day, and checks what
 * Membership, the stored settings and the two progress stores hold at each point. SetUser changes
 * the current user, while Remember stores the id and token that outlast stage.Restart. Player taps
 * drive the confirmation panel, so leaving an account is tested through the user interface.
 */
#include "net/account/membership.h"

#include "core/app/user_default_key.h"
#include "engine/scene/scenes.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/text/text.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/player.h"

namespace starpath {
namespace {

using namespace ::testing;

const UserInfo kUser = {.UserId = 8, .UserToken = "the-secret-token", .Mobile = "13800138000"};

Membership& Member() {
  return Membership::Instance();
}

using Account = PlayTest;

TEST_F(Account, IsRememberedAcrossRestartsWithoutItsTokenInTheClear) {
  Member().SetUser(kUser);
  Membership::Remember(kUser);
  // Carries the same id but no token, and must not wipe the token stored just before.
  Membership::Remember({.UserId = kUser.UserId});
  stage.Restart();
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UserId), kUser.UserId);
  EXPECT_EQ(Member().UserToken(), kUser.UserToken);
  for (const auto& entry : fs::recursive_directory_iterator(stage.DataFolder())) {
    if (entry.is_regular_file()) EXPECT_THAT(ReadFile(entry), Not(HasSubstr(kUser.UserToken))) << entry;
  }

  // Until the server has verified the token, the user is a guest.
  Member().SetCertification(1);
  EXPECT_THAT(
      std::tuple(Member().UserId(), Member().IsGuestUser(), Member().Mobile(), Member().Certification()),
      FieldsAre(0, true, "", 0));

  // Another id does clear it, so a token never passes to a different user.
  Membership::Remember({.UserId = 9});
  EXPECT_EQ(Member().UserToken(), "");
}

TEST_F(Account, EndsOnlyWhenThatIsConfirmedAndLeavesItsStarsOnTheDevice) {
  // Confirming leads to the Main scene, which has to exist for that.
  stage.AddAsset("Scenes/Main.json",
                 R"({"objects": [{"name": "Main Camera", "components": [{"class": "Camera"}]}]})");
  // Both ways of leaving behave alike except for their question, and each round restarts to begin
  // afresh.
  for (const auto& [end, question] :
       {std::pair{&Membership::LoginOut, "确定要退出登录吗？"}, {&Membership::ZhuXiao, "最后决定要注销？"}}) {
    stage.Restart();
    stage.Set();
    Member().IsLogin = true;
    Member().SetUser(kUser);
    Membership::Remember(kUser);
    ProgressService::getInstance().SetList({{.LevelId = 1, .Star = 3}});
    ModuleProgressService::getInstance().SetList({{.Course = 1, .Learn = 3}});

    end();
    EXPECT_EQ(Named<Text>("PanelMessage/box/view/textMsg").text, question);
    player.Tap("btnCancel2");
    EXPECT_TRUE(Member().IsLogin);
    EXPECT_EQ(Scenes::ActiveName(), "Test");

    end();
    player.Tap("btnConfirm");
    player.WaitForScene("Main");
    EXPECT_THAT(std::tuple(Member().IsLogin, Member().UserId(), Member().UserToken()),
                FieldsAre(false, 0, ""));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UserId, -1), 0);
    EXPECT_THAT(ProgressService::getInstance().GetList(), IsEmpty());
    EXPECT_THAT(ModuleProgressService::getInstance().GetList(), IsEmpty());

    stage.Restart();
    Member().SetUser(kUser);
    // The list in memory was emptied above, so the completed level must come from what the device
    // kept for this user.
    EXPECT_TRUE(ProgressService::getInstance().CompleteGame(1));
  }
}

TEST_F(Account, ANewLevelCountsForThatUserAndThatDay) {
  Member().SetPlayNewLevelDay();
  EXPECT_TRUE(Member().IsPlayNewLevel());
  // The day was noted for the guest, so the new user starts without it; the stored key ends in the
  // user's id.
  Member().SetUser(kUser);
  EXPECT_FALSE(Member().IsPlayNewLevel());
  Member().SetPlayNewLevelDay();
  EXPECT_TRUE(StoredSettings::Has("UserDefaultKey_PlayNewLevelDay_8"));
  // 25 hours reach the next date whatever the time of day.
  Calendar::SetVirtual(Calendar::Now() + std::chrono::hours(25));
  EXPECT_FALSE(Member().IsPlayNewLevel());
}

}  // namespace
}  // namespace starpath
