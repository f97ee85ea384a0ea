/*
 * Drives the account, study, level and assist endpoints against a LocalServer, so that a server
 * judges the signatures, codes and tokens. Ask runs one endpoint to its end and returns its
 * callback's arguments as a tuple, which the tests match field by field. Where a test needs an
 * account, Become makes the answered user the current one in Membership, and the requests after it
 * go out under that user. The steps within a test therefore build on each other and cannot be
 * reordered freely.
 */
#include "core/app/application_util.h"
#include "core/app/user_default_key.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "net/api/assist_api.h"
#include "net/api/level_api.h"
#include "net/api/network_service.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/api_fixture.h"
#include "net/records/json_helper.h"
#include "support/local_server.h"

namespace starpath {
namespace {

using namespace ::testing;

constexpr auto kMobile = "13800138000";
// Holds separators, a plus, a space, non-ASCII text and a ready-made escape: if "%41" were sent
// unescaped or decoded twice, it would arrive as "A".
constexpr auto kAwkward = "a&b=c#d%41%+ 星星?";

class ServerApi : public ApiFixture {
 protected:
  // The endpoint's answer carries no code, so the code is read from the server once the request
  // has ended.
  std::string Code() {
    EXPECT_THAT(Ask(UserApi::GetCaptcha, kMobile), FieldsAre(true, "", true));
    return server.CodeFor(kMobile);
  }

  // Fits answers that begin with a flag, a message and an optional user. A failed EXPECT_TRUE does
  // not stop the test, but value() throws on an empty optional, so the dereference below is
  // reached only with a user.
  static UserInfo Become(const auto& answer) {
    EXPECT_TRUE(std::get<0>(answer)) << std::get<1>(answer);
    Membership::Instance().SetUser(std::get<2>(answer).value());
    return *std::get<2>(answer);
  }

