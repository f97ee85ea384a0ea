/*
 * Drives the lesson and module progress stores against a scripted server and compares the requests
 * that arrive, the files in the Config folder and the lists in memory. The Uploads fixture points
 * the API at its server and signs in user 8; a test then records stars, and Sent() steps the stage
 * so that uploads finish and returns the requests not yet seen. Lesson updates start uploading by
 * themselves, while module records wait for UpdateCloud. The last test uses LocalServer instead
 * and carries stars through a login, an outage and an emptied data folder.
 */
#include "core/app/app_const.h"
#include "core/ui/game_manager.h"
#include "engine/http/http.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/api_fixture.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "support/local_server.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using namespace ::testing;
using Lessons = std::vector<StudyProgressInfo>;
using Modules = std::vector<ModuleProgressInfo>;

ProgressService& LessonStore() {
  return ProgressService::getInstance();
}

ModuleProgressService& ModuleStore() {
  return ModuleProgressService::getInstance();
}

// The user is set before the instances go, so that the stores built by the next getInstance()
// belong to the new user and use files such as LessonProgress_8.txt.
void SwitchTo(const UserInfo& user) {
  Membership::Instance().SetUser(user);
  ProgressService::DestoryInstance();
  ModuleProgressService::DestoryInstance();
}

// User 8, and a server that shows what was sent.
class Uploads : public Test {
 protected:
  Uploads() {
    AppConst::ApiHost = server.Address();
    Accept(true);
    SwitchTo({.UserId = 8});
  }

  void Accept(bool accept) {
    server.AlwaysSay(ScriptedServer::Reply::Of(accept ? R"({"code":0,"data":"success"})" : R"({"code":5})"));
  }
  void HangUp() { server.AlwaysSay({}); }  // Each request ends without a reply.

  // Lets the uploads end, and returns those since the last call, without what every request carries.
  std::vector<std::string> Sent() {
    stage.Step(10);
    std::vector<std::string> sent;
    for (const auto requests = server.Requests(); seen_ < requests.size(); ++seen_) {
      const auto& [method, target, head, body] = requests[seen_];
      const std::string query = target.substr(target.find('?') + 1);
      // A GET has its parameters in the query. For other methods they are in the body, so the
      // query's part before "&time" is put in front of it. The cut at "&platform" then leaves, for
      // example, "id=8&course=1&star=0".
      const std::string all = method == "GET" ? query : query.substr(0, query.find("&time")) + "&" + body;
      sent.push_back(all.substr(0, all.find("&platform")));
    }
    return sent;
  }

  static std::string Carrying(const Modules& records, int userId = 8) {
    return fmt::format("id={}&progress={}", userId, Http::Escape(JsonHelper::ToJson(records)));
  }

  template <class T>
  std::vector<T> Saved(const std::string& name) const {
    return JsonHelper::getArrayForWrapper<T>(ReadFile(stage.DataFolder() / "Config" / name));
  }

  // Declared before stage and therefore destroyed after it, so the server is still there while the
  // stage is torn down.
  ScriptedServer server;
  Stage stage;

 private:
  size_t seen_ = 0;
};

TEST_F(Uploads, BetterLessonsGoOneAtATimeAndOnlyALostTransferStopsTheChain) {
  // Three of the five updates improve something: lesson 1 with 0 stars, as a first record, then
  // lesson 2 with 1 and with 3. The first goes out at once and the others queue. Both queued
  // requests arrive with 3 stars, so the star is read when a request is sent.
  for (const auto& [level, star] : Lessons{{1, 0}, {2, 1}, {2, 3}, {2, 2}, {1, 0}}) {
    LessonStore().UpdateProgressForLevel(level, star);
  }
  EXPECT_THAT(Sent(), ElementsAre("id=8&course=1&star=0", "id=8&course=2&star=3", "id=8&course=2&star=3"));

  // The server refuses the 5, which is answered all the same: the 6 behind it goes at once.
  Accept(false);
  LessonStore().UpdateProgressForLevel(5, 1);
  LessonStore().UpdateProgressForLevel(6, 1);
  EXPECT_THAT(Sent(), ElementsAre("id=8&course=5&star=1", "id=8&course=6&star=1"));
  // The request for 7 is lost, so 8 stays in the queue. The update of 9 sets the chain going again
  // from 8; 7 itself is not repeated.
  HangUp();
  LessonStore().UpdateProgressForLevel(7, 1);
  LessonStore().UpdateProgressForLevel(8, 1);
  EXPECT_THAT(Sent(), ElementsAre("id=8&course=7&star=1"));
  Accept(true);
  LessonStore().UpdateProgressForLevel(9, 1);
  EXPECT_THAT(Sent(), ElementsAre("id=8&course=8&star=1", "id=8&course=9&star=1"));

  // An upload that ends with its host, and never calls back.
  LessonStore().UpdateProgressForLevel(10, 1);
  // Stopping the routines ends the upload of 10 without its callback. If the store went on waiting
  // for it, 11 would stay in the queue.
  GameManager::Instance().StopAllRoutines();
  LessonStore().UpdateProgressForLevel(11, 1);
  EXPECT_THAT(Sent(), Contains("id=8&course=11&star=1"));
}

