/*
 * Runs the real server program through LocalServer and talks to it over HTTP as the app does. The
 * fixture builds signed URLs, and its helpers for logging in, binding and submitting go through
 * them and return the parsed JSON reply, whose code field is 0 or a Fault. What the server keeps
 * is checked by restarting it and by searching its data files. PackTest starts it again with a
 * content folder of its own, to which the tests publish packs while it runs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "core/app/build_settings.h"
#include "engine/base/crypto.h"
#include "engine/base/folders.h"
#include "engine/base/json.h"
#include "engine/http/http.h"
#include "server/refusal.h"
#include "support/local_server.h"

namespace starpath {
namespace {

using server::Fault;
using testing::HasSubstr;
using testing::Not;
using Values = std::vector<std::pair<std::string, std::string>>;

constexpr auto kMobile = "13800000001";
constexpr auto kOtherMobile = "13900000002";

// There is no stage here whose steps would drive the network, so this loop settles and polls the
// HTTP layer itself until the transfer has ended.
HttpResponse Fetch(HttpRequest request) {
  const HttpTransfer transfer(std::move(request));
  while (transfer.keepWaiting()) {
    Http::Settle(std::chrono::seconds(1));
    Http::Poll();
  }
  return transfer.Response();
}

// Every pair ends with an ampersand, the last one too, so that the time can be appended directly:
// an id of 7 gives "id=7&", and no values give an empty text.
std::string Join(const Values& values, bool escaped) {
  std::string text;
  for (const auto& [name, value] : values) text += name + "=" + (escaped ? Http::Escape(value) : value) + "&";
  return text;
}

// Returned as Json so that it compares directly with the code field of a reply.
Json Code(Fault fault) {
  return static_cast<int>(fault);
}

class ServerTest : public testing::Test {
 protected:
  ServerTest() { server_.emplace(); }

  // The signature is taken over the plain values, while the URL carries them escaped, so the
  // server has to unescape before it checks. The salt goes into the digest and not into the URL.
  // The clock error shifts the signed time, as on a device whose clock is wrong by that many
  // seconds.
  std::string SignedUrl(const std::string& path, const Values& query, int64_t clockError = 0) {
    const std::string start = server_->Address() + path + ".html?";
    const std::string time = fmt::format("time={}", std::time(nullptr) + clockError);
    const std::string sign = Md5((start + Join(query, false) + time).append(BuildSettings::kSignSalt));
    return start + Join(query, true) + time + "&sign=" + sign;
  }

  static Json Open(const std::string& url) { return Json::parse(Fetch({.url = url}).body); }
  Json Get(const std::string& path, const Values& query = {}) { return Open(SignedUrl(path, query)); }
  Json Post(const std::string& path, const Values& query, const Values& form) {
    return Json::parse(Fetch({.url = SignedUrl(path, query), .form = Join(form, true)}).body);
  }

  // Throws instead of recording a failure, since a caller could do nothing without the code.
  std::string CodeFor(const std::string& mobile) {
    if (Get("member/vcode", {{"mobile", mobile}})["code"] != 0) throw std::runtime_error("No code was sent");
    return server_->CodeFor(mobile);
  }
  Json LogIn(const std::string& mobile, const std::string& code) {
    return Get("member/login", {{"type", "mobile"}, {"mobile", mobile}, {"vcode", code}});
  }
  // Every call asks for a new code and logs in again, so it returns the account as it stands now,
  // with a token of its own.
  Json User(const std::string& mobile) { return LogIn(mobile, CodeFor(mobile)).at("data"); }
  // The device id is the same in every call, so repeated calls come from one device.
  Json Guest() { return Get("member/login", {{"type", "guest"}, {"devid", "a device"}}).at("data"); }
  Json Verify(const Json& id, const Json& token) {
    return Get("member/verify", {{"user_id", id.dump()}, {"token", token}});
  }
  Json Bind(const Json& user, const std::string& mobile, const std::string& code) {
    return Get("member/bind", {{"id", user["id"].dump()}, {"mobile", mobile}, {"vcode", code}});
  }
  Json SubmitLesson(const std::string& id, const std::string& course, const std::string& star) {
    return Get("member/submitLearnInfo", {{"id", id}, {"course", course}, {"star", star}});
  }
  Json SubmitModules(const std::string& id, const std::string& records) {
    return Post("member/submitLearnInfoModule", {{"id", id}}, {{"progress", records}});
  }

  // Reads the files of the data folder as raw bytes, so a test can look for a text wherever the
  // server may have put it.
  Bytes AllThatIsStored() {
    Bytes all;
    for (const auto& file : fs::directory_iterator(server_->DataFolder())) all += ReadFile(file);
    return all;
  }
  // The server has to end by itself with exit code 0. What it answers after that comes from what
  // it had stored.
  void Restart() {
    EXPECT_EQ(server_->Stop(), 0);
    server_->Start();
  }

  // Optional so that a test can start a server with other options: emplace destroys the running
  // one before it makes the next.
  std::optional<LocalServer> server_;
};

TEST_F(ServerTest, AnswersOnlyWhatIsSignedAndTimely) {
  // The odd value holds the characters that have a meaning in a URL, and a false sign parameter.
  // It is accepted only if escaping and unescaping give back exactly the signed text.
  const std::string url = SignedUrl("config/system", {{"odd", "主框架: a&b=c#d%41+?&sign=x"}, {"id", "7"}});
  EXPECT_EQ(Open(url)["code"], 0);
  EXPECT_EQ(Open(std::string(url).replace(url.find("id=7"), 4, "id=8"))["code"], Code(Fault::BadSignature));
  EXPECT_EQ(Open(url + "&id=8")["code"], Code(Fault::BadSignature));
  EXPECT_EQ(Open(server_->Address() + "index/time.html")["code"], Code(Fault::BadSignature));

  // An hour off in either direction is refused everywhere but at index/time. With the time from
  // there a device can work out its clock error and sign again, which the last request does.
  for (const int clockError : {-3600, 3600}) {
    EXPECT_EQ(Open(SignedUrl("config/system", {}, clockError))["code"], Code(Fault::BadTime));
    const Json time = Open(SignedUrl("index/time", {}, clockError))["data"];
    EXPECT_EQ(Open(SignedUrl("config/system", {}, time.get<int64_t>() - std::time(nullptr)))["code"], 0);
  }
}

TEST_F(ServerTest, LogsInByCodeAndKeepsEachDevicesTokenOnlyAsADigest) {
  EXPECT_EQ(Get("member/vcode", {{"mobile", "138\nforged line"}})["code"], Code(Fault::BadValue));
  EXPECT_EQ(Get("member/login", {{"type", "weixin"}, {"openid", "x"}})["code"], Code(Fault::Unsupported));

  const std::string code = CodeFor(kMobile);
  // One wrong guess does not use up the code, for the next login succeeds with it.
  EXPECT_EQ(LogIn(kMobile, "000000")["code"], Code(Fault::BadCode));
  Json first = LogIn(kMobile, code)["data"];
  EXPECT_EQ(first["mobile"], kMobile);
  EXPECT_EQ(LogIn(kMobile, code)["code"], Code(Fault::BadCode));
  Json second = User(kMobile);
  Json stranger = User(kOtherMobile);
  EXPECT_EQ(second["id"], first["id"]);
  EXPECT_THAT(AllThatIsStored(), Not(HasSubstr(first["token"].get<std::string>())));

  Restart();
  // Logging in a second time does not end the first token: both still open the account after the
  // restart, and each reply carries the token that it was asked with.
  EXPECT_EQ(Verify(first["id"], first["token"])["data"], first);
  EXPECT_EQ(Verify(first["id"], second["token"])["data"], second);
  // This token is a good one, but it belongs to another account.
  EXPECT_EQ(Verify(first["id"], stranger["token"])["code"], Code(Fault::BadToken));
  EXPECT_EQ(Verify(first["id"], "")["code"], Code(Fault::BadToken));
}

TEST_F(ServerTest, AnIdAloneOpensNoAccount) {
  Json user = User(kMobile);
  Json record = Get("member/info", {{"id", user["id"].dump()}})["data"];
  EXPECT_EQ(record["nickname"], user["nickname"]);
  // The request names an account without proving that it is one's own, so the token and the mobile
  // come back empty.
  EXPECT_EQ(record["token"], "");
  EXPECT_EQ(record["mobile"], "");
  EXPECT_EQ(Bind(user, kMobile, "000000")["code"], Code(Fault::BadCode));
  // The code is right this time, but the account already has a number and cannot move to another.
  EXPECT_EQ(Bind(user, kOtherMobile, CodeFor(kOtherMobile))["code"], Code(Fault::Unsupported));
}

TEST_F(ServerTest, BindingKeepsAGuestsAccountOrLeadsToTheNumbersOwn) {
  Json guest = Guest();
  EXPECT_EQ(Guest()["id"], guest["id"]);
  SubmitLesson(guest["id"].dump(), "4", "2");
  Json bound = Bind(guest, kMobile, CodeFor(kMobile))["data"];
  EXPECT_EQ(bound["id"], guest["id"]);
  EXPECT_EQ(bound["guest"], 0);
  EXPECT_EQ(bound["learnInfos"].dump(), R"([{"course":4,"star":2}])");

  // The first guest account now belongs to the number, so the same device begins a new one.
  Json laterGuest = Guest();
  EXPECT_NE(laterGuest["id"], guest["id"]);
  Json owner = Bind(laterGuest, kMobile, CodeFor(kMobile))["data"];
  // Binding to a number that has an account leads into that account: the token just received opens
  // the first guest's id, not the later guest's.
  EXPECT_EQ(Verify(guest["id"], owner["token"])["code"], 0);
}

TEST_F(ServerTest, StarsOnlyRiseAndOutliveARestart) {
  const std::string id = User(kMobile)["id"].dump();
  // The 2 that follows the 3 is also answered with success, but the list below still shows 3.
  for (const char* star : {"1", "3", "2"}) EXPECT_EQ(SubmitLesson(id, "5", star)["data"], "success");
  SubmitLesson(id, "2", "0");
  Json wholeCourse;
  for (int course = 1; course <= 80; ++course) {
    wholeCourse.push_back({{"Course", course},
                           {"Learn", 3},
                           {"Recognize", 1},
                           {"Creator", 0},
                           {"Sing", 0},
                           {"Draw", 0},
                           {"Game", 0},
                           {"Exam", 0}});
  }
  EXPECT_EQ(SubmitModules(id, wholeCourse.dump())["data"], "success");
  // The lower Learn is ignored and the higher Exam is taken. Fields that the record leaves out
  // stay as they were.
  SubmitModules(id, R"([{"Course":1,"Learn":1,"Exam":2}])");

  Restart();
  Json lessons = Get("member/learnInfo", {{"id", id}});
  EXPECT_EQ(lessons["memberid"].dump(), id);
  // Lessons come back in the order of their courses: 5 was submitted before 2. A lesson with no
  // stars is listed too.
  EXPECT_EQ(lessons["data"].dump(), R"([{"course":2,"star":0},{"course":5,"star":3}])");
  wholeCourse[0]["Exam"] = 2;
  // As nlohmann::json the objects are sorted by key, so the order of the fields does not matter.
  EXPECT_EQ(nlohmann::json(Get("member/learnInfoModule", {{"id", id}})["data"]), nlohmann::json(wholeCourse));
}

TEST_F(ServerTest, KeepsNothingOfBadStarsOrOfThoseWithoutAnAccount) {
  const std::string id = User(kMobile)["id"].dump();
  // Stars go from 0 to 3 and courses begin at 1. A number with something behind it is no number.
  for (const auto& [course, star] :
       Values{{"1", "4"}, {"1", "-1"}, {"0", "1"}, {"99999", "1"}, {"1x", "1"}}) {
    EXPECT_EQ(SubmitLesson(id, course, star)["code"], Code(Fault::BadValue)) << course << " " << star;
  }
  // In the last list the first record is good and the second is not. The whole list must be
  // refused, since nothing may be found stored below.
  for (const char* records :
       {"", "{}", "[3]", "[{}]", R"([{"Course":1,"Learn":3},{"Course":2,"Learn":"3"}])"}) {
    EXPECT_EQ(SubmitModules(id, records)["code"], Code(Fault::BadValue)) << records;
  }
  // Nested far deeper than real records, so that a parser that calls itself for each bracket would
  // run out of stack. The server must still answer as for any bad value.
  const std::string nested = std::string(150'000, '[') + std::string(150'000, ']');
  EXPECT_EQ(SubmitModules(id, R"([{"Learn":)" + nested + R"(,"Course":1}])")["code"], Code(Fault::BadValue));
  EXPECT_EQ(SubmitLesson("7", "1", "3")["code"], Code(Fault::NoAccount));
  // Id 0 stands for nobody: its submissions succeed but leave nothing, whereas an unknown id is an
  // error.
  EXPECT_EQ(SubmitLesson("0", "1", "3")["data"], "success");
  EXPECT_EQ(SubmitModules("0", R"([{"Course":1,"Learn":3}])")["data"], "success");

  for (const char* list : {"member/learnInfo", "member/learnInfoModule"}) {
    EXPECT_EQ(Get(list, {{"id", id}})["data"], Json::array());
    EXPECT_EQ(Get(list, {{"id", "0"}})["data"], Json::array());
  }
}

TEST_F(ServerTest, CertifiesWithoutKeepingTheIdentityAndCutsReportsShort) {
  const std::string id = User(kMobile)["id"].dump();
  const auto certify = [&](const char* number) {
    return Post("member/idenAuth", {}, {{"id", id}, {"realname", "张三"}, {"idNo", number}});
  };
  EXPECT_EQ(certify("110105194912310021")["code"], Code(Fault::BadValue));
  // Logging in again shows what the server has kept, here that the refused number did not certify
  // the account.
  EXPECT_EQ(User(kMobile)["certification"], 0);
  EXPECT_EQ(certify(LocalServer::kIdentityNumber)["msg"], "SUCCESS");
  EXPECT_EQ(User(kMobile)["certification"], 1);

  const std::string detail = "its start" + std::string(100'000, '.') + "its end";
  EXPECT_EQ(Post("collect/exception", {}, {{"memberid", "0"}, {"detail", detail}})["code"], 0);
  EXPECT_EQ(Post("other/anonystat", {}, {{"progress", "[]"}, {"devid", "a device"}})["code"], 0);
  const Bytes stored = AllThatIsStored();
  // Finding the start shows that the report was stored and that the search sees it. Without that,
  // the missing texts below would prove nothing.
  EXPECT_TRUE(stored.find("its start") != Bytes::npos);
  for (const char* text : {LocalServer::kIdentityNumber, "张三", "its end", "a device"}) {
    EXPECT_EQ(stored.find(text), Bytes::npos) << text;
  }
}

TEST_F(ServerTest, OptionsSwitchOnReviewRealNamesAndANewVersion) {
  EXPECT_EQ(Get("config/system")["data"]["auditing"], 0);
  EXPECT_EQ(Get("other/appupdate")["data"], Json::array());
  EXPECT_EQ(Guest()["config_certification"], 0);

  server_.emplace(std::vector<std::string>{"--store-review", "--real-name", "required", "--new-version",
                                           "1.5", "--force-update"});
  EXPECT_EQ(Get("config/system")["data"]["auditing"], 1);
  EXPECT_EQ(Guest()["config_certification"], 2);
  Json version = Get("other/appupdate")["data"][0];
  EXPECT_EQ(version["version"], "1.5");
  EXPECT_EQ(version["force_update"], true);
}

TEST_F(ServerTest, SaysInOneLineWhyItCannotStart) {
  const TempFolder data;
  // The first port is held by the fixture's own server, and the second lies above 65535, the
  // highest there is.
  for (const auto& [port, complaint] : Values{{server_->Port(), "already in use"}, {"70000", "--port"}}) {
    const ProgramResult result =
        RunProgram({Folders::Programs() / "starpath-server", "--data-dir", data.Path(), "--port", port});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1);
  }
}

TEST_F(ServerTest, ServesTheBakedCourseAndPrivacyPage) {
  Json levels = Get("res/scene", {{"page", "1"}, {"pagesize", "200"}})["data"];
  // An assertion, because the loop below picks levels by index.
  ASSERT_EQ(levels.size(), 80u);
  std::string letters;
  std::set<std::string> words;
  for (Json& level : levels) {
    const std::string text = level["subhead_title"];
    if (level["type"] == 1) {
      // The level for a digit is expected at twice the digit less one: 1 at index 1, 2 at index 3.
      EXPECT_EQ(levels[std::stoi(text) * 2 - 1], level) << "the map derives the digit from the place";
    } else if (level["isletter"]) {
      letters += text;
    } else {
      // Levels are read in order, so the letters gathered so far are those a child has already
      // met.
      EXPECT_THAT(letters, HasSubstr(text.substr(0, 1))) << text << " comes before its letter";
      words.insert(text);
    }
  }
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(words.size(), 44u);
  EXPECT_THAT(Fetch({.url = server_->Address() + "privacy.html"}).body, HasSubstr("隐私"));
}

class PackTest : public ServerTest {
 protected:
  // The base class has already started a server without content. It is replaced once the folders
  // and an empty level list are there.
  PackTest() {
    CreateFolders(content_ / "packs");
    CreateFolders(content_ / "resources/Web");
    WriteFile(content_ / "resources/Web/levels.json", "[]");
    server_.emplace(std::vector<std::string>{"--content", content_.Path()});
  }

  // Returns the pack's entry in the server's list.
  Json Publish(const Bytes& pack) {
    // The name follows from the content, so another content makes another file, and the old one
    // stays in the folder. The index is rewritten with the new pack alone, which takes the old one
    // off the list.
    const std::string name = Md5(pack) + ".zip";
    WriteFile(content_ / "packs" / name, pack);
    WriteFile(content_ / "packs/index.json",
              Json::array({{{"level", 2}, {"type", "ren"}, {"file", name}}}).dump());
    return Get("res/all")["data"].at(0);
  }
  Json Stamps() { return Get("res/uptime")["data"]; }

  TempFolder content_;
};

TEST_F(PackTest, VersionsAndStampsMoveOnlyWithTheirContent) {
  EXPECT_EQ(Get("res/all")["data"], Json::array());
  Json empty = Stamps();
  Json first = Publish("first");
  EXPECT_EQ(first["version"], "1.0");
  EXPECT_EQ(first["filesize"], 5);
  Json stamps = Stamps();
  EXPECT_GT(stamps["res"], empty["res"]);
  EXPECT_EQ(stamps["scene"], empty["scene"]);

  Restart();
  // The server has to remember across the restart which content it gave the version to. Publishing
  // the same bytes again changes neither the version nor the stamps.
  EXPECT_EQ(Publish("first"), first);
  EXPECT_EQ(Stamps(), stamps);

  double version = 1;
  // Eleven packs carry the version past ten steps. Versions are compared as numbers, so one that
  // went from 1.9 to 1.10 would read as 1.1 and fall back.
  for (int bake = 0; bake < 11; ++bake) {
    Json next = Publish(std::to_string(bake));
    EXPECT_EQ(next["resid"], first["resid"]);
    const double earlier = std::exchange(version, std::stod(next["version"].get<std::string>()));
    EXPECT_GT(version, earlier);
  }
  WriteFile(content_ / "resources/Web/levels.json", R"([{"scene_id":1}])");
  EXPECT_GT(Stamps()["scene"], stamps["scene"]);
  EXPECT_GT(Stamps()["res"], stamps["res"]);

  WriteFile(content_ / "packs/index.json", "[{");
  EXPECT_EQ(Get("res/all")["code"], Code(Fault::Internal));
}

TEST_F(PackTest, ServesRangesOfListedPacksOnly) {
  // The next Publish takes this pack off the list but leaves its file in the folder.
  const std::string unlisted = Publish("older")["file"];
  const Bytes pack = SecretRandomBytes(200'000);
  const std::string url = Publish(pack)["file"];
  EXPECT_TRUE(Fetch({.url = url}).body == pack);

  // An open range runs to the end: from 70,000 there are 130,000 bytes left. "-3" means the last
  // three bytes, an end beyond the file is cut to its last byte, and a start at or beyond the size
  // gives 416 with an empty body.
  const struct {
    std::string range;
    int status;
    int64_t start, length;
  } cases[] = {{"0-", 206, 0, 200'000}, {"70000-", 206, 70'000, 130'000},   {"5-9", 206, 5, 5},
               {"-3", 206, 199'997, 3}, {"199999-999999", 206, 199'999, 1}, {"200000-", 416, 0, 0},
               {"900000-", 416, 0, 0}};
  for (const auto& [range, status, start, length] : cases) {
    const HttpResponse reply = Fetch({.url = url, .headers = {"Range: bytes=" + range}});
    EXPECT_TRUE(reply.Arrived()) << range;
    EXPECT_EQ(reply.status, status) << range;
    EXPECT_EQ(reply.rangeStart.value_or(0), start) << range;
    EXPECT_TRUE(reply.body == pack.substr(start, length)) << range;
  }
  // All three lead to files that exist below the content folder, so the 404 does not come from a
  // missing file.
  for (const std::string& other : {unlisted, server_->Address() + "packs/index.json",
                                   server_->Address() + "packs/..%2Fresources%2FWeb%2Flevels.json"}) {
    EXPECT_EQ(Fetch({.url = other}).status, 404) << other;
  }
}

}  // namespace
}  // namespace starpath