  // The 2.5 comes back as the version in ContentAndServicesAnswer.
  LocalServer server{{"--store-review", "--real-name", "required", "--new-version", "2.5"}};
};

TEST_F(ServerApi, AGuestAccountEarnsStarsBindsANumberAndIsCertified) {
  const UserInfo guest = Become(Ask(UserApi::GuestLogin));
  EXPECT_TRUE(guest.IsGuestUser);
  EXPECT_EQ(guest.ConfigCertification, 2);

  const StudyProgressInfo lesson{.LevelId = 4, .Star = 2};
  const std::vector<ModuleProgressInfo> modules = {{.Course = 4, .Learn = 3, .Exam = 1}};
  EXPECT_THAT(Ask(StudyApi::UpdateProgress, lesson), FieldsAre(true, ""));
  // The flag reports only the transfer, so 99 stars still give true and the refusal shows in the
  // message. GetStudyProgress then returns the lesson with 2 stars alone.
  EXPECT_THAT(Ask(StudyApi::UpdateProgress, StudyProgressInfo{4, 99}), FieldsAre(true, Not("")));
  EXPECT_THAT(Ask(StudyApi::UpdateModuleProgress, JsonHelper::ToJson(modules)), FieldsAre(true, ""));
  EXPECT_THAT(Ask(StudyApi::GetStudyProgress), FieldsAre(true, "", ElementsAre(lesson), guest.UserId));
  EXPECT_THAT(Ask(StudyApi::GetModuleProgress), FieldsAre(true, "", modules, guest.UserId));

  // Code() is evaluated before Ask starts, so the code exists when the binding is sent.
  EXPECT_THAT(Ask(UserApi::BindingMobile, kMobile, Code()),
              FieldsAre(true, "", Optional(Field(&UserInfo::Mobile, kMobile)), ElementsAre(lesson)));
  EXPECT_THAT(Ask(UserApi::Certification, guest.UserId, kAwkward, LocalServer::kIdentityNumber),
              FieldsAre(true, "SUCCESS"));
  // Certification returns no user, so the new state has to be fetched.
  EXPECT_EQ(Become(Ask(UserApi::GetUserInfo)).Certification, 1);
}

TEST_F(ServerApi, OnlyTheRightCodeTokenAndSignatureGetIn) {
  const auto refused = FieldsAre(false, Not(""), Eq(std::nullopt));
  const std::string code = Code();
  // Sent unescaped, this would be the right code followed by a parameter x, and would get in.
  EXPECT_THAT(Ask(UserApi::MobileLogin, kMobile, code + "&x="), refused);
  const UserInfo user = Become(Ask(UserApi::MobileLogin, kMobile, code));
  // An unescaped "#" would start a fragment and leave the valid token in front of it.
  EXPECT_THAT(Ask(UserApi::VerifyToken, user.UserId, user.UserToken + "#"), refused);
  EXPECT_EQ(Become(Ask(UserApi::VerifyToken, user.UserId, user.UserToken)).UserId, user.UserId);
  for (const std::string& secret : {code, user.UserToken, user.Mobile}) EXPECT_EQ(stage.log.Count(secret), 0);

  const int64_t time = NetworkService::GetTime();
  // Signs the given path but always requests a=1, with the same time, so a=2 yields a signature
  // for another address. CallThirdAPI's flag covers only the transfer; the verdict is read from
  // the envelope.
  const auto signedAs = [&](const std::string& path) {
    const std::string sign = NetworkService::GetSign(server.Address() + path, time);
    const auto [ok, text] =
        Ask(NetworkService::CallThirdAPI,
            fmt::format("{}res/uptime.html?a=1&time={}&sign={}", server.Address(), time, sign));
    return Envelope(ok, text).Ok();
  };
  EXPECT_TRUE(signedAs("res/uptime.html?a=1"));
  EXPECT_FALSE(signedAs("res/uptime.html?a=2"));
}

TEST_F(ServerApi, AwkwardNamesAndValuesKeepTheSignatureValid) {
  // The launch time travels in the login's device description, so this value tries to bring its
  // own sign and time.
  StoredSettings::SetString(UserDefaultKey::LaunchTime, kAwkward + std::string("&sign=0&time=0"));
  EXPECT_THAT(Ask(UserApi::GuestLogin), FieldsAre(true, "", _));
  EXPECT_THAT(Ask(UserApi::ThirdLogin, "guest", "键&#%=值&#%,time=0"), FieldsAre(true, "", _));
  // The server knows no chat app, and says so only once the signature has passed.
  EXPECT_THAT(Ask(UserApi::WeiXinLogin, kAwkward), FieldsAre(false, HasSubstr("登录方式"), _));
}

TEST_F(ServerApi, AClockThatIsOffIsRefusedUntilItIsCorrected) {
  // The clock stays 48 hours ahead to the end; GetServerTime only stores the offset that later
  // requests subtract.
  Calendar::SetVirtual(Calendar::Now() + std::chrono::hours(48));
  EXPECT_THAT(Ask(LevelApi::GetList), FieldsAre(false, Not(""), IsEmpty()));
  Ask(AssistApi::GetServerTime);
  EXPECT_THAT(Ask(LevelApi::GetList), FieldsAre(true, "", _));
}

TEST_F(ServerApi, ContentAndServicesAnswer) {
  const auto [ok, message, levels] = Ask(LevelApi::GetList);
  // Must be an ASSERT, since the lines below index into the list.
  ASSERT_THAT(levels, SizeIs(80)) << message;
  EXPECT_EQ(levels[0].SubTitle, "a");
  EXPECT_TRUE(levels[0].isLetter);
  EXPECT_EQ(levels[1].Type, LevelInfo::kNumberWritingType);
  EXPECT_THAT(Ask(LevelApi::GetResList), FieldsAre(true, "", _));
  EXPECT_THAT(Ask(LevelApi::GetCacheTime), FieldsAre(Optional(Field(&CacheTimeInfo::SceneTime, Gt(0)))));

  Ask(AssistApi::GetSetting);
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::Auditing), 1);
  EXPECT_THAT(Ask(AssistApi::GetVersion), FieldsAre(true, "", Optional(Field(&VersionInfo::Version, 2.5f))));

  // What the server makes of these two shows only in the log.
  Ask(AssistApi::AddException, kAwkward, kAwkward);
  Finish(AssistApi::AnonyStat("[]"));
  // One line for each of the two calls above; Finish has run AnonyStat to its end by now.
  EXPECT_EQ(stage.log.Count(R"(text={"code":0,"msg":"","data":"success"})"), 2);
}

}  // namespace
}  // namespace starpath
