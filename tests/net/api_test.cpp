/*
 * Checks the endpoints' requests and verdicts against a ScriptedServer that gives whatever reply
 * the test sets. The table kEndpoints pairs a call with the request it should send; CallAll starts
 * the whole table at once and gathers each callback in an Outcome, while other tests use Ask for
 * single calls. The fixture points the API host at the server and sets user 7, which is where id=7
 * in the expected targets comes from. Replies must be set before the calls they are meant for.
 */
#include "core/app/application_util.h"
#include "core/app/user_default_key.h"
#include "engine/base/crypto.h"
#include "engine/base/device.h"
#include "engine/settings/stored_settings.h"
#include "net/account/membership.h"
#include "net/api/assist_service.h"
#include "net/api/level_api.h"
#include "net/api/network_service.h"
#include "net/api/study_api.h"
#include "net/api/user_api.h"
#include "net/api_fixture.h"
#include "net/stores/module_progress_service.h"
#include "support/scripted_server.h"

namespace starpath {
namespace {

using namespace ::testing;
using Reply = ScriptedServer::Reply;

// The values from here to kAppSecret are searched for in messages or the log, so they must not
// occur there for another reason. kCode must also stay numeric, because std::stoi turns it into a
// JSON number.
constexpr auto kToken = "token-a1b2c3";
constexpr auto kMobile = "13800138000";
constexpr auto kCode = "493817";
constexpr auto kIdentity = "11010519491231002X";
constexpr auto kAppSecret = "secret-d4e5f6";
// Expected alike for a closed connection, a dead address and a stall; a reply that breaks off
// partway has another message.
constexpr auto kNoReply = "连接服务器失败，请检查网络连接是否正常";

// What came back, whatever the shape of the callback.
struct Outcome {
  // Counted separately, because a second callback would overwrite the flag and the message
  // unnoticed.
  int calls = 0;
  bool ok = false;
  std::string message;

  // With two flags, as GetCaptcha passes, the later one stays, since the arguments are noted from
  // left to right.
  void Note(bool flag) { ok = flag; }
  void Note(const std::string& text) { message = text; }
  // This callback has no flag, so the presence of the value stands for success.
  void Note(const std::optional<CacheTimeInfo>& stamps) { ok = stamps.has_value(); }
  // Takes users, lists and ids. An int matches this template exactly, so an id is not converted to
  // bool and mistaken for the verdict.
  void Note(const auto&) {}
};

// Fits callbacks of differing shapes, including one without arguments, which is only counted. It
// is copied freely and writes through the pointer, so the Outcome must outlive the routine.
struct Listener {
  Outcome* outcome;

