/*
 * Runs the whole startup queue against a scripted server and checks what it asks, how it ends and
 * what it leaves behind. Start() makes one run and notes the outcome, the paths asked and the last
 * progress tick, which the tests then compare. What one run keeps on disk is there for the next,
 * so several starts in a test build on each other until Reinstall() clears the ground. The last
 * test builds its queues by hand, to look at the queue itself.
 */
#include <map>

#include "core/app/app_const.h"
#include "core/app/user_default_key.h"
#include "engine/settings/stored_settings.h"
#include "net/api/network_service.h"
#include "net/api_fixture.h"
#include "net/stores/level_service.h"
#include "net/stores/module_progress_service.h"
#include "net/stores/progress_service.h"
#include "startup/catalogue/level_res_service.h"
#include "startup/steps/startup_steps.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using namespace ::testing;
using Reply = ScriptedServer::Reply;
using Replies = std::map<std::string, Reply>;

constexpr auto kStamps = "/res/uptime.html";
constexpr auto kLevels = "/res/scene.html";
constexpr auto kPacks = "/res/all.html";
constexpr auto kVerify = "/member/verify.html";
constexpr auto kLessons = "/member/learnInfo.html";
constexpr auto kModules = "/member/learnInfoModule.html";
constexpr int kUserId = 7;

// The envelope names the account that the data belongs to. A test passes another memberId to make
// an answer that belongs to somebody else.
Reply Data(const std::string& data, int memberId = kUserId) {
  return Reply::Of(fmt::format(R"({{"code": 0, "memberid": {}, "data": {}}})", memberId, data));
}

// The first number stamps the level list and the second the pack list. A list counts as outdated
// when its stamp differs from the one kept with it.
Reply StampsOf(int levels, int packs) {
  return Data(fmt::format(R"({{"scene": {}, "res": {}}})", levels, packs));
}

// Without a '?' find() gives npos, and substr() then takes the whole target. So
// "/res/all.html?a=1" and "/res/all.html" both give "/res/all.html".
std::string PathOf(const ScriptedServer::Request& request) {
  return request.target.substr(0, request.target.find('?'));
}

class StartupSteps : public ApiFixture {
 protected:
  // The server is a member, so it is already built when this body runs and its address is known
  // before any step asks for it.
  StartupSteps() { AppConst::ApiHost = server.Address(); }

  // A start of the app, against a sound server but for these replies. Returns "complete", or why it quit.
  std::string Start(Replies replies = {}) {
    // insert() leaves keys that are already there alone, so the replies of the test win and the
    // sound ones only fill the gaps.
    replies.insert(sound.begin(), sound.end());
    // The script owns its copy of the map, as it outlives this call. Looking up a path that is not
    // in the map adds an empty reply, which is why the lambda is mutable.
    server.SetScript([replies](const auto& request) mutable { return replies[PathOf(request)]; });
    stage.Restart();
    // The server remembers the requests of all starts. This count marks where those of the present
    // one begin, and the erase below drops the ones before it.
    const size_t earlier = server.Requests().size();
    std::vector<std::string> outcomes;
    StartupQueue queue;
    queue.OnQueueComplete.Add([&](StartupQueue&) { outcomes.push_back("complete"); });
    queue.OnQueueQuit.Add([&](StartupQueue&, const MsgEventArgs& reason) { outcomes.push_back(reason.Msg); });
    // The callback hands over the total first, while the pair holds the steps done first.
    queue.OnProgress.Add([&](int total, int soFar) { ticks = {soFar, total}; });
    AddStartupSteps(queue);
    queue.Start();
    stage.WaitUntil([&] { return !outcomes.empty(); });
    // Three more steps give a queue that reports twice the time to do so, which the size check
    // then catches.
    stage.Step(3);
    EXPECT_THAT(outcomes, SizeIs(1));
    asked.clear();
    for (const auto& request : server.Requests()) asked.push_back(PathOf(request));
    asked.erase(asked.begin(), asked.begin() + earlier);
    return outcomes.front();
  }

  // Leaves a device without packs or config files that still remembers account 7. Its token is
  // "remembered", so a test can tell it from the "renewed" one that a good verification brings.
  void Reinstall() {
    stage.Restart();
    fs::remove_all(LevelResService::getInstance().GetModulePath());
    fs::remove_all(PathHelper::GetConfigPath());
    UserInfo user;
    user.UserId = kUserId;
    user.UserToken = "remembered";
    Membership::Remember(user);
  }