// Runs each field through the stars 0, 2 and 1 and reads the file after each update: 0 is stored
// as 1, 2 replaces it, and the final 1 leaves the 2 in place.
TEST_F(Uploads, EachModuleKeepsItsBestAndAtLeastOneStar) {
  const std::pair<LevelType, int ModuleProgressInfo::*> modules[] = {
      {LevelType::Exam, &ModuleProgressInfo::Exam},
      {LevelType::Game, &ModuleProgressInfo::Game},
      {LevelType::Draw, &ModuleProgressInfo::Draw},
      {LevelType::Sing, &ModuleProgressInfo::Sing},
      {LevelType::Creator, &ModuleProgressInfo::Creator},
      {LevelType::Recognize, &ModuleProgressInfo::Recognize},
      {LevelType::Learn, &ModuleProgressInfo::Learn}};
  ModuleProgressInfo expected{.Course = 5};
  ModuleStore().UpdateProgressForModule(5, LevelType::None, 3);
  for (const auto& [type, field] : modules) {
    for (const auto& [star, best] : {std::pair{0, 1}, {2, 2}, {1, 2}}) {
      ModuleStore().UpdateProgressForModule(5, type, star);
      expected.*field = best;
      EXPECT_THAT(Saved<ModuleProgressInfo>("ModuleProgress_8.txt"), ElementsAre(expected));
    }
  }
  ModuleStore().UpdateProgress({.Course = 5, .Learn = 1, .Sing = 3});
  expected.Sing = 3;
  EXPECT_EQ(*ModuleStore().GetProgress(5), expected);

  ModuleStore().ResetProgress();
  EXPECT_THAT(ModuleStore().GetList(), IsEmpty());
  // The companion has to go as well, because a store falls back on its .temp file when the main
  // file cannot be read.
  EXPECT_FALSE(fs::exists(stage.DataFolder() / "Config/ModuleProgress_8.txt.temp"));
}

