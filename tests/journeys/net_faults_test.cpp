#include "core/app/app_const.h"
#include "engine/scene/scenes.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/stores/level_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/splash/startup.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/road.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using namespace ::testing;
using Reply = ScriptedServer::Reply;

// The app on a device that has met the real server once, and then meets a server that says something wrong.
class NetFaults : public Test {
 protected:
  NetFaults() {
    road::ToTheMap(stage, player);
    levels_ = LevelService::getInstance().GetList().size();
    packs_ = LevelResService::getInstance().GetList().size();
    AppConst::ApiHost = scripted.Address();
  }

  // The server says that both lists are newer than those stored, and then answers each request for them so.
  void SayNewerListsAre(const Reply& reply) {
    scripted.SetScript([reply](const ScriptedServer::Request& request) {
      if (!request.target.starts_with("/res/uptime.html")) return reply;
      return Reply::Of(R"({"code":0,"data":{"scene":4102444800,"res":4102444800}})");
    });
  }

  void ExpectTheStoredListsToStay() {
    EXPECT_EQ(LevelService::getInstance().GetList().size(), levels_);
    EXPECT_EQ(LevelResService::getInstance().GetList().size(), packs_);
  }

  LocalServer server;
  Stage stage;
  Player player{stage};
  ScriptedServer scripted;

 private:
  size_t levels_ = 0;
  size_t packs_ = 0;
};

TEST_F(NetFaults, ListsOfTheWrongShapeLeaveTheStoredOnesAndTheMapPlayable) {
  ASSERT_GT(LevelService::getInstance().GetList().size(), 3u);
  ASSERT_FALSE(LevelResService::getInstance().GetList().empty());
  const std::pair<const char*, Reply> kCases[] = {
      {"an object", Reply::Of(R"({"code":0,"data":{"id":1}})")},
      {"a text", Reply::Of(R"({"code":0,"data":"success"})")},
      {"null", Reply::Of(R"({"code":0,"data":null})")},
      {"no data", Reply::Of(R"({"code":0})")},
  };
  for (const auto& [name, reply] : kCases) {
    SCOPED_TRACE(name);
    SayNewerListsAre(reply);
    road::ToTheMap(stage, player);
    ExpectTheStoredListsToStay();
    EXPECT_TRUE(player.CanTouch("levelItem1"));

    // Nor does the list that the map asks for again while it is shown replace them.
    stage.Wait(2);
    ExpectTheStoredListsToStay();
  }
}

// A server that accepts and is silent, answers rubbish or answers nothing: each start still reaches the map,
// and the stars of this device stay.
TEST_F(NetFaults, EveryStartReachesTheMapWhateverTheServerSays) {
  ProgressService::getInstance().UpdateProgressForLevel(1, 3);
  const std::string huge = R"({"code":0,"data":[)" + std::string(40 << 20, ' ') + "]}";
  const std::pair<const char*, Reply> kCases[] = {
      {"an error page", Reply::Of("<html>不行</html>", 500)},
      {"cut short", Reply::Of(R"({"code":0,"data":{"scene":1}})").CutShort(3)},
      {"not JSON", Reply::Of("{\"code\":0,")},
      {"hung up", Reply{}},
      {"a huge body", Reply::Of(huge)},
      {"silence", {.thenStall = true}},
  };
  for (const auto& [name, reply] : kCases) {
    SCOPED_TRACE(name);
    scripted.AlwaysSay(reply);
    if (reply.thenStall) stage.networkPatience = {};
    stage.Restart();
    stage.Load("Launch");
    player.WaitForScene("Startup");
    // A silent server holds the start for one time-out.
    stage.WaitUntil([] { return Named<Startup>("Startup").beginStudy->IsActive(); }, 40);
    stage.Wait(0.5f);
    road::EnterTheMap(stage, player);
    ExpectTheStoredListsToStay();
    ASSERT_TRUE(ProgressService::getInstance().GetProgress(1));
    EXPECT_EQ(ProgressService::getInstance().GetProgress(1)->Star, 3);
  }
  AppConst::ApiHost = ScriptedServer::DeadAddress();
  road::ToTheMap(stage, player);
  ExpectTheStoredListsToStay();
}

// A data folder that takes no writes: one whose folder of stores is in the way from the start, and a full
// disk while playing, where every file that is saved goes first to a device that takes no byte.
TEST_F(NetFaults, ADataFolderThatTakesNoWritesStillLeadsToTheMapAndKeepsTheStarsShown) {
  AppConst::ApiHost = server.Address();
  const fs::path config = stage.DataFolder() / "Config";
  ASSERT_TRUE(fs::is_directory(config));
  const fs::path kept = stage.DataFolder() / "kept";
  fs::rename(config, kept);
  WriteFile(config, "a file is in the way");
  road::ToTheMap(stage, player);
  ProgressService::getInstance().UpdateProgressForLevel(2, 2);
  stage.Wait(2);
  EXPECT_EQ(ProgressService::getInstance().GetProgress(2)->Star, 2);
  EXPECT_TRUE(player.CanTouch("levelItem1"));
  EXPECT_GT(stage.log.TakeErrors("Cannot create"), 0);

  fs::remove(config);
  fs::rename(kept, config);
  road::ToTheMap(stage, player);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(stage.DataFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_FALSE(files.empty());
  const auto fill = [&](bool full) {
    for (const fs::path& file : files) {
      for (const char* companion : {".temp", ".new"}) {
        const fs::path path = file.string() + companion;
        fs::remove(path);
        if (full) fs::create_symlink("/dev/full", path);
      }
    }
  };
  fill(true);
  ProgressService::getInstance().UpdateProgressForLevel(3, 1);
  road::ShowLevel(stage, player, 1);
  stage.Wait(2);
  EXPECT_EQ(ProgressService::getInstance().GetProgress(3)->Star, 1);
  stage.log.TakeErrors("Disk full");
  fill(false);
  road::ToTheMap(stage, player);
  EXPECT_TRUE(player.CanTouch("levelItem1"));
}

// A child who has logged in before, and starts while the server is away.
TEST_F(NetFaults, ARememberedChildWhoStartsOfflineSeesTheirStarsAndTheyReachTheServerLater) {
  AppConst::ApiHost = server.Address();
  RoutineHost host;
  std::optional<UserInfo> user;
  host.Start(UserApi::GuestLogin([&](bool, const std::string&, const auto& given) { user = given; }));
  stage.WaitUntil([&] { return user.has_value(); });
  Membership::Remember(*user);
  road::StartTheApp(stage, player);
  ASSERT_EQ(Membership::Instance().UserId(), user->UserId);
  ProgressService::getInstance().UpdateProgressForLevel(1, 3);
  stage.Wait(1);

  AppConst::ApiHost = ScriptedServer::DeadAddress();
  road::ToTheMap(stage, player);
  EXPECT_EQ(Membership::Instance().UserId(), user->UserId);
  ASSERT_TRUE(ProgressService::getInstance().GetProgress(1));
  ProgressService::getInstance().UpdateProgressForLevel(2, 2);

  AppConst::ApiHost = server.Address();
  road::StartTheApp(stage, player);
  std::vector<StudyProgressInfo> cloud;
  bool answered = false;
  host.Start(StudyApi::GetStudyProgress([&](bool, const std::string&, const auto& got, int) {
    cloud = got;
    answered = true;
  }));
  stage.WaitUntil([&] { return answered; });
  EXPECT_THAT(cloud, Contains(StudyProgressInfo{.LevelId = 2, .Star = 2}));
}

}  // namespace
}  // namespace starpath