  // One good answer for each path that the steps ask. Two tests also walk through its keys to
  // spoil each answer in turn; the map sorts them by name, not in the order of asking.
  const Replies sound = {
      {"/index/time.html", Data("1700000000")},
      {"/config/system.html", Data("{}")},
      {kStamps, StampsOf(10, 20)},
      {kLevels, Data(R"([{"id": 1}, {"id": 2}])")},
      {kPacks, Data(R"([{"resid": "2-learn", "scene_id": 2, "type": "learn", "version": "1.0"}])")},
      {kVerify, Data(R"({"id": 7, "token": "renewed"})")},
      {kLessons, Data(R"([{"course": 2, "star": 3}])")},
      {kModules, Data(R"([{"Course": 2, "Learn": 1}])")}};
  ScriptedServer server;
  std::vector<std::string> asked;
  std::pair<int, int> ticks;
};

TEST_F(StartupSteps, AskInOrderAndTakeOnlyTheStarsOfTheVerifiedAccount) {
  Reinstall();
  // The module progress comes for account 8 while 7 is verified, so it must be dropped. The
  // lessons come for 7 and count, which the checks on level 2 and on the empty list show.
  EXPECT_EQ(Start({{kModules, Data(R"([{"Course": 2, "Learn": 1}])", kUserId + 1)}}), "complete");
  EXPECT_THAT(asked, ElementsAre("/index/time.html", "/config/system.html", kStamps, kLevels, kPacks, kVerify,
                                 kLessons, kModules));
  EXPECT_THAT(ticks, Pair(8, 8));
  EXPECT_TRUE(ProgressService::getInstance().CompleteGame(2));
  EXPECT_THAT(ModuleProgressService::getInstance().GetList(), IsEmpty());
  // The token is read after a restart, so it must have been kept beyond the run that fetched it.
  stage.Restart();
  EXPECT_EQ(Membership::Instance().UserToken(), "renewed");
}

// The rows are successive starts of one installation, so their order matters. A stamp is kept only
// once its list has come: the third start learns 10 and 20 but gets no lists, so the fourth asks
// for both again and the fifth for neither. The sixth sees 11 against 10 and fetches the levels
// only; the seventh sees 21 against 20 and fetches the packs only.
TEST_F(StartupSteps, FetchAListOnlyWhileItIsOutdated) {
  const Reply refusal = Reply::Of(R"({"code": 5})");
  const struct {
    const char* when;
    Replies replies;
    bool asksLevels, asksPacks;
  } starts[] = {
      {"the first start learns no stamps", {{kStamps, refusal}}, true, true},
      {"both lists are unstamped", {{kStamps, refusal}}, true, false},
      {"there are stamps, but no lists come", {{kLevels, refusal}, {kPacks, refusal}}, true, true},
      {"the lists come", {}, true, true},
      {"nothing has changed", {}, false, false},
      {"the levels have changed", {{kStamps, StampsOf(11, 20)}}, true, false},
      {"the packs have changed", {{kStamps, StampsOf(11, 21)}}, false, true},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.when);
    EXPECT_EQ(Start(start.replies), "complete");
    // The bool compares as 0 or 1, so asking twice for a list fails as well.
    EXPECT_EQ(std::ranges::count(asked, kLevels), start.asksLevels);
    EXPECT_EQ(std::ranges::count(asked, kPacks), start.asksPacks);
    // Holds in the rows without a fresh list too: a refused or skipped fetch must leave two levels
    // to work with.
    EXPECT_THAT(LevelService::getInstance().GetList(), SizeIs(2));
    EXPECT_THAT(ticks, Pair(8, 8));
  }
}

// Spoils each of the eight answers in four ways, each time on a new installation. Only the pack
// list has nothing to fall back on there.
TEST_F(StartupSteps, OnlyAMissingPackListStopsTheStart) {
  const Reply rubbish[] = {
      {}, Reply::Of("<html>\xff", 502), Reply::Of(R"({"code": 5})"), Data("[]").CutShort(3)};
  for (const auto& [path, unused] : sound) {
    for (const Reply& reply : rubbish) {
      SCOPED_TRACE(path + " " + reply.raw);
      Reinstall();
      EXPECT_EQ(Start({{path, reply}}) == "complete", path != kPacks);
      // Verification comes after the packs in the queue, so a start that quits at the packs never
      // logs in. A spoilt verification lets the start go on without a login.
      EXPECT_EQ(Membership::Instance().IsLogin, path != kPacks && path != kVerify);
      // No failure may forget the remembered account, whether the start quits or not.
      EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::UserId), kUserId);
    }
  }

  Reinstall();
  // Without a message from the server the reason is the app's own text; the next line shows that a
  // message from the server takes its place.
  EXPECT_EQ(Start({{kPacks, Reply::Of(R"({"code": 5})")}}), "获取关卡资源失败");
  EXPECT_EQ(Start({{kPacks, Reply::Of(R"({"code": 5, "msg": "维护中"})")}}), "维护中");
  // An empty pack list is still an answer, so the start completes. The empty verification gives no
  // login and must not overwrite the stored token.
  EXPECT_EQ(Start({{kPacks, Data("[]")}, {kVerify, Data("{}")}}), "complete");
  EXPECT_FALSE(Membership::Instance().IsLogin);
  EXPECT_EQ(Membership::Instance().UserToken(), "remembered");
}