// UpdateProgressForModule just records; the request goes out with UpdateCloud. Both improvements
// queue the record, hence first appears twice, in its state at sending. The later Learn 1 improves
// nothing and adds no entry.
TEST_F(Uploads, AModuleRecordWaitsUntilAnUploadThatCarriedItSucceeds) {
  const ModuleProgressInfo first{.Course = 1, .Learn = 2, .Game = 1};
  Accept(false);
  ModuleStore().UpdateProgressForModule(1, LevelType::Learn, 2);
  ModuleStore().UpdateProgressForModule(1, LevelType::Game, 1);
  ModuleStore().UpdateProgressForModule(1, LevelType::Learn, 1);
  EXPECT_THAT(Sent(), IsEmpty());
  ModuleStore().UpdateCloud();
  EXPECT_THAT(Sent(), ElementsAre(Carrying({first, first})));

  // Two uploads overlap, and the first record improves while both are under way.
  const ModuleProgressInfo second{.Course = 2, .Sing = 3};
  // The refused records are still waiting, so the first upload repeats them and the second adds
  // course 2. A body is fixed when UpdateCloud is called, so the later rise to Game 3 is in
  // neither. The two successes clear what they carried, but course 1 has changed since and goes
  // once more.
  Accept(true);
  ModuleStore().UpdateCloud();
  ModuleStore().UpdateProgress(second);
  ModuleStore().UpdateCloud();
  ModuleStore().UpdateProgressForModule(1, LevelType::Game, 3);
  EXPECT_THAT(Sent(), UnorderedElementsAre(Carrying({first, first}), Carrying({first, first, second})));
  ModuleStore().UpdateCloud();
  EXPECT_THAT(Sent(), ElementsAre(Carrying({{.Course = 1, .Learn = 2, .Game = 3}})));
  ModuleStore().UpdateCloud();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Uploads, AMergeKeepsTheHigherStarsAndSendsOnlyWhatTheServerLacks) {
  // merged keeps the local order and appends what only the server had; sent lists the lessons
  // whose local star is higher or which the server lacks. In the first case 1 goes up, 2 takes the
  // server's 2 stars and 4 is appended. An equal star is not sent, but a 0 that the server lacks
  // is.
  const struct {
    Lessons local, server, merged;
    std::vector<std::string> sent;
  } cases[] = {
      {{{1, 3}, {2, 1}}, {{2, 2}, {4, 1}}, {{1, 3}, {2, 2}, {4, 1}}, {"id=8&course=1&star=3"}},
      {{{1, 3}, {2, 1}}, {{2, 1}, {1, 2}}, {{1, 3}, {2, 1}}, {"id=8&course=1&star=3"}},
      {{{1, 1}}, {{1, 2}}, {{1, 2}}, {}},
      {{{1, 0}}, {}, {{1, 0}}, {"id=8&course=1&star=0"}},
      {{}, {{3, 2}}, {{3, 2}}, {}},
  };
  for (const auto& one : cases) {
    LessonStore().SetList(one.local);
    LessonStore().CompareCloudProgress(one.server);
    EXPECT_EQ(Saved<StudyProgressInfo>("LessonProgress_8.txt"), one.merged);
    EXPECT_EQ(Sent(), one.sent);
  }

  // Course 5 is merged field by field: Learn max(3, 2) = 3 and Game max(1, 3) = 3. As Learn and
  // Exam are higher here than on the server, the merged record is sent whole; course 6 came from
  // the server and is not sent back.
  const Modules merged = {{.Course = 5, .Learn = 3, .Game = 3, .Exam = 2}, {.Course = 6, .Draw = 1}};
  ModuleStore().SetList({{.Course = 5, .Learn = 3, .Game = 1, .Exam = 2}});
  ModuleStore().CompareCloudProgress({merged[1], {.Course = 5, .Learn = 2, .Game = 3}});
  EXPECT_EQ(Saved<ModuleProgressInfo>("ModuleProgress_8.txt"), merged);
  EXPECT_THAT(Sent(), ElementsAre(Carrying({merged[0]})));
}

TEST_F(Uploads, AGuestSendsModulesButNoLessonsAndBothCanBeTakenOver) {
  const Modules modules = {{.Course = 1, .Learn = 2}};
  EXPECT_EQ(LessonStore().GetGuestList(), std::nullopt);
  SwitchTo({});
  // Under user id 0 the lesson is stored but not uploaded, while the module upload goes out with
  // id=0.
  LessonStore().UpdateProgressForLevel(1, 2);
  ModuleStore().UpdateProgress(modules[0]);
  ModuleStore().UpdateCloud();
  EXPECT_THAT(Sent(), ElementsAre(Carrying(modules, 0)));

  SwitchTo({.UserId = 8});
  EXPECT_EQ(LessonStore().GetGuestList(), (Lessons{{1, 2}}));
  EXPECT_EQ(ModuleStore().GetGuestList(), modules);
  EXPECT_THAT(LessonStore().GetList(), IsEmpty());
}

