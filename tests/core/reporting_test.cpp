/*
 * Drives the error reporter end to end against a scripted server: an error goes in through the
 * log, stage time is stepped on, and the request bodies that the server received are read back.
 * The fixture points the API host at that server before it sets the first scene, and the waits in
 * the tests count on reports leaving one by one, about ten seconds apart. Scrub is also checked
 * apart from the reporter, by direct calls.
 */
#include "core/app/app_const.h"
#include "core/reporting/exception_behaviour.h"
#include "core/reporting/scrub.h"
#include "core/ui/game_manager.h"
#include "engine/http/http.h"
#include "engine/scene/scenes.h"
#include "menu/router/english_helper.h"
#include "net/account/membership.h"
#include "support/player.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using Reply = ScriptedServer::Reply;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ErrorReports : public PlayTest {
 protected:
  ErrorReports() {
    AppConst::ApiHost = server.Address();
    server.AlwaysSay(Reply::Of(R"({"code": 0})"));
    stage.Set();
  }

  void Fail(const std::string& text) {
    Log::Error("{}", text);
    stage.log.TakeErrors(text);
  }
  // As they were sent.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& request : server.Requests()) {
      const std::string rest = request.body.substr(request.body.find("title=") + strlen("title="));
      titles.push_back(rest.substr(0, rest.find('&')));
    }
    return titles;
  }

  ScriptedServer server;
  ExceptionBehaviour& reporter = *GameManager::Instance().GetExceptionBehaviour();
};

TEST_F(ErrorReports, EachDistinctErrorGoesOnceInItsTurn) {
  // The level is 7 while the errors are logged and 8 before anything is sent. The body must still
  // say 7, so the details have to be taken when the error occurs.
  EnglishHelper::LevelId = 7;
  Log::Info("news");
  Log::Warning("worry");
  for (const char* text : {"zebra", "zebra", "apple"}) Fail(text);
  EnglishHelper::LevelId = 8;
  stage.Wait(9.9f);
  EXPECT_THAT(Titles(), ElementsAre());
  stage.Wait(10);
  ASSERT_THAT(Titles(), ElementsAre("zebra"));
  EXPECT_THAT(server.Requests()[0].body,
              HasSubstr(Http::Escape("\nRuningScene=" + Scenes::ActiveName() + "，LevelId=7")));
  stage.Wait(60);
  EXPECT_EQ(stage.log.Count("InvokeMethod"), 3);

  Fail("zebra");
  Fail("token=abcdef");
  EXPECT_FALSE(stage.TheEngine().IsQuitting());
  stage.Wait(60);
  EXPECT_THAT(Titles(), ElementsAre("zebra", "apple", Http::Escape("token=***")));

  reporter.IsQuitWhenException = true;
  Fail("last");
  EXPECT_TRUE(stage.TheEngine().IsQuitting());
}

TEST_F(ErrorReports, AFailedUploadIsTriedAgainAndMakesNoReportOfItsOwn) {
  server.AlwaysSay({});
  Fail("first");
  Fail("second");
  // Two tries fit into 25 seconds, both for "first", which keeps its place ahead of "second". An
  // "<html>" answer is enough to end the retries: after it "first" goes once more and "second"
  // just once.
  stage.Wait(25);
  server.AlwaysSay(Reply::Of("<html>"));
  stage.Wait(100);
  EXPECT_THAT(Titles(), ElementsAre("first", "first", "first", "second"));
}

TEST_F(ErrorReports, AFloodOfErrorsIsCutOff) {
  for (size_t i = 0; i < ExceptionBehaviour::kMostReports + 5; ++i) Fail(fmt::format("error {}", i));
  stage.Wait(10 * (ExceptionBehaviour::kMostReports + 10));
  EXPECT_EQ(Titles().size(), ExceptionBehaviour::kMostReports);
}

TEST_F(ErrorReports, NothingPrivateLeavesTheMachine) {
  setenv("HOME", "/srv/people/li ming", 1);
  UserInfo user;
  user.UserToken = "0a1b2c3d4e";
  Membership::Instance().SetUser(user);
  const std::string pack = "Levels/0f13800138000abcdef0123456789012.zip: error code 7";
  // Each pair is a raw text and what may be sent of it. The pack name holds eleven digits that
  // look like a phone number, but they sit inside a longer run of letters and digits and must
  // stay. In the last pair the three-byte star after the 999 letters is dropped whole, so a cut
  // text does not end in half a character.
  const std::pair<std::string, std::string> cases[] = {
      {"Cannot write " + (stage.DataFolder() / "Config/a").string(), "Cannot write <data>/Config/a"},
      {"Cannot read /srv/people/li ming/a or '/home/wang'", "Cannot read ~/a or '~'"},
      {"GET http://a.b/c.html?mobile=1&d=2 failed", "GET http://a.b/c.html failed"},
      {R"(near {"Token": "abc", "a": 1} vcode=1234&b)", R"(near {"Token": "***", "a": 1} vcode=***&b)"},
      {fmt::format("{}, {}, 0a1b2c3d4e", BuildSettings::kSignSalt, BuildSettings::kAesKey), "***, ***, ***"},
      {"号码13800138000，11010520200101002X", "号码***，***"},
      {pack, pack},
      {std::string(999, 'a') + "星" + std::string(1'000'000, 'b'), std::string(999, 'a')},
  };
  for (const auto& [text, sent] : cases) EXPECT_EQ(Scrub(text), sent);
}

}  // namespace
}  // namespace starpath