// After the first step has waited out its 30 seconds, the later ones must not ask at all. Eight
// waits in a row would take 240 seconds.
TEST_F(StartupSteps, ASilentServerHoldsTheStartForOneTimeOutAndNotForEachStep) {
  Replies silence;
  for (const auto& [path, unused] : sound) silence[path] = {.thenStall = true};
  // The clock does not wait for a server that keeps silent.
  const auto timedStart = [&](Replies replies) {
    // With no patience the stage's clock runs on while a request is pending, so the time-out
    // arrives. The old value goes back afterwards, as the sound starts need the clock to wait for
    // their answers.
    const auto patience = std::exchange(stage.networkPatience, {});
    const double start = Time::Seconds();
    const std::string outcome = Start(std::move(replies));
    stage.networkPatience = patience;
    return std::pair(outcome, Time::Seconds() - start);
  };

  Reinstall();
  // A new installation has no pack list to fall back on, so silence ends the start with the
  // network error.
  EXPECT_THAT(timedStart(silence), Pair(NetworkService::GetErrMsg(0), DoubleNear(30, 0.5)));
  EXPECT_THAT(asked, ElementsAre("/index/time.html"));

  // This sound start stores the lists and the progress, which the silent one after it then lives
  // on.
  EXPECT_EQ(Start(), "complete");
  Membership::Instance().SwitchTo(std::nullopt);
  EXPECT_THAT(timedStart(silence), Pair("complete", DoubleNear(30, 0.5)));
  EXPECT_THAT(asked, ElementsAre("/index/time.html"));
  EXPECT_THAT(ticks, Pair(8, 8));
  EXPECT_FALSE(Membership::Instance().IsLogin);
  EXPECT_EQ(Membership::Instance().UserId(), kUserId) << "The remembered account, unverified";
  EXPECT_TRUE(ProgressService::getInstance().CompleteGame(2));

  // A slow answer within the time-out leaves the steps after it to ask.
  server.SetScript([this](const auto& request) {
    if (PathOf(request) == "/index/time.html") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return sound.at(PathOf(request));
  });
  StartupQueue queue;
  bool complete = false;
  queue.OnQueueComplete.Add([&](StartupQueue&) { complete = true; });
  AddStartupSteps(queue);
  queue.Start();
  stage.WaitUntil([&] { return complete; });
  // The silent start ended without a login, so this one can only come from the verification in the
  // queue just run.
  EXPECT_TRUE(Membership::Instance().IsLogin);
}

TEST_F(StartupSteps, AQueueGetsPastAStepThatThrowsAndIsSilentWhenEmptyOrDropped) {
  struct Throwing : StartupStep {
    Routine Work() override { throw std::runtime_error("no room"); }
  };
  int completions = 0;
  // The queue dies when this lambda returns, so a completion counts only if it comes within
  // Start() or if a dropped queue wrongly goes on.
  const auto start = [&](std::vector<std::shared_ptr<IStartup>> steps) {
    StartupQueue queue;
    queue.OnQueueComplete.Add([&](StartupQueue&) { ++completions; });
    for (auto& step : steps) queue.AddItem(std::move(step));
    queue.Start();
  };
  start({});
  // The copying step does not finish within Start(), so its queue is dropped halfway. The steps of
  // the stage that follow would bring out a late completion.
  start({std::make_shared<StartupCopyFileForAndorid>()});
  stage.Step(3);
  EXPECT_EQ(completions, 0);

  // The throwing step is logged and passed over, and the one after it finishes at once, so the
  // queue completes before it dies.
  start({std::make_shared<Throwing>(), std::make_shared<StartupGetIsChineseIP>()});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(stage.log.TakeErrors("no room"), 1);
}

}  // namespace
}  // namespace starpath