TEST_F(Uploads, NeverGoToAnotherAccountHoweverTheUserChanges) {
  const std::function<void(int)> changes[] = {
      [](int userId) { SwitchTo({.UserId = userId}); },
      [](int userId) {
        Membership::Instance().SetUser(UserInfo{.UserId = userId});
        LessonStore().ResetList();
        ModuleStore().ResetList();
      },
      // The stores are still the earlier user's, as they are during the real-name check.
      [](int userId) { Membership::Instance().SetUser(UserInfo{.UserId = userId}); },
  };
  int level = 0;
  for (const auto& change : changes) {
    SwitchTo({.UserId = 8});
    // A fresh course each round: user 8 already has 3 stars for the earlier ones, so 1 star there
    // would be no improvement and would send nothing.
    const ModuleProgressInfo underWay{.Course = ++level, .Learn = 1};
    LessonStore().UpdateProgressForLevel(level, 1);
    ModuleStore().UpdateProgress(underWay);
    ModuleStore().UpdateCloud();
    LessonStore().UpdateProgressForLevel(level, 3);
    ModuleStore().UpdateProgressForModule(level, LevelType::Exam, 3);

    change(9);
    // What was under way finishes with user 8's id. The waiting 3-star records may go out neither
    // now nor through the explicit uploads below.
    EXPECT_THAT(Sent(),
                UnorderedElementsAre(fmt::format("id=8&course={}&star=1", level), Carrying({underWay})));
    LessonStore().UpdateCloudProgress();
    ModuleStore().UpdateCloud();
    EXPECT_THAT(Sent(), IsEmpty());
  }
}

TEST_F(Uploads, AnAnswerToTheEarlierUserLeavesTheNextUsersRecordsWaiting) {
  ModuleStore().UpdateProgress({.Course = 1, .Learn = 1});
  ModuleStore().UpdateCloud();
  // User 8's upload is still unanswered here. Its success arrives inside Sent(), when the store
  // already holds user 9's record, and must not strike that record off the waiting ones.
  Membership::Instance().SetUser(UserInfo{.UserId = 9});
  ModuleStore().ResetList();
  ModuleStore().SetList({});
  const ModuleProgressInfo record{.Course = 2, .Draw = 2};
  ModuleStore().UpdateProgress(record);
  EXPECT_THAT(Sent(), SizeIs(1));

  ModuleStore().UpdateCloud();
  EXPECT_THAT(Sent(), ElementsAre(Carrying({record}, 9)));
  EXPECT_THAT(Saved<ModuleProgressInfo>("ModuleProgress_9.txt"), ElementsAre(record));
}

using ProgressOnTheServer = ApiFixture;

TEST_F(ProgressOnTheServer, CatchesUpWithStarsEarnedOfflineAndReachesAnotherDevice) {
  constexpr auto kMobile = "13800138000";
  LocalServer server;
  Ask(UserApi::GetCaptcha, kMobile);
  const UserInfo user = std::get<2>(Ask(UserApi::MobileLogin, kMobile, server.CodeFor(kMobile))).value();
  const auto startAndSynchronise = [&] {
    stage.Restart();
    SwitchTo(user);
    LessonStore().CompareCloudProgress(std::get<2>(Ask(StudyApi::GetStudyProgress)));
    ModuleStore().CompareCloudProgress(std::get<2>(Ask(StudyApi::GetModuleProgress)));
    stage.Step(10);
  };
  const auto play = [&](int level, int star) {
    LessonStore().UpdateProgressForLevel(level, star);
    ModuleStore().UpdateProgressForModule(level, LevelType::Sing, star);
    ModuleStore().UpdateCloud();
    stage.Step(10);
  };

  startAndSynchronise();
  play(1, 1);
  play(2, 2);
  EXPECT_EQ(std::get<2>(Ask(StudyApi::GetStudyProgress)), (Lessons{{1, 1}, {2, 2}}));
  EXPECT_THAT(std::get<2>(Ask(StudyApi::GetModuleProgress)), SizeIs(2));
  // With the server down the 3 stars stay in the local files. The next synchronisation finds them
  // higher than the server's 1 and uploads them.
  server.Stop();
  play(1, 3);
  server.Start();
  startAndSynchronise();

  // Without local files the lists can come from the server alone, as on another device.
  fs::remove_all(stage.DataFolder() / "Config");
  startAndSynchronise();
  EXPECT_EQ(CopyOf(LessonStore().GetList()), (Lessons{{1, 3}, {2, 2}}));
  EXPECT_EQ(CopyOf(ModuleStore().GetList()), (Modules{{.Course = 1, .Sing = 3}, {.Course = 2, .Sing = 2}}));
}

}  // namespace
}  // namespace starpath