  void operator()(const auto&... given) const {
    ++outcome->calls;
    (outcome->Note(given), ...);
  }
};

struct Endpoint {
  // A plain function pointer, so the lambdas in the table cannot capture anything and take their
  // input from constants.
  Routine (*call)(Listener);
  // As they are before percent-encoding, and without what the request layer adds.
  std::string target;
  // Decides the method too: an empty form means GET, anything else POST.
  std::string form = {};
  // False where a failure leaves the message empty, be it that the callback has none or that it
  // passes "".
  bool explainsFailure = true;
  // Its ok is the transfer's: whatever the reply says, the store goes on to the next level's stars.
  bool okOnAnyReply = false;
};

// OnThisDevice fills the names in braces. The WeiXinLogin entry also shows how its list is read:
// from ",a=1,,b=2=3,c,d=," the empty items and "c", which has no equals sign, vanish, "b" keeps
// only the 2, and "d" stays with an empty value. A new endpoint needs an entry here to be covered
// by the tests that run through the table.
const Endpoint kEndpoints[] = {
    {[](Listener l) { return UserApi::GuestLogin(l); },
     "member/login.html?type=guest&channel=2&devid={id}{device}"},
    {[](Listener l) { return UserApi::VerifyToken(8, kToken, l); },
     "member/verify.html?user_id=8&token=token-a1b2c3&devid={id}{device}"},
    {[](Listener l) { return UserApi::GetUserInfo(l); }, "member/info.html?id=7"},
    {[](Listener l) { return UserApi::WeiXinLogin(fmt::format(",a=1,,b=2=3,c,d=,code={}", kCode), l); },
     "member/login.html?type=weixin&devid={id}&channel=2&a=1&b=2&d=&code=493817{device}"},
    {[](Listener l) { return UserApi::MobileLogin(kMobile, kCode, l); },
     "member/login.html?type=mobile&mobile=13800138000&vcode=493817&devid={id}&channel=2{device}"},
    {[](Listener l) { return UserApi::GetCaptcha(kMobile, l); }, "member/vcode.html?mobile=13800138000"},
    {[](Listener l) { return UserApi::BindingMobile(kMobile, kCode, l); },
     "member/bind.html?id=7&mobile=13800138000&vcode=493817"},
    {[](Listener l) { return UserApi::Certification(8, "王星", kIdentity, l); }, "member/idenAuth.html?",
     "id=8&realname=王星&idNo=11010519491231002X&appversion={version}&platform=android"},
    {[](Listener l) { return StudyApi::GetStudyProgress(l); }, "member/learnInfo.html?id=7"},
    {[](Listener l) { return StudyApi::GetModuleProgress(l); }, "member/learnInfoModule.html?id=7"},
    {[](Listener l) {
       // The level id travels as course: level 5 with 3 stars becomes course=5&star=3.
       return StudyApi::UpdateProgress({5, 3}, l);
     },
     "member/submitLearnInfo.html?id=7&course=5&star=3", "", true, true},
    {[](Listener l) { return StudyApi::UpdateModuleProgress("[]", l); },
     "member/submitLearnInfoModule.html?id=7", "progress=[]"},
    {[](Listener l) { return LevelApi::GetList(l); }, "res/scene.html?page=1&pagesize=200"},
    {[](Listener l) { return LevelApi::GetResList(l); }, "res/all.html?test="},
    {[](Listener l) { return LevelApi::GetCacheTime(l); }, "res/uptime.html?", "", false},
    {[](Listener l) { return AssistService::getInstance().GetServerTime(l); }, "index/time.html?", "", false},
    {[](Listener l) { return AssistService::getInstance().GetSetting(l); }, "config/system.html?", "", false},
    {[](Listener l) { return AssistApi::GetVersion(l); }, "other/appupdate.html?", "", false},
    // These two have no verdict to report.
    {[](Listener l) { return AssistService::getInstance().AddException("t", "d", [l](bool) { l(); }); },
     "collect/exception.html?", "memberid=7&title=t&detail=d&devinfo={kind} {system} {hardware}", false},
    {[](Listener l) -> Routine {
       // AnonyStat takes no callback, so this wrapper reports once it has ended. No flag is
       // passed, so ok stays false. AddException above drops its flag for the same end: it is true
       // for an HTML reply too, which would upset ExpectAllToFailWith.
       co_await AssistApi::AnonyStat("[]");
       l();
     },
     "other/anonystat.html?", "progress=[]&devid={id}", false},
};

// Fills a pattern by name, so it may use some of the values, repeat them or use none. Literal
// braces in a pattern would have to be doubled.
std::string OnThisDevice(const std::string& pattern) {
  const std::string hardware =
      fmt::format("设备型号：{} 内存：{}", Device::Model(), Device::MemoryMegabytes());
  // The launch time is fixed text here, so a test that compares it must first store the same word
  // under LaunchTime. The leading "&" lets a target append {device} directly.
  const std::string device = fmt::format("&devsys={} 主框架:V{} 启动时间：早上&devbrand={}",
                                         Device::OperatingSystem(), BuildSettings::kVersion, hardware);
  return fmt::format(fmt::runtime(pattern), fmt::arg("id", ApplicationUtil::GetDeviceUniqueIdentifier()),
                     fmt::arg("device", device), fmt::arg("version", BuildSettings::kVersion),
                     fmt::arg("system", Device::OperatingSystem()), fmt::arg("hardware", hardware),
                     fmt::arg("kind", ApplicationUtil::IsPad() ? "pad" : "mobile"));
}

// Decodes in a single pass: the index moves beyond the decoded character, so "%2541" becomes "%41"
// and not "A". A plus is left alone, so a space sent as "+" would show up as a difference. Each
// percent sign must be followed by hex digits, or std::stoi throws.
std::string Unescaped(std::string text) {
  for (size_t at = 0; (at = text.find('%', at)) != std::string::npos; ++at) {
    text.replace(at, 3, 1, static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
  }
  return text;
}

class ScriptedApi : public ApiFixture {
 protected:
  // The server member is already constructed when this body runs, so its address is known.
  ScriptedApi() {
    AppConst::ApiHost = server.Address();
    Membership::Instance().SetUser(UserInfo{.UserId = 7});
  }

  void Say(const std::string& body) { server.AlwaysSay(Reply::Of(body)); }

  // Calls all endpoints at once, and checks that each answers exactly once.
  void CallAll(const std::function<void(const Endpoint&, const Outcome&)>& check) {
    // The listeners keep pointers into this array, which has a fixed size and so never moves its
    // elements.
    std::array<Outcome, std::size(kEndpoints)> outcomes;
    for (size_t i = 0; i < outcomes.size(); ++i) host.Start(kEndpoints[i].call({&outcomes[i]}));
    stage.WaitUntil([&] { return std::ranges::all_of(outcomes, &Outcome::calls); });
    // Leaves time for a wrong second callback to arrive before the calls are counted.
    stage.Step(2);
    for (size_t i = 0; i < outcomes.size(); ++i) {
      SCOPED_TRACE(kEndpoints[i].target);
      EXPECT_EQ(outcomes[i].calls, 1);
      check(kEndpoints[i], outcomes[i]);
    }
  }

  // Pass replied as true when a whole reply reaches the client: endpoints with okOnAnyReply then
  // report ok, though the message expected of them stays the same.
  void ExpectAllToFailWith(const std::string& message, bool replied = false) {
    CallAll([&](const Endpoint& endpoint, const Outcome& outcome) {
      EXPECT_EQ(outcome.ok, replied && endpoint.okOnAnyReply);
      EXPECT_EQ(outcome.message, endpoint.explainsFailure ? message : "");
    });
  }

  ScriptedServer server;
};

TEST_F(ScriptedApi, EveryRequestHasItsShapeAndIsSignedWithTheServersTime) {
  Say("{}");
  StoredSettings::SetString(UserDefaultKey::LaunchTime, "早上");
  // The offset is local time minus server time, in seconds, and is subtracted from the clock for
  // each request. The "{}" reply must leave it alone, as GetServerTime sits in the middle of the
  // table and the entries after it still expect the same time.
  ApplicationUtil::SetServerTimespan(3600);
  const std::string global = OnThisDevice("platform=android&appversion={version}");
  for (const Endpoint& endpoint : kEndpoints) {
    SCOPED_TRACE(endpoint.target);
    // 5,000,500 ms is 5000 whole seconds, and 5000 - 3600 gives the time=1400 expected below.
    // Setting the clock anew keeps that value independent of how long earlier endpoints took.
    Calendar::SetVirtual(Calendar::Moment(std::chrono::milliseconds(5'000'500)));
    Outcome outcome;
    Finish(endpoint.call({&outcome}));

    const bool post = !endpoint.form.empty();
    std::string target = OnThisDevice(endpoint.target);
    // A GET carries the global parameters in its address; a POST has them after its form and keeps
    // only the time and the signature in the address. So "index/time.html?" grows to
    // "index/time.html?platform=android&appversion=...&time=1400".
    target += (target.ends_with('?') ? "" : "&") + (post ? "" : global + "&") + "time=1400";
    // The hash covers the full address before percent-encoding, with the salt at the end, and the
    // result goes last in the target.
    const std::string sign = Md5(server.Address() + target + std::string(BuildSettings::kSignSalt));
    const ScriptedServer::Request request = server.Requests().back();
    EXPECT_EQ(request.method, post ? "POST" : "GET");
    EXPECT_EQ(Unescaped(request.target), "/" + target + "&sign=" + sign);
    EXPECT_EQ(Unescaped(request.body), post ? OnThisDevice(endpoint.form) + "&" + global : "");
    EXPECT_EQ(request.Header("Content-Type"), post ? "application/x-www-form-urlencoded" : "");
  }
}

TEST_F(ScriptedApi, InputCannotAddOrOverrideParameters) {
  Say("{}");
  Ask(UserApi::MobileLogin, "1&type=guest", "#%41+ 星");
  // The names type, devid and sign are already taken by the request, so these items are dropped,
  // while the unknown ok=1 is kept. The first item splits at its equals sign into the name
  // "x&id#%" and the value "1&y", and both are escaped.
  Ask(UserApi::ThirdLogin, "a&b", "x&id#%=1&y,type=guest,devid=other,sign=0,ok=1");
  Ask(UserApi::Certification, 1, "王&id=2", "%26");
  const auto requests = server.Requests();
  // Each Ask ends before the next begins, so the requests are listed in the order of the calls.
  EXPECT_THAT(requests[0].target, HasSubstr("&mobile=1%26type%3Dguest&vcode=%23%2541%2B%20%E6%98%9F&devid="));
  EXPECT_THAT(requests[1].target,
              AllOf(HasSubstr("?type=a%26b&"), HasSubstr("&channel=2&x%26id%23%25=1%26y&ok=1&devsys=")));
  // Input that already looks escaped is escaped again: "%26" is sent as "%2526" and so arrives as
  // typed.
  EXPECT_THAT(requests[2].body, StartsWith("id=1&realname=%E7%8E%8B%26id%3D2&idNo=%2526&"));
}

TEST_F(ScriptedApi, RubbishAndRefusalsFailEveryEndpointOnceAndChangeNothing) {
  // Both values differ from what the replies would bring, such as the refusal's "auditing":0, so
  // an unwanted store shows at the end.
  StoredSettings::SetInt(UserDefaultKey::Auditing, 1);
  ApplicationUtil::SetServerTimespan(5);
  // A parser that recursed for each bracket could exhaust the stack here. In the case below a
  // success code follows the nested data, so the reply must be turned down as a whole.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Whether a reply arrived, which the lesson upload counts as sent.
  const std::tuple<const char*, Reply, std::string, bool> kCases[] = {
      {"HTML", Reply::Of("<html>错\xff</html>", 500), Envelope::kNotJsonMessage, true},
      {"empty", Reply::Of(""), Envelope::kNotJsonMessage, true},
      {"half of the JSON", Reply::Of(R"({"code":0,"data":{"id")"), Envelope::kNotJsonMessage, true},
      {"deeply nested", Reply::Of(R"({"data":)" + deep + R"(,"code":0})"), Envelope::kNotJsonMessage, true},
      {"cut short", Reply::Of(R"({"code":0,"data":{}}  )").CutShort(1), "网络连接异常，错误码：200", false},
      {"hung up", Reply{}, kNoReply, false},
      {"no envelope", Reply::Of("[0]"), "", true},
      {"wrong types", Reply::Of(R"({"code":[],"msg":{},"data":9,"memberid":[]})"), "", true},
      {"refusal", Reply::Of(R"({"code":5,"msg":"不行","data":{"auditing":0}})", 403), "不行", true},
  };
  // The HTTP status does not settle the outcome: the 403 still delivers its own message, and the
  // 500 fails for not being JSON. In "cut short" the JSON is complete before the trailing blanks,
  // so only the missing length gives the failure away.
  for (const auto& [name, reply, message, replied] : kCases) {
    SCOPED_TRACE(name);
    server.AlwaysSay(reply);
    ExpectAllToFailWith(message, replied);
  }
  // Covers the case where no connection comes about at all, after those where the server at least
  // accepted one.
  AppConst::ApiHost = ScriptedServer::DeadAddress();
  ExpectAllToFailWith(kNoReply);
  EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::Auditing), 1);
  EXPECT_EQ(ApplicationUtil::ServerTimespan(), 5);
}

TEST_F(ScriptedApi, AStallEndsEveryEndpointAfterThirtySeconds) {
  server.AlwaysSay({.thenStall = true});
  stage.networkPatience = {};
  const double start = Time::Seconds();
  ExpectAllToFailWith(kNoReply);
  // The endpoints wait side by side, so the whole table takes 30 seconds and not 30 for each
  // entry.
  EXPECT_NEAR(Time::Seconds() - start, 30, 0.1);
}

// Mostly requires one callback per endpoint, whatever its verdict, since some may accept such
// data. Only the two uploads have a fixed outcome: the lesson upload counts as sent, the module
// upload fails.
TEST_F(ScriptedApi, DataOfTheWrongTypesIsSurvived) {
  for (const char* data :
       {"null", "-1e300", "true", R"([1,"a",[],{"star":{}}])", R"({"id":[],"learnInfos":{"a":1}})"}) {
    SCOPED_TRACE(data);
    Say(fmt::format(R"({{"code":0,"msg":7,"memberid":"x","data":{}}})", data));
    CallAll([](const Endpoint& endpoint, const Outcome& outcome) {
      if (endpoint.target.starts_with("member/submit")) EXPECT_EQ(outcome.ok, endpoint.okOnAnyReply);
    });
  }
}

TEST_F(ScriptedApi, NoSecretReachesTheLogOrAMessage) {
  const std::string secrets[] = {kToken,    kMobile,    kCode,
                                 kIdentity, kAppSecret, std::string(BuildSettings::kSignSalt)};
  // The code is stored as a number, so hiding only text values would not be enough.
  const Json record = {{"token", kToken},
                       {"mobile", kMobile},
                       {"vcode", std::stoi(kCode)},
                       {"idNo", kIdentity},
                       {"wx_appsecret", kAppSecret}};
  const auto expectNone = [&](const Endpoint&, const Outcome& outcome) {
    for (const std::string& secret : secrets) EXPECT_THAT(outcome.message, Not(HasSubstr(secret)));
  };
  // Tried as an object and as a list, since endpoints expect one shape or the other.
  for (const Json& data : {record, Json::array({record})}) {
    Say(Json{{"code", 0}, {"data", data}}.dump());
    CallAll(expectNone);
  }
  // The prefix makes the reply invalid JSON, so the values cannot be found by parsing it and
  // looking at field names.
  Say("<html>" + record.dump());
  CallAll(expectNone);
  // Echoes the request in the message, which brings back what the client itself sent, in its
  // escaped form.
  server.SetScript([](const ScriptedServer::Request& request) {
    return Reply::Of(Json{{"code", 1}, {"msg", request.target + request.body}}.dump());
  });
  CallAll(expectNone);
  // Here the code stands bare as message and data, with no field name that marks it.
  Say(Json{{"code", 0}, {"msg", kCode}, {"data", std::stoi(kCode)}}.dump());
  Ask(UserApi::GetCaptcha, kMobile);
  expectNone({}, {.message = std::get<1>(Ask(UserApi::GuestLogin))});

  for (const std::string& secret : secrets) EXPECT_EQ(stage.log.Count(secret), 0);
  // Shows that replies are logged at all, without which the zero counts above would prove nothing.
  // GetCaptcha got code 0 from the two record shapes and the single call, hence 3; GetList only
  // from the two shapes.
  EXPECT_EQ(stage.log.Count(R"(GetCaptcha text={"code":0,)"), 3);
  EXPECT_EQ(stage.log.Count(R"(GetList text={"code":0,)"), 2);
}

TEST_F(ScriptedApi, SuccessIsJudgedByEachEndpointsOwnRule) {
  Say(R"({"code":0,"msg":"success","data":{"id":5}})");
  // Code 0 is not enough here: the "success" in small letters fails, while the "SUCCESS" expected
  // in the local server's test passes.
  EXPECT_THAT(Ask(UserApi::Certification, 1, "王", kIdentity), FieldsAre(false, "success"));
  EXPECT_THAT(Ask(UserApi::GetCaptcha, kMobile), FieldsAre(true, "", true));
  EXPECT_THAT(Ask(UserApi::BindingMobile, kMobile, kCode),
              FieldsAre(true, "", Optional(Field(&UserInfo::UserId, 5)), IsEmpty()));
  EXPECT_THAT(Ask(StudyApi::GetStudyProgress), FieldsAre(true, "", IsEmpty(), 0));
  EXPECT_THAT(Ask(StudyApi::UpdateProgress, StudyProgressInfo{1, 1}), FieldsAre(true, "success"));
  Say(R"({"code":0,"data":[{"version":3},{"version":2}]})");
  EXPECT_THAT(Ask(AssistApi::GetVersion), FieldsAre(true, "", Optional(Field(&VersionInfo::Version, 3))));
  // An empty list holds no version, so the call fails despite code 0, and without a message.
  Say(R"({"code":0,"data":[]})");
  EXPECT_THAT(Ask(AssistApi::GetVersion), FieldsAre(false, "", Eq(std::nullopt)));
  Say("<html>");
  // This and the next call report the transfer alone, so a reply that is not JSON counts as
  // success.
  EXPECT_THAT(Ask(AssistApi::AddException, "t", "d"), FieldsAre(true));
  EXPECT_THAT(Ask(NetworkService::CallThirdAPI, server.Address() + "a?b"), FieldsAre(true, "<html>"));
  // CallThirdAPI sends the address as given, without global parameters, time or signature.
  EXPECT_EQ(server.Requests().back().target, "/a?b");
  // An empty Reply hangs up without answering, so endpoints that judge by the transfer fail as
  // well.
  server.AlwaysSay({});
  EXPECT_THAT(Ask(AssistApi::AddException, "t", "d"), FieldsAre(false));
  EXPECT_THAT(Ask(StudyApi::UpdateProgress, StudyProgressInfo{1, 1}), FieldsAre(false, Not("")));
}

TEST_F(ScriptedApi, OnlyAPlausibleServerTimeIsStored) {
  Calendar::SetVirtual(Calendar::Moment(std::chrono::seconds(160)));
  // The order matters: the first value is accepted although it is a string and gives 160 - 100 =
  // 60. The others must be turned down, which shows in the 60 staying as it was.
  for (const char* data : {R"("100")", "0", "-5", "1.5", "9223372036854775807"}) {
    Say(fmt::format(R"({{"code":0,"data":{}}})", data));
    Finish(AssistApi::GetServerTime());
    EXPECT_EQ(ApplicationUtil::ServerTimespan(), 60) << data;
    EXPECT_EQ(StoredSettings::GetInt(UserDefaultKey::TimeSpan), 60) << data;
  }
}

TEST_F(ScriptedApi, SettingsAreStoredWholeButForTheSecret) {
  const auto stored = [] {
    using namespace UserDefaultKey;
    return std::tuple(StoredSettings::GetInt(Auditing), StoredSettings::GetString(QQHelper),
                      StoredSettings::GetString(WXAppId), StoredSettings::GetString(StatModule));
  };
  // The numbers 123 and 1 are expected back as text, and the missing auditing as 0.
  Say(R"({"code":0,"data":{"kefu_qq":123,"wx_appid":"wx","wx_appsecret":"hush","anonymous_stat_module":1}})");
  Finish(AssistApi::GetSetting());
  EXPECT_THAT(stored(), FieldsAre(0, "123", "wx", "1"));
  // Writes the settings out first, so that the file read below holds what was just stored.
  StoredSettings::SaveNow();
  EXPECT_THAT(ReadFile(stage.DataFolder() / "Settings.json"), Not(HasSubstr("hush")));

  // A setting missing from a later reply is cleared and does not keep its former value.
  Say(R"({"code":0,"data":{"auditing":1}})");
  Finish(AssistApi::GetSetting());
  EXPECT_THAT(stored(), FieldsAre(1, "", "", ""));
}

TEST_F(ScriptedApi, StatisticsCarryOnlyTheFirstLevelOfWhoeverIsPlaying) {
  Say("{}");
  // Returns the bodies of the requests since the test began, not just the newest, so the last
  // check sees two.
  const auto bodiesAfterSending = [&] {
    AssistService::getInstance().AnonyStat();
    stage.Set();
    stage.Step(2);
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests()) bodies.push_back(Unescaped(request.body));
    return bodies;
  };
  Membership& membership = Membership::Instance();
  membership.IsLogin = true;
  // With no module progress nothing is sent, not even an empty list.
  EXPECT_THAT(bodiesAfterSending(), IsEmpty());
  ModuleProgressService::getInstance().SetList({{.Course = 2, .Learn = 1}, {.Course = 1, .Learn = 3}});
  bodiesAfterSending();

  membership.IsLogin = false;
  membership.SetUser({});
  // Drops the former player's list, so the guest starts with a fresh one. It has courses 2 and 3
  // but not 1, so the body carries an empty list.
  ModuleProgressService::DestoryInstance();
  ModuleProgressService::getInstance().SetList({{.Course = 2}, {.Course = 3}});
  EXPECT_THAT(bodiesAfterSending(),
              ElementsAre(AllOf(StartsWith(R"(progress=[{"Course":1,"Learn":3,)"), HasSubstr("}]&devid=")),
                          StartsWith("progress=[]&")));
}

// The timeout code has its own wording; -1002 gets the general one, which a reply cut short also
// gets with its HTTP status.
TEST(NetworkErrors, NameTheirCauseAndCode) {
  EXPECT_EQ(NetworkService::GetErrMsg(-1001), "网络连接超时，错误码：-1001");
  EXPECT_EQ(NetworkService::GetErrMsg(-1002), "网络连接异常，错误码：-1002");
}

}  // namespace
}  // namespace starpath
